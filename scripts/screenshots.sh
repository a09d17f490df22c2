#!/usr/bin/env bash
# Makes the pictures of docs/screenshots with the game's own --screenshot: each script there
# (NAME.txt) is played, and the window's last frame is saved beside it as NAME.png. Runs under
# a private Xvfb when there is no display. A line "# seed N" in a script seeds its run (default
# 1), a line "# size WxH" sets the window (default 1280x720). Give a build directory (default
# build).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
binary=$build/torreta
[ -x "$binary" ] || { echo "no game at $binary: build it first (cmake --build $build)" >&2; exit 1; }
run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x720x24" "$@"; fi
}
for script in docs/screenshots/*.txt; do
  picture=${script%.txt}.png
  seed=$(sed -n 's/^# seed \([0-9][0-9]*\)$/\1/p' "$script" | head -n 1)
  size=$(sed -n 's/^# size \([0-9][0-9]*x[0-9][0-9]*\)$/\1/p' "$script" | head -n 1)
  data=$(mktemp -d)
  run "$binary" --seed "${seed:-1}" --noaudio --size "${size:-1280x720}" --data-dir "$data" --script "$script" --screenshot "$picture" >/dev/null 2>&1
  rm -rf "$data"
  echo "$picture"
done
