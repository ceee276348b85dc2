#!/bin/bash
# What a change of music costs, with sound on: instructions in the game's own
# thread (callgrind), and the peak resident size over a long run.
#
#   bench/music-cost.sh [BUILD_DIR] [FRAMES]
#
# BUILD_DIR holds bench/bench_frame (default: build). Under callgrind the land
# is drawn for 400 frames with three rounds of changes through every zone and
# screen piece (39 files), each change counted on its own: the first round
# reads each piece for the first time, the later ones read them again. The
# mixer's own thread runs by the wall clock, so only the thread that asks for
# the music is counted. Then FRAMES frames (default 400000) run natively with
# a change every 50 frames, and the peak resident size is printed at 2,000
# frames and at the end. Sound goes to the disk driver, written to /dev/null,
# so the mixer runs as it does with a device.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$racine/build}" && pwd)
longue=${2:-400000}
banc="$build/bench/bench_frame"
. "$racine/tools/exige.sh"
exige music-cost valgrind "$banc"

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null TMPDIR="$travail"

mkdir "$travail/cg"
valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$travail/cg/c" \
    "$banc" --musique 117 400 > /dev/null 2>&1
# The bench writes the counts out before and after each change; the main
# thread's files end in -01, numbered in the order they were written.
for f in "$travail"/cg/c.*-01; do
    n=${f##*/c.}
    printf '%s %s %s\n' "${n%-01}" "$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")" \
        "$(awk '/^(summary|totals):/ { print $2; exit }' "$f")"
done | sort -n | awk '
    $2 == "change" { k++; if (k <= 39) { p += $3 } else { s += $3; n++ } if ($3 > pire) pire = $3 }
    END {
        if (k != 117) { print "music-cost: " k " changes counted, not 117" > "/dev/stderr"; exit 1 }
        printf "first round: %d instructions a change\n", p / 39
        printf "later rounds: %d instructions a change\n", s / n
        printf "dearest change: %d instructions\n", pire
    }'

"$banc" --musique $(( longue / 50 )) "$longue" 2> /dev/null | grep 'peak resident'
