# Shared by scripts/run and scripts/test: installs what is missing and builds.
# Source it; it sets ROOT and BUILD.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TOVIX_BUILD_DIR:-$ROOT/build}

# Debian 12 packages the build, the program and the tests need.
PACKAGES=(
  cmake ninja-build g++ pkgconf lld
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc
  libzip-dev libpugixml-dev libzint-dev
  libsqlite3-dev postgresql-client
  fonts-noto-cjk qt6-translations-l10n
)

install_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

# Optimised as RelWithDebInfo is (-O2, asserts off) but without debug
# information, which would double the compile time and make every link
# several times heavier. run, test and package share the one setting, so
# that one does not rebuild the folder the other built.
build_tovix() {
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" >/dev/null
  cmake --build "$BUILD" --parallel
}
