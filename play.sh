#!/bin/sh
# Sets up, builds, writes the placeholder data and starts the game.
set -e
cd "$(dirname "$0")"
./tools/setup.sh
if [ ! -d build/run/data ]; then
  ./build/tools/make-data/make-data build/run
fi
cd build/run
exec ../main
