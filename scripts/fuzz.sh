#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, ASan and UBSan, and runs each one
# for a while on a corpus seeded from data/, the embedded blocks and
# fuzz/semences/. Prints each target's executions; fails on any finding.
#
#   scripts/fuzz.sh [seconds per target]      (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
duree="${1:-30}"
build_dir="${QUORVEL_FUZZ_BUILD_DIR:-build-fuzz}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_FUZZ=ON -DQUORVEL_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target quorvel_fuzz

corpus="$build_dir/corpus"
semer() { # target, files...
  local cible="$1"; shift
  mkdir -p "$corpus/$cible"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$corpus/$cible/" || true; done
}
# Small inputs run fast: the sources are cut into pieces of 28 lines (four
# models), the blocks into their first 2 KB, besides the whole files.
morceaux() { # target, source
  mkdir -p "$corpus/$1"
  split -l 28 -d -a 4 "$2" "$corpus/$1/morceau-"
}
semer fuzz_bloc_verbes "$build_dir/blocks/verbe.bin"
semer fuzz_bloc_temps "$build_dir/blocks/pronom.bin"
semer fuzz_bloc_modeles "$build_dir/blocks/varnok.bin"
for b in verbe pronom varnok; do
  head -c 2048 "$build_dir/blocks/$b.bin" >"$build_dir/debut-$b.bin"
done
semer fuzz_bloc_verbes "$build_dir/debut-verbe.bin"
semer fuzz_bloc_temps "$build_dir/debut-pronom.bin"
semer fuzz_bloc_modeles "$build_dir/debut-varnok.bin"
semer fuzz_source_verbe data/verbe.txt
semer fuzz_source_pronom data/pronom.txt
semer fuzz_source_varnok data/varnok.txt
semer fuzz_source_version data/version.txt
morceaux fuzz_source_verbe data/verbe.txt
morceaux fuzz_source_pronom data/pronom.txt
morceaux fuzz_source_varnok data/varnok.txt
semer fuzz_analyse fuzz/semences/analyse/*
semer fuzz_inconnus fuzz/semences/inconnus/*
semer fuzz_reglages fuzz/semences/reglages/*
semer fuzz_requete fuzz/semences/requete/*
semer fuzz_modele resources/dialogues/*.rc

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
# target:longest input libFuzzer makes
for cible_long in fuzz_bloc_verbes:4096 fuzz_bloc_temps:4096 fuzz_bloc_modeles:8192 \
                  fuzz_source_verbe:4096 fuzz_source_pronom:4096 fuzz_source_varnok:8192 \
                  fuzz_source_version:4096 fuzz_analyse:1024 fuzz_inconnus:64 fuzz_reglages:8192 \
                  fuzz_requete:256 fuzz_modele:4096; do
  cible="${cible_long%%:*}"
  longueur="${cible_long##*:}"
  mkdir -p "$build_dir/trouvailles/$cible"
  journal="$build_dir/$cible.log"
  if "$build_dir/fuzz/$cible" -max_total_time="$duree" -rss_limit_mb=2048 -max_len="$longueur" \
       -artifact_prefix="$build_dir/trouvailles/$cible/" "$corpus/$cible" >"$journal" 2>&1; then
    resultat=ok
  else
    resultat="FINDING (see $journal)"
    status=1
  fi
  execs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$journal" | grep -Eo '[0-9]+$' || true)
  [ -n "$execs" ] || execs=$(grep -Eo '^#[0-9]+' "$journal" | tail -1 | tr -d '#')
  printf '%-22s %12s executions  %s\n' "$cible" "${execs:-?}" "$resultat"
  if [ "$resultat" != ok ]; then
    # What broke, for a log that is all one gets of a machine that is gone:
    # the report's first lines and the input that did it, in hex.
    grep -m 12 -E '^(fuzz_|==[0-9]+==|SUMMARY|.*runtime error|    #[0-9] )' "$journal" | sed 's/^/    /' || true
    for trouvaille in "$build_dir/trouvailles/$cible"/*; do
      [ -f "$trouvaille" ] || continue
      echo "    $trouvaille:"
      head -c 2048 "$trouvaille" | od -A d -t x1z | sed 's/^/      /'
    done
  fi
done
exit $status
