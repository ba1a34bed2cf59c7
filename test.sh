#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, as in ./test.sh -R Store
# ./test.sh --web tests the browser build in Chromium instead; options go to Node's test runner.
set -euo pipefail
cd "$(dirname "$0")"
if [[ "${1:-}" == --web ]]; then
  scripts/build-web.sh
  scripts/install-packages.sh web-test
  # Node.js from outside Debian brings its own npm, and would be removed to make room for Debian's.
  command -v npm >/dev/null || scripts/install-packages.sh npm
  # Debian 12's own Node.js is 18, which the browser driver no longer supports.
  (($(node -p 'process.versions.node.split(".")[0]') >= 20)) || { echo "./test.sh --web needs Node.js 20 or later" >&2; exit 2; }
  cd tests/web
  npm ci --no-audit --no-fund --prefer-offline
  exec node --test --test-reporter=spec "${@:2}" ./*_test.js
fi
scripts/install-packages.sh build test
scripts/build.sh release
ctest --preset release --parallel "$(getconf _NPROCESSORS_ONLN)" "$@"
