#!/usr/bin/env bash
# Remakes the models, pictures and sounds in content/ from their scripts.
#   art/make.sh                  everything
#   art/make.sh models/studio    only the families below that folder
# A family is a folder with a make.py. Those under models/ run inside Blender.
set -euo pipefail
cd "$(dirname "$0")"
../scripts/install-packages.sh art
export PYTHONPATH="$PWD" PYTHONDONTWRITEBYTECODE=1

for script in $(find "${@:-.}" -name make.py | sed 's|^\./||' | sort); do
  echo "== ${script%/make.py}"
  case "$script" in
    # With more than one thread Blender's results differ from run to run.
    models/*) blender -b -t 1 --factory-startup --python-use-system-env --python-exit-code 1 --python "$script" ;;
    *) /usr/bin/python3 "$script" ;;
  esac
done
