#!/usr/bin/env bash
# Runs clang-tidy over every source that the build compiles, in parallel, and fails on any warning. It reads
# the compile commands of the preset "tidy", which has no precompiled headers: clang cannot read GCC's.
# scripts/tidy.sh [REGEX...] checks only the sources whose paths match.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh build ci
cmake --preset tidy >/dev/null
log=build/tidy/tidy.log
status=0
run-clang-tidy -p build/tidy -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -quiet "$@" >"$log" 2>&1 || status=$?
# A header's warnings come once for each source that includes it, by its own path or the fence's.
found=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|error): ' |
  sed -E "s|^$PWD/||; s|^build/tidy/include(_core)?/|src/|" | sort -u || true)
if [[ -n "$found" ]]; then
  echo "$found"
  echo "clang-tidy: $(wc -l <<<"$found") warnings; all of it is in $log" >&2
  exit 1
fi
if ((status != 0)); then
  tail -n 30 "$log" >&2
  exit "$status"
fi
