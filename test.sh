#!/bin/sh
# Sets up, builds and runs every test, headless.
set -e
cd "$(dirname "$0")"
./tools/setup.sh
cd build
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)"
