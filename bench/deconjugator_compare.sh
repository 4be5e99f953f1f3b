#!/usr/bin/env bash
# Words per second of `conjugaison --analyse -` against Debian's
# `french-deconjugator` (package verbiste), as whole processes (start-up and
# loading included) on the same list of conjugated forms, one per line.
#
#   bash bench/deconjugator_compare.sh [BUILD_DIR] [RUNS]
#
# The list is every distinct form that the word search tries, for every verb
# of the database (`recognition_bench --formes`: past participles, simple
# tenses, infinitive, present participle), about 320,000 words. Each program
# reads it on stdin and writes to /dev/null; the best of RUNS runs (default 3)
# counts. The script also says how many words each program recognised.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-${QUORVEL_BUILD_DIR:-build}}"
runs="${2:-3}"
conjugaison="$build_dir/cli/conjugaison"
bench="$build_dir/bench/recognition_bench"
for f in "$conjugaison" "$bench"; do
  [ -x "$f" ] || { echo "missing $f: build the project first (bash scripts/build.sh)" >&2; exit 1; }
done
command -v french-deconjugator >/dev/null || {
  echo "french-deconjugator is missing: apt-get install verbiste" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --formes > "$work/formes.txt"
words=$(wc -l < "$work/formes.txt")

# Best wall time of `$@ < formes.txt > /dev/null` over $runs runs, in seconds.
best_time() {
  local best="" start end t
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" < "$work/formes.txt" > /dev/null
    end=$(date +%s%N)
    t=$(( end - start ))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

t_ours=$(best_time "$conjugaison" --analyse -)
t_theirs=$(best_time french-deconjugator)

# Recognised words: result 1 in our second field; a non-empty answer before
# the blank line that ends each of french-deconjugator's answers.
ours_found=$("$conjugaison" --analyse - < "$work/formes.txt" | awk -F'\t' '$2 == 1' | wc -l)
theirs_found=$(french-deconjugator < "$work/formes.txt" |
  awk 'BEGIN { n = 0; found = 0 } /^$/ { if (found) n++; found = 0; next } { found = 1 } END { print n }')

awk -v w="$words" -v a="$t_ours" -v b="$t_theirs" -v fa="$ours_found" -v fb="$theirs_found" 'BEGIN {
  printf "words: %d (distinct forms, one per line)\n", w
  printf "%-40s %8.3f s %12.0f words/s  recognised %d\n", "conjugaison --analyse -", a, w / a, fa
  printf "%-40s %8.3f s %12.0f words/s  recognised %d\n", "french-deconjugator", b, w / b, fb
  printf "ratio: %.1fx\n", b / a
}'
