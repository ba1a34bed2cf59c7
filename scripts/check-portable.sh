#!/usr/bin/env bash
# Compiles the engine and the game, without the desktop host, for the browser.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh build ci
export NODE_PATH=/usr/share/nodejs
[[ -f build/portable/build.ninja ]] || emcmake cmake -S . -B build/portable -G Ninja
cmake --build build/portable "$@"
