#!/bin/sh
# Installs the missing Debian packages, then configures and builds into build/.
set -e
cd "$(dirname "$0")/.."
./tools/paquets.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
