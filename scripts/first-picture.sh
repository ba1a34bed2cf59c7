#!/usr/bin/env bash
# Measures the launch: from starting the game to its first picture on the screen, which it logs when verbose.
#   scripts/first-picture.sh [--runs N] [--cold] [--instructions] [--display :N] [GAME...]
# Each launch has a new save folder, and is ended once the picture is there; each time is printed, then the
# median. Several games (say a copy of an older build beside build/release/tresses, the default) take turns,
# so that a change in the machine's load falls on all of them alike. Before its rounds each game is launched
# once unrecorded, which fills Mesa's shader cache; --cold gives every launch an empty cache instead, as on a
# new machine. --instructions counts the instructions of all threads up to the end of the first frame with
# callgrind instead of timing: slow (a minute or two a launch), but the same whatever the load. The games run
# in an Xvfb of the script's own, or on the X server of --display.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10 cold=false instructions=false display= games=()
while (($#)); do
  case $1 in
    --runs) runs=$2; shift ;;
    --cold) cold=true ;;
    --instructions) instructions=true ;;
    --display) display=$2; shift ;;
    -h | --help) sed -n '2,10s/^# \?//p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) games+=("$(realpath "$1")") ;;
  esac
  shift
done
((${#games[@]})) || games=("$PWD/build/release/tresses")
for game in "${games[@]}"; do [[ -x $game ]] || { echo "no game at $game" >&2; exit 2; }; done
scripts/install-packages.sh test
if $instructions; then
  scripts/install-packages.sh measure
  command -v valgrind >/dev/null || { echo "--instructions needs valgrind (Debian's valgrind)" >&2; exit 2; }
fi

work=$(mktemp -d)
server=
cleanup() {
  [[ -n $server ]] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if [[ -n $display ]]; then
  export DISPLAY=$display
else
  # -displayfd makes the server choose a free display and say which.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
  server=$!
  until [[ -s $work/display ]]; do sleep 0.05; done
  export DISPLAY=":$(<"$work/display")"
fi

# Prints the seconds, or the instructions, of one launch of the game $1.
launch() {
  local data picture="the first picture is on the screen" fd pid line start end command=("$1")
  data=$(mktemp -d "$work/save.XXXX")
  $cold && export MESA_SHADER_CACHE_DIR="$data/shaders"
  $instructions && command=(valgrind --tool=callgrind --callgrind-out-file="$data/calls"
    '--dump-after=tresses::SdlHost::RunFrame*' "$1")
  start=$EPOCHREALTIME
  exec {fd}< <(exec stdbuf -oL "${command[@]}" --verbose --data-dir "$data/save" 2>/dev/null)
  pid=$!
  while read -r -t 600 -u "$fd" line && [[ $line != "$picture" ]]; do :; done
  end=$EPOCHREALTIME
  [[ $line == "$picture" ]] || { echo "$1 showed no picture" >&2; exit 1; }
  if $instructions; then
    until [[ -s $data/calls.1 ]]; do sleep 0.1; done  # written once the first frame has ended
    sleep 1
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  exec {fd}<&-
  if $instructions; then
    sed -n 's/^summary: //p' "$data/calls.1"
  else
    echo "$start $end" | awk '{ printf "%.3f\n", $2 - $1 }'
  fi
  rm -rf "$data"
}

echo "machine: $(nproc) cores of $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
$cold || for game in "${games[@]}"; do launch "$game" >/dev/null; done
for ((round = 0; round < runs; ++round)); do
  for i in "${!games[@]}"; do
    launch "${games[i]}" | tee -a "$work/results.$i" | sed "s|^|${games[i]}: |"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
what=$($instructions && echo instructions || echo seconds)
for i in "${!games[@]}"; do
  sort -n "$work/results.$i" | awk -v game="${games[i]}" -v what="$what" '
    { value[NR] = $1 }
    END {
      median = NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
      format = what == "seconds" ? "%.3f" : "%.0f"
      printf "%s: %s to the first picture over %d launches: min " format ", median " format ", max " format "\n",
             game, what, NR, value[1], median, value[NR]
    }'
done
