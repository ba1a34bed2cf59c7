#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. ./run.sh --help lists its options.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" release tresses
exec "$root/build/release/tresses" "$@"
