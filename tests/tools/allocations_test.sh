#!/usr/bin/env bash
# Over the campaign, the frames that make nothing and yet allocate are no more than MOST:
#   allocations_test.sh TRESSES_BOT MOST
# On failure it plays again with the call stacks of those frames' allocations.
set -euo pipefail
report=$("$1" --stages 20 --fps 30)
[[ $report =~ \"allocating_frames\":([0-9]+) ]]
if ((BASH_REMATCH[1] > $2)); then
  echo "${BASH_REMATCH[1]} frames that make nothing allocate, more than $2:" >&2
  "$1" --stages 20 --fps 30 --trace-allocations >/dev/null
  exit 1
fi
