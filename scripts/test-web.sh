#!/usr/bin/env bash
# The browser test: builds the browser version (scripts/build-web.sh) and plays it in headless
# Chromium with puppeteer-core (tests/web/). puppeteer-core is installed from the machine's
# npm registry once, into the same cache as the browser libraries, never into the clone.
set -euo pipefail
cd "$(dirname "$0")/.."

site=$(bash scripts/build-web.sh | tail -n 1)
cache=${TORRETA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torreta-web}
puppeteer_version=24.43.1  # the last line that runs on Node.js 18 and 20
modules=$cache/puppeteer-core-$puppeteer_version
mkdir -p "$cache"
exec 9>"$cache/.npm-lock"
flock 9
if [ ! -f "$modules/node_modules/puppeteer-core/package.json" ]; then
  rm -rf "$modules"
  mkdir -p "$modules"
  (cd "$modules" && npm install --no-save --no-package-lock --no-audit --no-fund --loglevel=error \
    "puppeteer-core@$puppeteer_version" >&2)
fi
exec 9>&-

# One test file at a time: two browsers rendering in software at once make each other's touches
# late, and a late touch cannot be cancelled (Chromium then logs an error the tests count).
TORRETA_WEB_SITE=$site TORRETA_PUPPETEER=$modules node --test --test-concurrency=1 --test-reporter=spec tests/web/
