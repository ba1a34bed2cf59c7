#!/usr/bin/env bash
# Over many stages the game holds no more objects, subscriptions or memory than over a few:
#   flat_test.sh TRESSES_BOT FEW MANY
set -euo pipefail
# shellcheck source=report_field.sh
source "$(dirname "$0")/report_field.sh"
short=$("$1" --stages "$2" --fps 20)
long=$("$1" --stages "$3" --fps 20)
for name in live_objects subscriptions; do
  (($(field $name "$long") <= $(field $name "$short") * 102 / 100)) || { echo "$name grew: $short / $long" >&2; exit 1; }
done
# The allocator keeps some of what was freed, so memory may settle a little higher.
(($(field resident_mb "$long") <= $(field resident_mb "$short") * 115 / 100 + 8)) || { echo "memory grew" >&2; exit 1; }
