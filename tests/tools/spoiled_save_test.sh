#!/usr/bin/env bash
# Whatever a saved key holds, the game starts and a stage can be finished: spoiled_save_test.sh TRESSES_BOT
# Each run spoils one key of a save that has been through interludes, purchases and tutorials.
set -euo pipefail
bot=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bot" --stages 6 --fps 20 --data-dir "$work/base" >/dev/null

# Keys that the first stages leave unwritten, but that the game reads.
unwritten=(MusicEnabled SfxEnabled HapticsEnabled UnlockedItems IS_MISSION_STARTED overrideTestGroup UndoFtueDone
  CustomizationTut AccessoryTut firstBangSelection firstBangSelected SpotsBuiltIds PearlBand)
mapfile -t keys < <(python3 -c 'import json, sys; print("\n".join(json.load(open(sys.argv[1]))))' "$work/base/save.json")
keys+=("${unwritten[@]}")
spoils=('-1' '-9223372036854775808' '9223372036854775807' '1e300' '"-7"' '"}{;[\u0000"' '[]' '{"x": 1}')

# play KEY SPOIL: one stage from the base save with that key spoiled
play() {
  local folder
  folder=$(mktemp -d -p "$work")
  cp "$work/base/save.json" "$folder/"
  python3 -c 'import json, sys
path, key, spoil = sys.argv[1:]
save = json.load(open(path))
save[key] = json.loads(spoil)
json.dump(save, open(path, "w"))' "$folder/save.json" "$1" "$2"
  if ! output=$("$bot" --stages 1 --fps 20 --data-dir "$folder" 2>&1) || [[ $output != *'{"stages":1,'* ]]; then
    printf '%s = %s:\n%s\n' "$1" "$2" "$(tail -n 3 <<<"$output")"
    return 1
  fi
}
export -f play
export bot work

failed=0
for key in "${keys[@]}"; do
  for spoil in "${spoils[@]}"; do printf '%s\0%s\0' "$key" "$spoil"; done
done | xargs -0 -n 2 -P "$(getconf _NPROCESSORS_ONLN)" bash -c 'play "$0" "$1"' || failed=1
exit $failed
