#!/usr/bin/env bash
# The browser test: builds the browser version (scripts/build-web.sh) and plays it in headless
# Chromium with puppeteer-core (tests/web/; scripts/web/puppeteer.sh installs it once).
set -euo pipefail
cd "$(dirname "$0")/.."

site=$(bash scripts/build-web.sh | tail -n 1)
modules=$(bash scripts/web/puppeteer.sh | tail -n 1)
# One test file at a time: two browsers rendering in software at once make each other's touches
# late, and a late touch cannot be cancelled (Chromium then logs an error the tests count).
TORRETA_WEB_SITE=$site TORRETA_PUPPETEER=$modules node --test --test-concurrency=1 --test-reporter=spec tests/web/
