#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only the missing
# ones), then configures and builds into build/: everything (build), or only
# what ./run starts (program: the program, the update's installer and the
# reference data).
#
# scripts/setup.sh [packages] [configure] [build | program]
#   (no argument: packages, configure and build)
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang-format git
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libzip-dev libcurl4-openssl-dev libxlsxwriter-dev libpugixml-dev zlib1g-dev libssl-dev
  fonts-dejavu-core poppler-utils xvfb xauth
  python3 python3-openpyxl python3-aiosmtpd python3-pyftpdlib
  desktop-file-utils appstream x11-utils
)

packages() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
  fi
}

# The number of parallel compiler jobs: CMAKE_BUILD_PARALLEL_LEVEL when it is
# set (a shared or small machine), else one per processor.
JOBS="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

configure() {
  BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
  if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE"
  fi
}

build() {
  cmake --build build --parallel "$JOBS"
}

program() {
  cmake --build build --parallel "$JOBS" --target Lonbrix2025 EXEnevez referencia_adatok
}

[ $# -eq 0 ] && set -- packages configure build
for phase in "$@"; do
  case "$phase" in
    packages | configure | build | program) "$phase" ;;
    *) echo "setup.sh: unknown phase '$phase'" >&2; exit 2 ;;
  esac
done
