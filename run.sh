#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. ./run.sh --help lists its options.
# ./run.sh --web [PORT] builds it for the browser instead, as static files in build/web, and serves those.
set -euo pipefail
root=$(dirname "$0")
if [[ "${1:-}" == --web ]]; then
  "$root/scripts/build-web.sh"
  exec node "$root/web/tools/serve.js" "$root/build/web" "${@:2}"
fi
"$root/scripts/build.sh" release tresses
exec "$root/build/release/tresses" "$@"
