#!/usr/bin/env bash
# Drawn on a screen of SIZE, twenty-one stages hold at most 40 MB more than the first one, each on a new machine's
# empty shader cache, and what was let go between them never comes back in a frame of play:
#   campaign_memory_test.sh TRESSES_BOT SIZE SEED
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=report_field.sh
source "$(dirname "$0")/report_field.sh"
play() {
  mkdir -p "$work/$1/shots" "$work/$1/cache"
  MESA_SHADER_CACHE_DIR="$work/$1/cache" "$BOT" --stages "$1" --fps 60 --size "$SIZE" --seed "$SEED" \
    --shots "$work/$1/shots"
}
BOT=$1 SIZE=$2 SEED=$3
first=$(play 1)
all=$(play 21)
grown=$(($(field resident_mb "$all") - $(field resident_mb "$first")))
echo "resident memory grew by $grown MB: $(field resident_mb "$first") MB after one stage, $(field resident_mb "$all") after 21"
((grown <= 40)) || { echo "memory grew past the first stage's by more than 40 MB" >&2; exit 1; }
(($(field reloads_in_play "$all") == 0)) || { echo "a picture or mesh came back in a frame of play" >&2; exit 1; }
