#!/usr/bin/env bash
# Builds the game for the browser: objects in build/wasm, and the files to serve in build/web.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh build web
[[ -f build/wasm/build.ninja ]] || cmake --preset web >&2
cmake --build --preset web >&2
