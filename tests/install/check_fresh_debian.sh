#!/usr/bin/env bash
# Installs the Debian package into a freshly made Debian 12 system (a
# debootstrap folder, run as root with the Debian mirror reachable) the way
# the README says: dpkg -i, then apt-get -f install. Then a desktop user
# starts Tovix from the menu entry's command outside any depot, answers the
# first-start message and logs in as admin/admin on a virtual display.
# Run by hand; it takes a few minutes and downloads the base system.
#     check_fresh_debian.sh PACKAGE.deb [WORK_DIR]
set -euo pipefail
deb=$(realpath "$1")
work=${2:-$(mktemp -d)}
root=$work/root

fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" = 0 ] || fail "run as root: the fresh system is made with debootstrap"
command -v debootstrap >/dev/null || apt-get install -y debootstrap >/dev/null

cleanup() {
  chroot "$root" pkill -u clerk 2>/dev/null || true
  chroot "$root" pkill Xvfb 2>/dev/null || true
  umount -l "$root/proc" "$root/dev" 2>/dev/null || true
}
trap cleanup EXIT

[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
cp /etc/resolv.conf "$root/etc/"
cp "$deb" "$root/tmp/tovix.deb"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"

in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive bash -c "$1"; }
in_root 'apt-get update -q >/dev/null'
in_root 'dpkg -i /tmp/tovix.deb >/dev/null 2>&1 || true; apt-get -f install -y -q >/dev/null'
in_root 'dpkg -s tovix | grep -q "^Status: install ok installed"' || fail "the package is not installed"
echo "package installs on a fresh Debian 12: ok"

# The checking tools come after the package, so they cannot supply anything
# the package forgot to depend on.
in_root 'apt-get install -y -q xvfb xdotool >/dev/null; id clerk >/dev/null 2>&1 || useradd -m clerk'
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/tovix.desktop")
in_root "set -o pipefail; rm -rf /home/clerk/Tovix
Xvfb :77 -screen 0 1366x768x24 >/dev/null 2>&1 &
sleep 2
export DISPLAY=:77
su clerk -c 'cd / && DISPLAY=:77 $command >/tmp/tovix.log 2>&1 &'
wait_window() {
  for ((i = 0; i < 240; i++)); do
    xdotool search --onlyvisible --name \"\$1\" 2>/dev/null | head -n 1 && return 0
    sleep 0.25
  done
  return 1
}
notice=\$(wait_window 提示) || { echo 'FAIL: no first-start message'; cat /tmp/tovix.log; exit 1; }
[ -f /home/clerk/Tovix/Data/Tovix.db ] || { echo 'FAIL: no depot in ~/Tovix'; exit 1; }
xdotool windowfocus --sync \$notice key Return
login=\$(wait_window 用户登陆) || { echo 'FAIL: no login window'; exit 1; }
# Enter moves on like Tab in the login window and logs in on its button.
xdotool windowfocus --sync \$login type --delay 50 admin
xdotool key Return; xdotool type --delay 50 admin; xdotool key Return; xdotool key Return
wait_window 'Ver' >/dev/null || { echo 'FAIL: no main window after logging in'; exit 1; }
echo 'the menu command starts Tovix on a new depot and logs in: ok'"
