#!/usr/bin/env bash
# Checks that includes point down the layers only (docs/ARCHITECTURE.md). Each line of `layers`
# below is one layer, lowest first; a folder may include its own headers and those of the layers
# below its own, never those of a layer above nor of another folder on its own line (the menus
# and the practice range know nothing of each other). The front ends include no header of the
# game's folders: they reach the game through the scenes' entry points and the scene's hooks.
# CMake holds the same order at link time (the torreta_*_link_check targets). Below that, the
# front end's own folders are held to the library each talks to.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(
  "platform"
  "content"
  "base"
  "turret"
  "enemies"
  "game"
  "menus practice"
  "bot"
  "scenes"
  "app"
)
game_folders="base turret enemies game menus practice bot"

status=0
report() {  # report FOLDER FORBIDDEN_FOLDERS WHY
  local pattern found
  pattern=$(echo "$2" | tr ' ' '|')
  [ -n "$pattern" ] && [ -d "src/$1" ] || return 0
  found=$(grep -rnE "^#include \"($pattern)/" "src/$1" 2>/dev/null || true)
  if [ -n "$found" ]; then
    echo "$found"
    echo "  ^ src/$1 $3" >&2
    status=1
  fi
}

for ((i = 0; i < ${#layers[@]}; i++)); do
  above=""
  for ((j = i + 1; j < ${#layers[@]}; j++)); do above="$above ${layers[j]}"; done
  for folder in ${layers[i]}; do
    peers=""
    for other in ${layers[i]}; do [ "$other" != "$folder" ] && peers="$peers $other"; done
    report "$folder" "$(echo $above)" "includes a layer above its own:$above"
    report "$folder" "$(echo $peers)" "includes a folder beside it on its layer:$peers"
  done
done
report app "$game_folders" "includes a header of the game's folders: use the scenes' entry points and hooks"

# Every folder under src/ has its place in the order.
for dir in src/*/; do
  folder=$(basename "$dir")
  case " ${layers[*]} " in
    *" $folder "*) ;;
    *) echo "src/$folder has no layer: add it to scripts/check-layers.sh and docs/ARCHITECTURE.md" >&2; status=1 ;;
  esac
done

check() {  # check FOLDERS FORBIDDEN_PATTERN WHY
  local found
  found=$(grep -rnE "^#include \"($2)/" $1 2>/dev/null || true)
  if [ -n "$found" ]; then
    echo "$found"
    echo "  ^ $3" >&2
    status=1
  fi
}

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
