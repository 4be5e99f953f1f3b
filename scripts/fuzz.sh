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
semer fuzz_bloc_verbes "$build_dir/blocks/verbe.bin"
semer fuzz_bloc_temps "$build_dir/blocks/pronom.bin"
semer fuzz_bloc_modeles "$build_dir/blocks/varnok.bin"
semer fuzz_source_verbe data/verbe.txt
semer fuzz_source_pronom data/pronom.txt
semer fuzz_source_varnok data/varnok.txt
semer fuzz_source_version data/version.txt
semer fuzz_analyse fuzz/semences/analyse/*
semer fuzz_reglages fuzz/semences/reglages/*
semer fuzz_requete fuzz/semences/requete/*

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for cible in fuzz_bloc_verbes fuzz_bloc_temps fuzz_bloc_modeles fuzz_source_verbe \
             fuzz_source_pronom fuzz_source_varnok fuzz_source_version fuzz_analyse \
             fuzz_reglages fuzz_requete; do
  mkdir -p "$build_dir/trouvailles/$cible"
  journal="$build_dir/$cible.log"
  if "$build_dir/fuzz/$cible" -max_total_time="$duree" -rss_limit_mb=2048 -max_len=65536 \
       -artifact_prefix="$build_dir/trouvailles/$cible/" "$corpus/$cible" >"$journal" 2>&1; then
    resultat=ok
  else
    resultat="FINDING (see $journal)"
    status=1
  fi
  execs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$journal" | grep -Eo '[0-9]+$' || true)
  [ -n "$execs" ] || execs=$(grep -Eo '^#[0-9]+' "$journal" | tail -1 | tr -d '#')
  printf '%-22s %12s executions  %s\n' "$cible" "${execs:-?}" "$resultat"
done
exit $status
