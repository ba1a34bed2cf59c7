#!/usr/bin/env bash
# An installed game finds its own copy of the content, wherever it is started: install_test.sh BUILD_FOLDER
set -euxo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
[[ -f $prefix/share/applications/tresses.desktop && -f $prefix/share/icons/hicolor/512x512/apps/tresses.png ]]
cd /
"$prefix/bin/tresses" --check-content
# Spoiling the installed copy shows that it is the one read.
echo '{' >"$prefix/share/tresses/content/configs/gold.json"
! "$prefix/bin/tresses" --check-content 2>/dev/null
