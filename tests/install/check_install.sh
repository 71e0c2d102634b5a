#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop gets:
# the files, the menu entry, the versions, and the installed program
# starting on a fresh depot (its first-start message, then the login window)
# on a virtual display.
#     check_install.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix

fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tovix bin/tovix-setup share/applications/tovix.desktop \
            share/icons/hicolor/scalable/apps/tovix.svg share/icons/hicolor/48x48/apps/tovix.png \
            share/icons/hicolor/256x256/apps/tovix.png share/tovix/templates/Listtemplate.xltx \
            share/tovix/templates/Taketemplate.xltx; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
desktop-file-validate "$prefix/share/applications/tovix.desktop" || fail "the menu entry is not valid"
grep -q '^Categories=Office;Finance;$' "$prefix/share/applications/tovix.desktop" || fail "categories"
version=$(sed -n 's/^project(Tovix VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ "$("$prefix/bin/tovix" --version)" = "tovix $version" ] || fail "tovix --version"
[ "$("$prefix/bin/tovix-setup" --version)" = "tovix-setup $version" ] || fail "tovix-setup --version"

# The installed program, started outside any depot, makes the one
# TOVIX_DEPOT names, says so, and shows the login window.
display=":$((150 + RANDOM % 100))"
Xvfb "$display" -screen 0 1366x768x24 >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display
mkdir "$work/elsewhere"
# On the display, even where the tests run offscreen.
(cd "$work/elsewhere" && QT_QPA_PLATFORM=xcb TOVIX_DEPOT="$work/depot" exec "$prefix/bin/tovix") >/dev/null 2>&1 &
source "$(dirname "$0")/wait_window.sh"
notice=$(wait_window "提示") || fail "no first-start message"
[ -f "$work/depot/Config.dat" ] && [ -f "$work/depot/Data/Tovix.db" ] \
  && [ -f "$work/depot/Template/Listtemplate.xltx" ] || fail "the depot was not made whole"
xdotool windowfocus --sync "$notice" key Return
wait_window "用户登陆" >/dev/null || fail "no login window after the first-start message"
echo "installed program starts on a new depot: ok"
