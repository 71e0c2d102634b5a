#!/usr/bin/env bash
# Installs the Debian package into a freshly made Debian 12 system (a
# debootstrap folder, run as root with a Debian archive reachable) the way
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

# The system shares this machine's processes: stop only what the check
# started, by the ids it wrote down.
cleanup() {
  [ -f "$root/tmp/check.pids" ] && kill $(cat "$root/tmp/check.pids") 2>/dev/null || true
  umount -l "$root/proc" "$root/dev" 2>/dev/null || true
}
trap cleanup EXIT

# The archive this machine's own apt uses, when its sources name a Debian
# one; otherwise debootstrap picks its default.
machine_archive() {
  { grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | awk '{ for (i = 2; i <= NF; i++) if ($i !~ /^\[/) { print $i; exit } }'
    grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{ print $2 }'
  } | grep -v -e security -e '^cdrom:' | head -n 1 || true
}

[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" $(machine_archive) >/dev/null
cp /etc/resolv.conf "$root/etc/"
cp "$deb" "$root/tmp/tovix.deb"
cp "$(dirname "$0")/wait_window.sh" "$root/tmp/"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"

in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive "$@"; }
in_root bash -c 'apt-get update -q >/dev/null'
in_root bash -c 'dpkg -i /tmp/tovix.deb >/dev/null 2>&1 || true; apt-get -f install -y -q >/dev/null'
in_root dpkg -s tovix | grep -q "^Status: install ok installed" || fail "the package is not installed"
echo "package installs on a fresh Debian 12: ok"

# The checking tools come after the package, so they cannot supply anything
# the package forgot to depend on.
in_root bash -c 'apt-get install -y -q xvfb xdotool >/dev/null 2>&1; id clerk >/dev/null 2>&1 || useradd -m clerk'
menu_command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/tovix.desktop")
in_root MENU_COMMAND="$menu_command" DISPLAY=":$((150 + RANDOM % 100))" bash -s <<'INNER'
set -u
fail() { echo "FAIL: $*"; cat /tmp/tovix.log 2>/dev/null; exit 1; }
source /tmp/wait_window.sh
rm -rf /home/clerk/Tovix /tmp/check.pids
Xvfb "$DISPLAY" -screen 0 1366x768x24 >/dev/null 2>&1 &
echo $! >>/tmp/check.pids
sleep 2
# su hands a TERM on to the program.
su clerk -c "cd / && exec env DISPLAY=$DISPLAY $MENU_COMMAND" >/tmp/tovix.log 2>&1 &
echo $! >>/tmp/check.pids
notice=$(wait_window 提示) || fail "no first-start message"
[ -f /home/clerk/Tovix/Data/Tovix.db ] || fail "no depot in ~/Tovix"
xdotool windowfocus --sync "$notice" key Return
login=$(wait_window 用户登陆) || fail "no login window"
# Enter moves on like Tab in the login window and logs in on its button.
xdotool windowfocus --sync "$login" type --delay 50 admin
xdotool key Return type --delay 50 admin
xdotool key Return key Return
wait_window Ver >/dev/null || fail "no main window after logging in"
echo "the menu command starts Tovix on a new depot and logs in: ok"
INNER
