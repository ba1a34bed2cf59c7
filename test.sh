#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, as in ./test.sh -R Store
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh build test
scripts/build.sh release
ctest --preset release --parallel "$(getconf _NPROCESSORS_ONLN)" "$@"
