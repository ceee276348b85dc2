#!/bin/sh
# Installs the Debian packages the build needs, and any named after them, that
# are not installed yet.
set -e
PACKAGES="cmake g++ pkg-config libgtest-dev libsdl1.2-dev libsdl-mixer1.2-dev libsdl-image1.2-dev
libsdl-gfx1.2-dev libpng-dev libsdl-ttf2.0-dev fonts-dejavu-core libvorbis-dev timgm6mb-soundfont
libbenchmark-dev freepats $*"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends $missing
fi
