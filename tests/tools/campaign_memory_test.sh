#!/usr/bin/env bash
# Drawn on a screen of SIZE, twenty-one stages hold at most 40 MB more than the first one, each on a new machine's
# empty shader cache; the GPU holds at most GPU_MB for textures, meshes and targets at once; and what was let go
# between stages never comes back in a frame of play. Given LONGER stages, which play the stages' set again, the GPU
# holds at most 3 MB more for them than for 21, and resident memory at most 5 MB more:
#   campaign_memory_test.sh TRESSES_BOT SIZE SEED GPU_MB [LONGER]
set -euo pipefail
work=$(mktemp -d)
# A campaign still under way when a check fails is stopped.
finish() {
  local running=()
  read -ra running <<<"$(jobs -p)"
  ((${#running[@]} == 0)) || kill "${running[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# shellcheck source=report_field.sh
source "$(dirname "$0")/report_field.sh"
# Drawing and capturing the moments is what is measured, not the pictures: those of a campaign come to some 900 MB
# at a phone's size, more than a machine's disk may have free, so each is thrown away a moment after it is written.
play() {
  local shots="$work/$1/shots"
  mkdir -p "$shots" "$work/$1/cache"
  MESA_SHADER_CACHE_DIR="$work/$1/cache" "$BOT" --stages "$1" --fps 60 --size "$SIZE" --seed "$SEED" \
    --shots "$shots" &
  local bot=$!
  while kill -0 "$bot" 2>/dev/null; do
    find "$shots" -name '*.png' -delete
    sleep 0.5
  done
  wait "$bot"
}
nothing_came_back_in_play() {
  (($(field reloads_in_play "$1") == 0)) || { echo "a picture or mesh came back in a frame of play" >&2; exit 1; }
}
BOT=$1 SIZE=$2 SEED=$3 GPU_MB=$4 LONGER=${5:-}
# Side by side, each in a process of its own.
play 1 >"$work/first" &
one=$!
if [[ -n "$LONGER" ]]; then
  play "$LONGER" >"$work/longer" &
  longer=$!
fi
play 21 >"$work/all"
wait "$one"
first=$(<"$work/first") all=$(<"$work/all")
grown=$(($(field resident_mb "$all") - $(field resident_mb "$first")))
echo "resident memory grew by $grown MB: $(field resident_mb "$first") MB after one stage, $(field resident_mb "$all") after 21"
((grown <= 40)) || { echo "memory grew past the first stage's by more than 40 MB" >&2; exit 1; }
nothing_came_back_in_play "$all"
gpu=$(field gpu_mb "$all")
((gpu > 0 && gpu <= GPU_MB)) || { echo "the GPU held $gpu MB, past its budget of $GPU_MB" >&2; exit 1; }
[[ -n "$LONGER" ]] || exit 0
wait "$longer"
more=$(<"$work/longer")
echo "after $LONGER stages: $(field resident_mb "$more") MB resident, $(field gpu_mb "$more") MB on the GPU"
(($(field resident_mb "$more") <= $(field resident_mb "$all") + 5)) ||
  { echo "memory went on growing after 21 stages" >&2; exit 1; }
(($(field gpu_mb "$more") <= gpu + 3)) || { echo "the GPU held more after $LONGER stages than after 21" >&2; exit 1; }
nothing_came_back_in_play "$more"
