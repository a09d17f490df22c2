#!/usr/bin/env bash
# Installs puppeteer-core from the machine's npm registry once, into the same cache as the
# browser libraries (never into the clone), and prints the folder whose node_modules holds it.
set -euo pipefail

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
echo "$modules"
