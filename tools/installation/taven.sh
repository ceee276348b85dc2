#!/bin/sh
# Starts the game from the player's own folder: its data/ holds links to the installed
# pictures, sounds, music and maps, and a save/ folder of its own for the saves and options.
set -e
racine=$(readlink -f "$(dirname "$(readlink -f "$0")")/..")
donnees="$racine/share/games/taven/data"
jeu="$racine/lib/games/taven/taven"
maison="${XDG_DATA_HOME:-$HOME/.local/share}/taven"
mkdir -p "$maison/data/save"
for source in "$donnees"/*; do
    nom=$(basename "$source")
    [ "$nom" = save ] && continue
    ln -sfn "$source" "$maison/data/$nom"
done
cd "$maison"
exec "$jeu"
