#!/bin/sh
# Long play on random keys, in the sanitizer build:
#   tools/soak.sh FRAMES SEED [--build DIR] [--out DIR]
# Builds build-sanitize/ (address and undefined-behaviour sanitizers), writes
# a data tree, and shares FRAMES among fifteen starts: the logo (with slots
# and an options file holding the largest and smallest values the game
# takes), then a slot holding every item in each of the fourteen lands. Each start runs replay on
# a key script drawn from SEED over every key the game reads; a run that the
# keys end early (Escape on a menu, Alt+F4) is followed by another until the
# start's frames are done. Reports the frames run, sanitizer errors, leaks
# (the libraries' own are left out by name), hangs, and a hero held in one
# state for more than a minute of play. First, every file kept in fuzz/corpus
# is played for a moment in the place of the map, slot or options file it
# stands for. Exits 1 when anything is found; the scripts and logs stay in
# build-sanitize/soak/.
# --build DIR plays an existing sanitizer build instead (nothing is built);
# --out DIR keeps the runs there instead of build-sanitize/soak/ (a folder the
# soak made before, or a new or empty one: it is emptied first).
# A run that outlives its time is stopped, and killed if SIGTERM does not end it.
set -e
usage="usage: tools/soak.sh FRAMES SEED [--build DIR] [--out DIR]"
case "$1" in ''|*[!0-9]*) echo "$usage" >&2; exit 2 ;; esac
case "$2" in ''|*[!0-9]*) echo "$usage" >&2; exit 2 ;; esac
total=$1
graine=$2
shift 2
construction=""; ici=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; construction=$2; shift 2 ;;
    --out) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; ici=$2; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
# The folders given are taken from where the soak was started.
if [ -n "$construction" ]; then
  [ -d "$construction" ] || { echo "soak: no build folder $construction" >&2; exit 2; }
  construction=$(cd "$construction" && pwd)
fi
if [ -n "$ici" ]; then
  mkdir -p "$ici"
  ici=$(cd "$ici" && pwd)
fi
cd "$(dirname "$0")/.."

if [ -z "$construction" ]; then
  ./tools/paquets.sh
  cmake -S . -B build-sanitize -DSANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-sanitize -j"${SOAK_JOBS:-$(nproc)}" --target replay make-data >/dev/null
  construction=$(pwd)/build-sanitize
fi
replay=$construction/tools/replay/replay
makeData=$construction/tools/make-data/make-data
for programme in "$replay" "$makeData"; do
  [ -x "$programme" ] || { echo "soak: $programme is missing" >&2; exit 2; }
done
# A folder given is emptied only when the soak made it: never one that holds
# anything else.
if [ -n "$ici" ] && [ -n "$(ls -A "$ici")" ] && [ ! -f "$ici/.soak" ]; then
  echo "soak: $ici holds files the soak did not make; give a new or empty folder" >&2
  exit 2
fi
[ -n "$ici" ] || ici=$(pwd)/build-sanitize/soak
rm -rf "$ici"
mkdir -p "$ici"
: > "$ici/.soak"
"$makeData" "$ici/modele" >/dev/null
"$makeData" --corpus "$ici/corpus" >/dev/null

# Stops a run after its time, and kills it 10 s later if it is still there.
limite() { timeout -k 10 "$@"; }
# The status of a run that had to be stopped or killed.
bloque() { [ "$1" -eq 124 ] || [ "$1" -eq 137 ]; }

# A minute of play at 50 frames a second.
minute=3000
departs="logo 1 2 3 4 5 6 7 8 9 10 11 12 13 14"
nbDeparts=15
parDepart=$(( (total + nbDeparts - 1) / nbDeparts ))

# FRAMES lines "FRAME KEY..."; each holds 0 to 3 keys for 1 to 40 frames.
script() {
  awk -v graine="$1" -v frames="$2" 'BEGIN {
    srand(graine)
    n = split("UP UP UP UP DOWN DOWN DOWN DOWN LEFT LEFT LEFT LEFT RIGHT RIGHT RIGHT RIGHT " \
              "RETURN RETURN RETURN LALT LALT LALT W LSHIFT LSHIFT LCTRL LCTRL CAPSLOCK BACKSPACE " \
              "SPACE TAB SEMICOLON F1 O 1 2 3 4 5 6 7 8 9 KP1 KP5 KP9", t, " ")
    for (f = 1; f <= frames; f += 1 + int(rand() * 40)) {
      ligne = f
      r = rand()
      if (r < 0.002) ligne = ligne " ESCAPE"
      else if (r < 0.0025) ligne = ligne " LALT F4"
      else for (k = int(rand() * 4); k > 0; k--) ligne = ligne " " t[1 + int(rand() * n)]
      print ligne
    }
  }'
}

champ() { sed -n "s/.*\"$1\": \([-0-9]*\).*/\1/p" "$2" | head -n 1; }

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1"

cumul=0; erreurs=0; fuites=0; blocages=0; coinces=0; numero=0

