#!/bin/bash
# Instructions per frame of the benchmark's scenes, counted by callgrind.
#
#   bench/frame-cost-population.sh [BUILD_DIR] [SCENE...]
#
# BUILD_DIR holds bench/bench_frame (default: build). Scenes: terre, donjon,
# terre5 (the peopled land's map, empty), terre-peuplee, donjon-peuple
# (default: the two peopled ones). Two runs of
# different lengths are counted and the difference divided by the extra
# frames, so start-up and shutdown cancel out. Sound stays off: the mixer's
# thread runs by the wall clock and would blur the count.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$racine/build}" && pwd)
shift || true
scenes=("$@")
[ ${#scenes[@]} -eq 0 ] && scenes=(terre-peuplee donjon-peuple)
courtes=50
longues=250

banc="$build/bench/bench_frame"
. "$racine/tools/exige.sh"
exige frame-cost-population valgrind "$banc"

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

instructions() {
    local sortie="$travail/callgrind.$1.$2"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none TMPDIR="$travail" valgrind --tool=callgrind \
        --callgrind-out-file="$sortie" "$banc" --images "$1" "$2" > /dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$sortie"
}

for s in "${scenes[@]}"; do
    a=$(instructions "$s" $courtes)
    b=$(instructions "$s" $longues)
    echo "$s: $(( (b - a) / (longues - courtes) )) instructions per frame"
done
