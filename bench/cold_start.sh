#!/usr/bin/env bash
# Cold start of the game to its first drawn frame of "juego", in a window on a virtual display:
# the wall time of `torreta --scene juego --frames 1`, which opens the window, builds the scene,
# draws one frame and exits. Prints every run and the median.
#   bench/cold_start.sh [BUILD_DIR] [RUNS]     (defaults: build-rel, 11)
set -euo pipefail
build=${1:-build-rel}
runs=${2:-11}
exe="$build/torreta"
[ -x "$exe" ] || { echo "no $exe: build it first (Release, see docs/PERFORMANCE.md)" >&2; exit 1; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

data=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  DISPLAY=$display "$exe" --windowed --noaudio --data-dir "$data" --scene juego --frames 1 >/dev/null 2>&1
  end=$(date +%s%N)
  ms=$(((end - start) / 1000000))
  times+=("$ms")
  echo "run $i: $ms ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
echo "median: $median ms over $runs runs"
