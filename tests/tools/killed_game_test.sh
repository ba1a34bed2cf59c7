#!/usr/bin/env bash
# Killed at any moment, the game starts again from what it had committed: killed_game_test.sh TRESSES_BOT
# Each round plays on from the last one's save and is killed after a different span of wall time.
set -euo pipefail
bot=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save=$work/save/save.json

# saved KEY [DEFAULT]
saved() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get(sys.argv[2], int(sys.argv[3])))' "$save" "$1" "${2:-0}"; }

for delay in 0.05 0.3 0.7 1.1 0.2 1.6 0.9 0.4; do
  "$bot" --stages 40 --fps 20 --data-dir "$work/save" >/dev/null 2>&1 &
  sleep "$delay"
  kill -KILL $! 2>/dev/null || true
  wait $! 2>/dev/null || true
  [[ -f $save ]] || continue
  # What was committed is whole, and the stage that it names is the one played next, or the one after it once
  # it has been paid.
  stage=$(saved CurrentStage)
  (($(saved LastPaidStage -1) != stage)) || ((stage += 1))
  report=$("$bot" --stages 1 --fps 20 --data-dir "$work/save")
  [[ $report == *'{"stages":1,'* ]]
  after=$(saved CurrentStage)
  ((after == stage + 1)) || { echo "after a kill at stage $stage the game went on at $after" >&2; exit 1; }
done
((stage > 0))
