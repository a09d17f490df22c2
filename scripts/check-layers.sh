#!/usr/bin/env bash
# Checks that includes point down the layers only (docs/ARCHITECTURE.md): the engine layer
# includes nothing of the game, content nothing of the components, the components nothing of
# the scenes or the front ends, the scenes nothing of the front ends, and the front ends no
# component header (they reach the game through the scenes' entry points).
set -euo pipefail
cd "$(dirname "$0")/.."

components='game|turret|enemies|menus|practice|bot'
status=0
check() {  # check FOLDERS FORBIDDEN_PATTERN WHY
  local found
  found=$(grep -rnE "^#include \"($2)/" $1 2>/dev/null || true)
  if [ -n "$found" ]; then
    echo "$found"
    echo "  ^ $3" >&2
    status=1
  fi
}
check src/platform "content|$components|scenes|app" "the engine layer includes nothing of the game"
check src/content "$components|scenes|app" "content includes nothing of the components"
check "$(for d in game turret enemies menus practice bot; do [ -d src/$d ] && echo src/$d; done)" "scenes|app" \
  "components include nothing of the scenes or the front ends"
check src/scenes "app" "scenes include nothing of the front ends"
check src/app "$components" "the front ends include no component header: use the scenes' entry points"

# The front end's folders, by what each talks to: SDL, OpenGL, OpenAL and Dear ImGui are each
# included by their own folder only (and by the run that joins them), the look of a frame by
# all of them, and none of them by the game or the headless runner.
libraries() {  # libraries FOLDERS FORBIDDEN_LIBRARIES WHY
  local patterns=() found
  for library in $2; do
    case $library in
      sdl) patterns+=("<SDL" "\"app/sdl/") ;;
      gl) patterns+=("<GL/" "<GLES" "\"app/gl/") ;;
      audio) patterns+=("<AL/" "\"app/audio/") ;;
      imgui) patterns+=("<imgui" "<backends/" "\"app/imgui/") ;;
    esac
  done
  found=$(grep -rnE "^#include ($(IFS='|'; echo "${patterns[*]}"))" $1 2>/dev/null || true)
  if [ -n "$found" ]; then
    echo "$found"
    echo "  ^ $3" >&2
    status=1
  fi
}
libraries "src/app/headless $(for d in src/*/; do [ "$d" != src/app/ ] && echo "${d%/}"; done)" \
  "sdl gl audio imgui" "only the front end talks to SDL, OpenGL, OpenAL and ImGui"
libraries src/app/view "sdl gl audio imgui" "app/view is the look of a frame only: no SDL, OpenGL, OpenAL or ImGui"
libraries src/app/imgui "sdl gl audio" "app/imgui paints on ImGui's lists: no SDL, OpenGL or OpenAL"
libraries src/app/gl "sdl audio" "app/gl draws with OpenGL: no SDL or OpenAL"
libraries src/app/audio "sdl gl imgui" "app/audio is OpenAL's: no SDL, OpenGL or ImGui"
libraries src/app/sdl "audio imgui" "app/sdl is SDL's window and devices: no OpenAL or ImGui"
check "src/app/view src/app/imgui src/app/gl src/app/audio src/app/sdl" "app/(desktop|web)" \
  "the front end's parts know nothing of the run that joins them"
exit $status
