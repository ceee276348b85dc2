#!/bin/bash
# Instructions per frame of play, counted by callgrind on replay.
#
#   tools/frame-cost.sh [BUILD_DIR] [MAP]
#
# BUILD_DIR holds tools/make-data/make-data and tools/replay/replay (default: build).
# A new game starts in zone 29; its map is replaced by MAP (default: the
# generated outdoor land 1), so the frame drawn is a frame of that land.
# Two runs of different lengths are counted and the difference divided by the
# extra frames, so start-up and shutdown cancel out. Sound stays off: the
# mixer's thread runs by the wall clock and would blur the count.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$racine/build}" && pwd)
carte=${2:-}
courtes=50
longues=250

. "$racine/tools/exige.sh"
exige frame-cost valgrind "$build/tools/make-data/make-data" "$build/tools/replay/replay"

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

"$build/tools/make-data/make-data" "$travail" > /dev/null
if [ -n "$carte" ]; then
    cp "$carte" "$travail/data/map/carte29.map"
else
    cp "$travail/data/map/carte1.map" "$travail/data/map/carte29.map"
fi

instructions() {
    local sortie="$travail/callgrind.$1"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none valgrind --tool=callgrind --callgrind-out-file="$sortie" \
        "$build/tools/replay/replay" --dir "$travail" --start-game 1 --frames "$1" > /dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$sortie"
}

a=$(instructions $courtes)
b=$(instructions $longues)
echo "frames $courtes: $a instructions"
echo "frames $longues: $b instructions"
echo "instructions per frame: $(( (b - a) / (longues - courtes) ))"
