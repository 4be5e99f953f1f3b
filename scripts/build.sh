#!/usr/bin/env bash
# Configures and builds the project into build/ (or $QUORVEL_BUILD_DIR).
# $QUORVEL_CMAKE_ARGS adds options, e.g. "-DQUORVEL_WERROR=ON" or
# "-DQUORVEL_GUI=OFF" (the core and conjugaison only, without Qt).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${QUORVEL_BUILD_DIR:-build}"
# A new build folder is made with Ninja when it is there (install-deps.sh
# installs it); one made before keeps its generator.
generateur=()
if [ ! -f "$build_dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generateur=(-G Ninja)
fi
# Debug information: line tables only (-g1), which backtraces and the
# sanitizers' reports need; full variable information (-g) makes the whole
# build take a third longer, and the package strips it anyway.
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" "${generateur[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" ${QUORVEL_CMAKE_ARGS:-}
cmake --build "$build_dir" -j"$(nproc)"
