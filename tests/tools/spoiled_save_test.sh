#!/usr/bin/env bash
# Whatever a saved key holds or lacks, the game starts and plays on through stages and interludes, and with its
# backup beside it, it is no new game: spoiled_save_test.sh TRESSES_BOT
# Each run spoils one key of a save made by playing: one before the first interlude, and one after every salon
# was unlocked, just before an interlude.
set -euo pipefail
bot=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bot" --stages 1 --fps 20 --data-dir "$work/first" >/dev/null
"$bot" --stages 24 --fps 20 --data-dir "$work/late" >/dev/null

# Every key that the game reads, whether or not the bases hold it; "PearlBand" is an item bought for gold.
keys=(CurrentStage LastPaidStage Gold_Amount STARS_AMOUNT IdleSalonUpgrades idle_save_data SalonName curr_salon_id
  newyork_onboarding ftue_next_customer idle_ftue_done IdleLastFinishedLevelId IdleLastFinishedNarrationOnStage
  SpotsBuiltIds IdleSalonCompletedParis IdleSalonCompletedNewYork IdleSalonCompletedMiami HapticsEnabled LANG
  UnlockedItems MusicEnabled SfxEnabled HUD_Hidden IS_MISSION_STARTED overrideTestGroup UndoFtueDone AccessoryTut
  CustomizationTut firstBangSelection firstBangSelected FirstTimeColoring isFTUE_bothDone PearlBand)
# Without the backup, the game must make do with what is left: the store drops a value that it cannot read
# (a text for a number, 1.0, 2147483648, [], null...), which is then as good as missing, so these are the
# missing key and the odd values that it reads.
alone=(delete '[]' '-1' '2147483647' '"}{;[\u0000"' '""')
# With it, a value that cannot be read must be taken from the backup.
backed=(delete '"22"' '{"x": 1}')

# play BASE KEY SPOIL BACKUP: two stages from the base with that key spoiled, and with the backup or not
play() {
  local folder stage
  folder=$(mktemp -d -p "$work")
  cp "$work/$1/save.json" "$folder/"
  [[ $4 == no ]] || cp "$work/$1/save.json.bak" "$folder/"
  # Deleting a key that the base lacks leaves the base as it is, and other runs play that.
  python3 -c 'import json, sys
path, key, spoil = sys.argv[1:]
save = json.load(open(path))
if spoil != "delete":
  save[key] = json.loads(spoil)
elif key in save:
  del save[key]
else:
  sys.exit(3)
json.dump(save, open(path, "w"))' "$folder/save.json" "$2" "$3" || return $(($? == 3 ? 0 : 1))
  if ! output=$("$bot" --stages 2 --fps 20 --data-dir "$folder" 2>&1) || [[ $output != *'{"stages":2,'* ]]; then
    printf '%s: %s = %s, backup %s:\n%s\n' "$1" "$2" "$3" "$4" "$(tail -n 3 <<<"$output")"
    return 1
  fi
  stage=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get("CurrentStage", 0))' "$folder/save.json")
  if [[ $4 == yes ]] && ((stage < $(saved "$1"))); then
    printf '%s: %s = %s, with the backup, went back to stage %s\n' "$1" "$2" "$3" "$stage"
    return 1
  fi
}
saved() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["CurrentStage"])' "$work/$1/save.json"; }
export -f play saved
export bot work

failed=0
{
  for key in "${keys[@]}"; do
    for spoil in "${alone[@]}"; do printf '%s\0%s\0%s\0no\0' first "$key" "$spoil" late "$key" "$spoil"; done
    for spoil in "${backed[@]}"; do printf '%s\0%s\0%s\0yes\0' late "$key" "$spoil"; done
  done
  # The first salon told completed before the first interlude: the game points at a spot in it although the
  # second stands open, and offers no map until the spot is decorated.
  printf '%s\0%s\0%s\0no\0' first IdleSalonCompletedParis 1
} | xargs -0 -n 4 -P "$(getconf _NPROCESSORS_ONLN)" bash -c 'play "$0" "$1" "$2" "$3"' || failed=1
exit $failed
