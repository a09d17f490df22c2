#!/usr/bin/env bash
# Installs what the project needs, builds it with AddressSanitizer and UBSan, and runs every
# test, then the advertising layer's tests under ThreadSanitizer, then the browser build in
# headless Chromium. Extra arguments go to ctest (for example -R Scenario).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The committed .clang-format is the layout of every source file (checked in a git checkout).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror ||
    { echo "Source layout differs from .clang-format: run clang-format -i on the files above." >&2; exit 1; }
fi

# Includes point down the layers only.
bash scripts/check-layers.sh

build=build-test
jobs=${TORRETA_JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORRETA_SANITIZE=ON -DTORRETA_FRONTEND=ON -DTORRETA_TESTS=ON -DTORRETA_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 600 "$@"

# The advertising layer reports from worker threads: its tests run once more under
# ThreadSanitizer, in a small build of their own.
tsan=build-tsan
cmake -S . -B "$tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORRETA_TSAN=ON -DTORRETA_SANITIZE=OFF -DTORRETA_FRONTEND=OFF -DTORRETA_TESTS=ON -DTORRETA_BENCH=OFF >/dev/null
cmake --build "$tsan" -j "$jobs" --target ads_tests
TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1} "$tsan/tests/ads_tests" --gtest_brief=1

# The Debian package, made from a Release build of the game alone, checked as an installed game.
bash scripts/test-package.sh

# The browser build, played in headless Chromium as a phone and as a desktop.
bash scripts/test-web.sh

# A second build with clang: the game's code stays warning-free under -Werror with both
# compilers, and the libFuzzer targets (script parser, settings file) run a bounded time each
# on copies of their seed corpora. TORRETA_FUZZ_SECONDS sets the time (0 skips the runs).
fuzz_build=build-fuzz
CXX=clang++ cmake -S . -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORRETA_SANITIZE=ON -DTORRETA_FUZZ=ON \
  -DTORRETA_FRONTEND=ON -DTORRETA_TESTS=OFF -DTORRETA_BENCH=OFF >/dev/null
cmake --build "$fuzz_build" -j "$jobs"
fuzz_seconds=${TORRETA_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/script" "$work/store" "$work/seed-data"
  cp fuzz/corpus/script/* tests/scenario/scripts/*.txt "$work/script/"
  # The store's seed is a real settings file, as the game writes it.
  "$fuzz_build/torreta" --headless --data-dir "$work/seed-data" --seconds 0 >/dev/null
  cp "$work/seed-data/settings.db" "$work/store/seed.db"
  cp fuzz/corpus/store/* "$work/store/"
  for target in script store; do
    echo "Fuzzing the $target target for ${fuzz_seconds}s"
    case $target in
      script) extra=(-dict=fuzz/script.dict -max_len=1024) ;;
      store) extra=(-max_len=65536) ;;  # a database with its WAL and shared-memory files
    esac
    "$fuzz_build/fuzz/${target}_fuzz" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
      -artifact_prefix="$work/" "${extra[@]}" "$work/$target" 2>"$work/$target.log" ||
      { tail -n 60 "$work/$target.log" >&2; echo "The $target fuzz target failed; its input is in $work" >&2; trap - EXIT; exit 1; }
    grep -E '^stat::number_of_executed_units' "$work/$target.log" || true
  done
fi
