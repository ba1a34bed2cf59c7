#!/usr/bin/env bash
# Builds a CMake preset, or only the named targets of it: scripts/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
scripts/install-packages.sh build
[[ -f "build/$preset/build.ninja" ]] || cmake --preset "$preset" >&2
cmake --build --preset "$preset" --target "${@:-all}" >&2
