#!/bin/sh
# Sets up, builds and runs every test, headless; then a short soak on random
# keys in the sanitizer build.
set -e
cd "$(dirname "$0")"
./tools/setup.sh
cd build
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)"
cd ..
./tools/soak.sh 20000 1
