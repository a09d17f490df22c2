#!/usr/bin/env bash
# Builds the browser version of the game and serves it on http://127.0.0.1:8080/ until Ctrl+C.
#   --lan     also serve on this computer's network addresses, for a phone on the same network
#   --port N  another port
set -euo pipefail
cd "$(dirname "$0")/.."

site=$(bash scripts/build-web.sh | tail -n 1)
exec node scripts/web/serve.mjs "$site" "$@"
