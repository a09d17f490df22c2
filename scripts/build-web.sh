#!/usr/bin/env bash
# Builds the browser version of the game into build-web/site/ (torreta.html with its
# JavaScript, wasm and data files): the libraries once into a cache (scripts/web-deps.sh),
# then the game's own sources with Debian's emscripten. Prints the site folder last.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=$(bash scripts/web-deps.sh | tail -n 1)
build=${TORRETA_WEB_BUILD:-build-web}
jobs=${TORRETA_JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emcc's minifier needs Debian's acorn
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORRETA_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$build" -j "$jobs" --target torreta >&2
echo "$(cd "$build" && pwd)/site"
