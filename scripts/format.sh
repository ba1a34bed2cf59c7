#!/usr/bin/env bash
# Formats all C++ files; with --check, only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-i)
[[ "${1:-}" == --check ]] && options=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.hpp' | xargs -0 -n 40 -P 4 clang-format "${options[@]}"
