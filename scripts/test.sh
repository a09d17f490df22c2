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

# The browser build, played in headless Chromium as a phone and as a desktop.
bash scripts/test-web.sh
