#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test.
# Idempotent: only missing packages are installed. Run as root (or with sudo).
# dpkg-dev (dpkg-shlibdeps for cpack's package dependencies), appstream and
# desktop-file-utils (checks of the desktop files) and man-db (the manual
# pages) serve the Debian package. qt6-tools-dev (CMake's Qt6LinguistTools)
# and qt6-l10n-tools (lrelease, lconvert) build the English interface;
# qt6-translations-l10n holds Qt's own French texts.
# ninja-build builds faster than make (scripts/build.sh uses it when present).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  libgl-dev libcurl4-openssl-dev
  fonts-liberation xvfb xauth poppler-utils
  clang libclang-rt-14-dev
  verbiste hunspell-fr
  dpkg-dev appstream desktop-file-utils man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
