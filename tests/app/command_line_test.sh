#!/usr/bin/env bash
# The program as a person calls it: command_line_test.sh TRESSES CONTENT
set -euo pipefail
tresses=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# expect ok|fails PATTERN OPTIONS...
expect() {
  local wanted=$1 pattern=$2 outcome=ok
  shift 2
  "$tresses" "$@" >output 2>&1 || { (($? < 128)) && outcome=fails || outcome=crashes; }
  [[ $outcome == "$wanted" && $(<output) =~ $pattern ]] && return
  echo "tresses $* $outcome with: $(<output)"
  exit 1
}

expect ok '^Tresses [0-9.]+$' --version
expect ok '--data-dir' --help
expect fails 'WxH' --size 540
expect ok '^$' --check-content

cp -r "$content" broken
echo '{"$type": "OfflineSdkConfig", "consentType": 7}' >broken/configs/sdk.json
expect fails '^error: configs/sdk.json: consentType: expected text, found 7$' --check-content --content broken

# A shader is compiled in the check, although play would compile it only when something first draws with it.
cp -r "$content" shader
echo 'this is not a line of GLSL;' >>shader/shaders/roller.glsl
expect fails '^error: shaders/roller.glsl: line [0-9]+: [^\n]*$' --check-content --content shader
