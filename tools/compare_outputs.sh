#!/usr/bin/env bash
# Compares what two builds of conjugaison write, byte for byte: the whole
# conjugation (--tsv --tout) with each form option, and the recognition of
# the typed-text table of tools/typed_texts.py in both accent modes.
# A change that must not change behaviour leaves every line "identical".
#
#   bash tools/compare_outputs.sh OLD_CONJUGAISON NEW_CONJUGAISON
set -euo pipefail
ancien="$1"
nouveau="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
statut=0
compare() { # label, then the arguments of both runs
  local libelle="$1"; shift
  "$ancien" "$@" >"$tmp/a" <"$tmp/entree"
  "$nouveau" "$@" >"$tmp/b" <"$tmp/entree"
  if cmp -s "$tmp/a" "$tmp/b"; then
    echo "identical  $libelle ($(wc -l <"$tmp/a") lines)"
  else
    echo "DIFFERENT  $libelle"
    statut=1
  fi
}
: >"$tmp/entree"
for option in "" --negative --interrogative --pronominale --passive; do
  compare "--tsv --tout $option" --tsv --tout $option
done
python3 "$(dirname "$0")/typed_texts.py" --conjugaison "$nouveau" --table "$tmp/table" >/dev/null || true
cut -f2 "$tmp/table" >"$tmp/entree"
compare "--analyse - (typed texts)" --analyse -
compare "--analyse --accents - (typed texts)" --analyse --accents -
exit $statut
