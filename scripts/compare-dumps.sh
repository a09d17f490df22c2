#!/usr/bin/env bash
# Plays every scenario script of tests/scenario/scripts with two builds of the game and checks
# that their dumps and diagnostics are byte for byte the same: the check for a change that must
# not alter behaviour. Usage: scripts/compare-dumps.sh [BASE_REV] (default: main).
# The base revision is built in a temporary worktree; both builds are headless, without tests.
set -euo pipefail
cd "$(dirname "$0")/.."

base_rev=${1:-main}
jobs=${TORRETA_JOBS:-$(nproc)}
work=$(mktemp -d)
trap 'git worktree remove --force "$work/base" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

build() {  # build SOURCE_DIR BUILD_DIR
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORRETA_FRONTEND=OFF -DTORRETA_TESTS=OFF \
    -DTORRETA_BENCH=OFF >/dev/null
  cmake --build "$2" -j "$jobs" --target torreta >/dev/null
}

git worktree add --detach "$work/base" "$base_rev" >/dev/null 2>&1
build "$work/base" "$work/base/build"
build . build-compare

status=0
for script in tests/scenario/scripts/*.txt; do
  for seed in 1 7; do
    for side in base current; do
      binary=$([ "$side" = base ] && echo "$work/base/build/torreta" || echo build-compare/torreta)
      data=$(mktemp -d -p "$work")
      "$binary" --headless --seed "$seed" --data-dir "$data" --script "$script" \
        >"$work/$side.out" 2>"$work/$side.err" || echo "exit $?" >>"$work/$side.err"
    done
    if cmp -s "$work/base.out" "$work/current.out" && cmp -s "$work/base.err" "$work/current.err"; then
      echo "same      $script (seed $seed)"
    else
      echo "DIFFERENT $script (seed $seed)"
      diff <(cat "$work/base.out" "$work/base.err") <(cat "$work/current.out" "$work/current.err") | head -20 || true
      status=1
    fi
  done
done
exit $status
