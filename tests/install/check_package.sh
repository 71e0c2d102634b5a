#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control
# fields and contents.
#     check_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb=$(ls "$work"/tovix_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc fonts-noto-cjk qt6-translations-l10n libqt6widgets6 libzint; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q "fcitx5-frontend-qt6" <<<"$recommends" || fail "Recommends lacks fcitx5-frontend-qt6: $recommends"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/tovix ./usr/bin/tovix-setup ./usr/share/applications/tovix.desktop \
            ./usr/share/icons/hicolor/scalable/apps/tovix.svg ./usr/share/icons/hicolor/48x48/apps/tovix.png \
            ./usr/share/tovix/templates/Listtemplate.xltx ./usr/share/tovix/templates/Taketemplate.xltx; do
  grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done
echo "package $(basename "$deb"): ok"
