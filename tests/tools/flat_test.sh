#!/usr/bin/env bash
# Over many stages the game holds no more objects, subscriptions or memory than over a few:
#   flat_test.sh TRESSES_BOT FEW MANY
set -euo pipefail
# field NAME REPORT: that number of the report
field() { grep -oE "\"$1\":[0-9]+" <<<"$2" | cut -d: -f2; }
short=$("$1" --stages "$2" --fps 20)
long=$("$1" --stages "$3" --fps 20)
for name in live_objects subscriptions; do
  (($(field $name "$long") <= $(field $name "$short") * 102 / 100)) || { echo "$name grew: $short / $long" >&2; exit 1; }
done
# The allocator keeps some of what was freed, so memory may settle a little higher.
(($(field resident_mb "$long") <= $(field resident_mb "$short") * 115 / 100 + 8)) || { echo "memory grew" >&2; exit 1; }
