#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build_dir="${QUORVEL_BUILD_DIR:-build}"
if [ -x "$build_dir/app/quorvel" ]; then
  exec "$build_dir/app/quorvel" "$@"
fi
exec "$build_dir/cli/conjugaison" --info
