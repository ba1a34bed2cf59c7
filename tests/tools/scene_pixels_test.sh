#!/usr/bin/env bash
# A phone's screen past the cap has every scene of a visit drawn at no more than the cap: scene_pixels_test.sh TRESSES_BOT
set -euxo pipefail
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

report=$("$1" --stages 1 --fps 20 --size 1080x2400 --shots "$shots")
[[ $report =~ \"scene_pixels\":([0-9]+) ]]
((BASH_REMATCH[1] > 1590000 && BASH_REMATCH[1] <= 1600000))
