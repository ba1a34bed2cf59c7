#!/usr/bin/env bash
# Runs clang-tidy over every source that the build compiles, in parallel, and fails on any warning. It reads the
# compile commands of the presets "tidy" and "tidy-unity", which have no precompiled headers: clang cannot read GCC's.
# A source's check parses every library header that it includes, and the checks walk all of them, which costs far
# more than its own code. So the sources are checked in the batches of a unity build, a batch at about the cost of
# one source; a batch whose sources cannot be compiled together (two of them give one name to different things in
# unnamed namespaces) is checked source by source instead.
# scripts/tidy.sh REGEX... checks only the sources whose paths match, one by one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh build ci
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
logs=build/tidy/logs

sources_of() { sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "build/$1/compile_commands.json"; }

# Checks each source named on standard input with the compile commands of preset $1, each into a log of its own
# whose first line names the source.
check() {
  xargs -r -P "$jobs" -I{} sh -c \
    'log="$3/$(printf %s "$2" | md5sum | cut -c1-16).log"; echo "# $2" >"$log"; clang-tidy -p "$1" --quiet "$2" >>"$log" 2>&1 || echo "tidy-failed: status $?" >>"$log"' \
    _ "build/$1" {} "$logs"
}

cmake --preset tidy >/dev/null
rm -rf "$logs"
mkdir -p "$logs"
if (($#)); then
  sources_of tidy | grep -E "$(IFS='|'; echo "$*")" | check tidy
else
  cmake --preset tidy-unity >/dev/null
  sources_of tidy-unity | check tidy-unity
  for log in $(grep -l 'clang-diagnostic-error' "$logs"/*.log || true); do
    batch=$(head -n 1 "$log" | cut -c3-)
    [[ "$batch" == */Unity/unity_* ]] || continue
    rm "$log"
    sed -n 's/^#include "\(.*\)"$/\1/p' "$batch"
  done | check tidy
fi

# A header's warnings come once for each source that includes it, by its own path or the fence's. A batch
# includes its sources, which is its whole point.
found=$(cat "$logs"/*.log | sed 's/\x1b\[[0-9;]*m//g' | grep -E '^/.*: (warning|error): ' |
  sed -E "s|^$PWD/||; s|^build/tidy(-unity)?/include(_core)?/|src/|" |
  grep -vE '^build/tidy-unity/.*/Unity/unity_[0-9]+_cxx\.cxx:.*\[bugprone-suspicious-include\]$' | sort -u || true)
if [[ -n "$found" ]]; then
  echo "$found"
  echo "clang-tidy: $(wc -l <<<"$found") warnings; all of it is in $logs" >&2
  exit 1
fi
failed=$(grep -l '^tidy-failed' "$logs"/*.log || true)
if [[ -n "$failed" ]]; then
  for log in $failed; do tail -n 20 "$log" >&2; done
  exit 1
fi
echo "clang-tidy: $(ls "$logs" | wc -l) checks, no warnings" >&2
