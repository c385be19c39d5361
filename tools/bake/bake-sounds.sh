#!/usr/bin/env bash
# bake-sounds.sh SCORE SOUNDFONT FOLDER: renders every tune of an ABC file, named by its title.
# "%effect PEAK_DB SECONDS" makes SE/<title>.wav. "%loop PEAK_DB SECONDS" makes BGM/<title>.ogg from a tune that
# plays twice: its second pass starts with the echo of the first, so the cut loops without a gap.
set -euo pipefail
score=$1 soundFont=$2 folder=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$folder/SE" "$folder/BGM"

awk '/^X:/ {n = substr($0, 3)} /^T:/ {t = substr($0, 3)} /^%(effect|loop) / {print n, t, substr($1, 2), $2, $3}' "$score" |
  while read -r number title kind peak seconds; do
    if abc2midi "$score" "$number" -o "$work/tune.mid" | grep -E '^(Error|Warning)'; then
      echo "$score: the tune $title is malformed" >&2
      exit 1
    fi
    fluidsynth -niq -r 44100 -g 0.4 -O float -F "$work/tune.wav" "$soundFont" "$work/tune.mid" </dev/null
    if [[ $kind == loop ]]; then
      sox -V1 -R "$work/tune.wav" -C 5 "$folder/BGM/$title.ogg" trim "$seconds" "$seconds" norm "$peak"
    else
      sox -V1 -R "$work/tune.wav" -b 16 "$folder/SE/$title.wav" pad 0 "$seconds" fade q 0 "$seconds" 0.08 norm "$peak"
    fi
  done
