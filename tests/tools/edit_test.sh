#!/usr/bin/env bash
# The editor without a window: edit_test.sh TRESSES_EDIT
set -euxo pipefail
edit=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

echo '{"name": "Lock", "components": {"BezierPathController": {}}}' > lock.json
cp lock.json before.json
[[ $("$edit" lock.json --press Lock:BezierPathController:CreatePath --press Lock:BezierPathController:Curl 2>&1 ||
  echo failed) == *'no operation "Curl"'*failed ]]
cmp lock.json before.json
"$edit" lock.json --press Lock:BezierPathController:CreatePath
grep -qF '{"name": "Anchor 2", "position": [0, 0, 0.3]}' lock.json

# The sphere is all that tells the two pictures apart, and taking one changes no file.
shoot() {
  echo '{"components": {"HairExtensionDebugSphereCast": {"radius": '"$1"'}}}' | tee cast.json > before.json
  "$edit" cast.json --shot "$2"
  cmp cast.json before.json
}
shoot 0.02 small.png
shoot 0.02 same.png
shoot 0.05 large.png
cmp small.png same.png
if cmp -s small.png large.png; then exit 1; fi
[[ $("$edit" none.json --shot none.png 2>&1 || echo failed) == *"there is no file"*failed ]]
