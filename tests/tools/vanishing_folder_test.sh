#!/usr/bin/env bash
# The data folder deleted while the game runs is made again and saved into, and once it is back, deleted or put
# back from a copy, no second game is let onto it: vanishing_folder_test.sh TRESSES_BOT
set -euo pipefail
bot=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
data=$work/data

"$bot" --stages 30 --fps 20 --data-dir "$data" >"$work/report" &
game=$!
# Waits until the game has saved, then takes the folder away: the second time, it puts a copy back.
for putBack in no yes; do
  until [[ -f $data/save.json ]]; do sleep 0.05; done
  # The game may be writing: a file may be missed, and the folder is moved out of the way before it goes.
  cp -r "$data" "$work/copy" 2>/dev/null || true
  mv "$data" "$work/gone"
  rm -rf "$work/gone" 2>/dev/null || true
  [[ $putBack == no ]] || mv "$work/copy" "$data"
  rm -rf "$work/copy"
  # The game takes the folder again within a second; a second game started before that could have it.
  for ((tries = 0; ; ++tries)); do
    [[ -d $data ]] && ! flock -n "$data" true 2>/dev/null && break
    ((tries < 200)) || { echo "the game did not take the folder again (put back: $putBack)" >&2; exit 1; }
    sleep 0.05
  done
  if second=$("$bot" --stages 1 --data-dir "$data" 2>&1) || [[ $second != *'another game is running'* ]]; then
    printf 'a second game was let onto the folder (put back: %s):\n%s\n' "$putBack" "$second" >&2
    exit 1
  fi
done
wait $game
stage=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["CurrentStage"])' "$data/save.json")
((stage >= 30)) || { echo "the game saved up to stage $stage of 30" >&2; exit 1; }
