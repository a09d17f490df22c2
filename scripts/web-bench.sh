#!/usr/bin/env bash
# The browser benchmark: builds the browser version and measures it in headless Chromium on
# SwiftShader (scripts/web/bench.mjs): time to the title, frames per second and the main
# thread's work per frame in each scene on two phone profiles at 1x and 4x CPU throttling,
# beside a blank WebGL page, and the bytes of a first and a second visit. Prints a Markdown
# table (docs/PERFORMANCE.md keeps the last one). Not a test: nothing fails on a slow machine.
#   TORRETA_BENCH_SECONDS  seconds measured per scene (default 3)
set -euo pipefail
cd "$(dirname "$0")/.."

site=$(bash scripts/build-web.sh | tail -n 1)
modules=$(bash scripts/web/puppeteer.sh | tail -n 1)
TORRETA_WEB_SITE=$site TORRETA_PUPPETEER=$modules node scripts/web/bench.mjs
