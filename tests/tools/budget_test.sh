#!/usr/bin/env bash
# The notable moments of the first visits, result screens included, fit a phone, and what the GPU holds for
# textures, meshes and targets at once stays within its budget. What the GPU let go of at an interlude comes back
# with the load of the scenes that use it, never in a frame of play: budget_test.sh TRESSES_BOT
set -euxo pipefail
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

report=$("$1" --stages 3 --fps 20 --size 180x320 --shots "$shots")
[[ $report =~ \"max_draw_calls\":([0-9]+),\"max_triangles\":([0-9]+) ]]
((BASH_REMATCH[1] > 0 && BASH_REMATCH[1] <= 150 && BASH_REMATCH[2] <= 150000))
[[ $report =~ \"gpu_mb\":([0-9]+) ]]
((BASH_REMATCH[1] > 0 && BASH_REMATCH[1] <= 70))
[[ $report =~ \"reloads_in_play\":([0-9]+),\"reloads_at_loads\":([0-9]+) ]]
((BASH_REMATCH[1] == 0 && BASH_REMATCH[2] > 0))
