#!/bin/sh
# Fuzzes one file reader for a number of seconds:
#   tools/fuzz.sh carte|sauvegarde|options SECONDS
# Builds the clang fuzz build into build-fuzz/ (installing clang and the
# libFuzzer runtime when missing), writes the seed files, and runs the target
# in FUZZ_JOBS processes (2 unless set). The inputs it finds go to
# build-fuzz/corpus-travail/TARGET; a crash is saved in build-fuzz/plantages/.
# Once the fault is mended, copy the crash into fuzz/corpus/TARGET/: the
# tests replay every file kept there.
set -e
cd "$(dirname "$0")/.."
usage="usage: tools/fuzz.sh carte|sauvegarde|options SECONDS"
case "$1" in carte|sauvegarde|options) ;; *) echo "$usage" >&2; exit 2 ;; esac
case "$2" in ''|*[!0-9]*) echo "$usage" >&2; exit 2 ;; esac
cible=$1
jobs=${FUZZ_JOBS:-2}

./tools/paquets.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DFUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$jobs" --target "fuzz_$cible" make-data
./build-fuzz/tools/make-data/make-data --corpus build-fuzz/corpus
mkdir -p "build-fuzz/corpus-travail/$cible" build-fuzz/plantages

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
exec "./build-fuzz/fuzz/fuzz_$cible" -max_total_time="$2" -fork="$jobs" -print_final_stats=1 \
  -artifact_prefix="build-fuzz/plantages/$cible-" \
  "build-fuzz/corpus-travail/$cible" "build-fuzz/corpus/$cible" "fuzz/corpus/$cible"