# Adds up the sanitizer errors and leaks a run's output shows (e and l).
bilan() {
  e=$(grep -c -e 'runtime error:' -e 'ERROR: AddressSanitizer' "$1/sortie.txt" || true)
  l=$(grep -c 'ERROR: LeakSanitizer' "$1/sortie.txt" || true)
  erreurs=$((erreurs + e)); fuites=$((fuites + l))
}

# The damaged files: a map as the first cave's (where a new game starts), a
# slot as slot 1, an options file as the game's own.
abimes=0
for f in fuzz/corpus/carte/* fuzz/corpus/sauvegarde/* fuzz/corpus/options/*; do
  numero=$((numero + 1)); abimes=$((abimes + 1))
  dossier="$ici/run$numero"
  cp -r "$ici/modele" "$dossier"
  case "$f" in
    */carte/*) cp "$f" "$dossier/data/map/carte29.map"; option="--start-game 1" ;;
    */sauvegarde/*) cp "$f" "$dossier/data/save/ryn1.dat"; option="--start-game 1" ;;
    *) cp "$f" "$dossier/data/save/system.dat"; option="" ;;
  esac
  script $((graine * 1000 + numero)) 300 > "$dossier/touches.txt"
  statut=0
  limite 60 "$replay" --dir "$dossier" $option --frames 300 --seed "$graine" --script "$dossier/touches.txt" \
    --dump "$dossier/etat.json" > "$dossier/sortie.txt" 2>&1 || statut=$?
  avant=$((erreurs + fuites))
  bilan "$dossier"
  bloque "$statut" && blocages=$((blocages + 1))
  if [ "$statut" -ne 0 ] && ! bloque "$statut" && [ "$avant" -eq $((erreurs + fuites)) ]; then
    erreurs=$((erreurs + 1))
  fi
  if [ "$statut" -ne 0 ] || [ "$avant" -ne $((erreurs + fuites)) ]; then
    echo "soak: $f (status $statut): see $dossier/sortie.txt" >&2
  else
    rm -rf "$dossier"
  fi
done
echo "soak: $abimes damaged files played, $erreurs sanitizer errors, $fuites leaks, $blocages hangs"
for depart in $departs; do
  faites=0; runs=0; pire=0; pireEtat=-1
  while [ "$faites" -lt "$parDepart" ]; do
    numero=$((numero + 1))
    runs=$((runs + 1))
    dossier="$ici/run$numero"
    cp -r "$ici/modele" "$dossier"
    option=""
    if [ "$depart" = logo ]; then
      cp fuzz/corpus/sauvegarde/bornes-hautes.dat "$dossier/data/save/ryn1.dat"
      cp fuzz/corpus/sauvegarde/bornes-basses.dat "$dossier/data/save/ryn2.dat"
      cp "$ici/corpus/sauvegarde/pays1.dat" "$dossier/data/save/ryn3.dat"
      cp fuzz/corpus/options/temps-max.dat "$dossier/data/save/system.dat"
    else
      cp "$ici/corpus/sauvegarde/pays$depart.dat" "$dossier/data/save/ryn1.dat"
      option="--start-game 1"
    fi
    reste=$((parDepart - faites))
    script $((graine * 1000 + numero)) "$reste" > "$dossier/touches.txt"
    duree=$((60 + reste / 20))
    statut=0
    limite "$duree" "$replay" --dir "$dossier" $option --frames "$reste" --seed "$((graine + numero))" \
      --script "$dossier/touches.txt" --dump "$dossier/etat.json" > "$dossier/sortie.txt" 2>&1 || statut=$?
    bilan "$dossier"
    if bloque "$statut"; then
      blocages=$((blocages + 1))
      echo "soak: run $numero ($depart) hung; see $dossier" >&2
      break
    fi
    if [ ! -f "$dossier/etat.json" ]; then
      [ "$e$l" = 00 ] && erreurs=$((erreurs + 1))
      echo "soak: run $numero ($depart) stopped with status $statut; see $dossier/sortie.txt" >&2
      break
    fi
    if [ "$e$l" != 00 ]; then echo "soak: run $numero ($depart): see $dossier/sortie.txt" >&2; fi
    n=$(champ frame "$dossier/etat.json")
    d=$(sed -n 's/.*"longestState": {"typeAnim": \([-0-9]*\), "frames": \([0-9]*\)}.*/\1 \2/p' "$dossier/etat.json")
    if [ "${d#* }" -gt "$pire" ]; then pire=${d#* }; pireEtat=${d% *}; fi
    garde=$e$l
    if [ "${d#* }" -gt "$minute" ]; then
      coinces=$((coinces + 1)); garde=1
      echo "soak: run $numero ($depart): the hero stayed in state ${d% *} for ${d#* } frames; see $dossier" >&2
    fi
    faites=$((faites + n))
    [ "$garde" = 00 ] && rm -rf "$dossier"
    [ "$n" -gt 0 ] || break
  done
  cumul=$((cumul + faites))
  echo "soak: start $depart: $faites frames in $runs runs; longest state $pire frames (typeAnim $pireEtat)"
done

echo "soak: $cumul frames, $erreurs sanitizer errors, $fuites leaks, $blocages hangs, $coinces heroes stuck"
[ $((erreurs + fuites + blocages + coinces)) -eq 0 ]
