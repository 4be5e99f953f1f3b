#!/usr/bin/env bash
# Configures and builds the project into build/ (or $QUORVEL_BUILD_DIR).
# $QUORVEL_CMAKE_ARGS adds options, e.g. "-DQUORVEL_WERROR=ON" or
# "-DQUORVEL_GUI=OFF" (the core and conjugaison only, without Qt).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${QUORVEL_BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QUORVEL_CMAKE_ARGS:-}
cmake --build "$build_dir" -j"$(nproc)"
