#!/usr/bin/env bash
# Checks that includes point down the layers only (docs/ARCHITECTURE.md): the engine layer
# includes nothing of the game, content nothing of the components, the components nothing of
# the scenes or the front ends, the scenes nothing of the front ends, and the front ends no
# component header (they reach the game through the scenes' entry points).
set -euo pipefail
cd "$(dirname "$0")/.."

components='game|turret|enemies|menus|practice'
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
check "$(for d in game turret enemies menus practice; do [ -d src/$d ] && echo src/$d; done)" "scenes|app" \
  "components include nothing of the scenes or the front ends"
check src/scenes "app" "scenes include nothing of the front ends"
check src/app "$components" "the front ends include no component header: use the scenes' entry points"
exit $status
