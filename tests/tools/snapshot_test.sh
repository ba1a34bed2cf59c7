#!/usr/bin/env bash
# The snapshot tool as the art pipeline calls it: snapshot_test.sh TRESSES_SNAPSHOT
set -euxo pipefail
picture=$(mktemp)
trap 'rm -f "$picture"' EXIT
star='{"components": {"SpriteRenderer": {"sprite": "pictures/fx/star.png"}}}'

[[ $("$1" "$star" --from 0,0,-3 --at 0,0,0 --size 48x32 -o "$picture") == *"1 draw calls, 2 triangles" ]]
[[ $(od -An -tu1 -j16 -N8 "$picture" | xargs) == "0 0 0 48 0 0 0 32" ]]  # the size in the PNG's header
[[ $("$1" "$star" --from 0,0,-3 --at 0,0,-9 -o "$picture") == *"0 draw calls, 0 triangles" ]]
[[ $("$1" models/none.glb -o "$picture" 2>&1 || echo failed) == *"there is no file"*failed ]]
