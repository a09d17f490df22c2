#!/usr/bin/env bash
# Installs what the game needs, builds it optimised and starts it. Arguments go to the game
# (see ./build/torreta --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTORRETA_FRONTEND=ON -DTORRETA_TESTS=OFF -DTORRETA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target torreta
exec "$build/torreta" "$@"
