#!/usr/bin/env bash
# What the campaigns take on trust, that the bot repeats itself and can fail: bot_test.sh TRESSES_BOT CONTENT
set -euxo pipefail
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bot=("$1" --fps 20)

# field NAME OPTIONS...: that field of the report
field() { "${bot[@]}" "${@:2}" | grep -oE "\"$1\":[^,}]+"; }

monkey=(--player monkey --stages 3)
digest=$(field digest "${monkey[@]}" --seed 1)
[[ $(field digest "${monkey[@]}" --seed 1) == "$digest" ]]
[[ $(field digest "${monkey[@]}" --seed 2) != "$digest" ]]

[[ $(field gold --data-dir "$work/save") == '"gold":100' ]]
grep -qE '"CurrentStage": ?1\b' "$work/save/save.json"

# fails_with PATTERN FILE EDIT: a run in which sed has changed one config
fails_with() {
  local overlay output
  overlay=$(mktemp -d -p "$work")
  mkdir "$overlay/configs"
  sed -E "$3" "$content/configs/$2" >"$overlay/configs/$2"
  output=$("${bot[@]}" --content "$overlay" 2>&1) && return 1
  [[ $output == *"$1"* ]]
}
fails_with 'no progress for 180 s after "sat down"' gameplay_states.json 's/("tyingHairDelay": )[0-9.]+/\1999/'
fails_with 'the game logged an error' sfx.json 's/"HairReveal"/"Unplayed"/'
