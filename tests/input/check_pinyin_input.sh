#!/usr/bin/env bash
# Types a receiver's name in pinyin through fcitx5 on a virtual display, as a
# clerk does, while the customer list is open under the field, and checks that
# the Chinese reached the database:
#   销售开票, Ctrl+Space, "zhang" Space "san" Space into 收货人 (a customer
#   张伟 exists, so the list opens after 张), 添加到列表; TX_Client then holds 张三.
#     check_pinyin_input.sh BUILD_DIR [SCREENSHOT_DIR]
# With SCREENSHOT_DIR, pictures of the screen (ImageMagick's import) go there.
# Installs fcitx5 with its pinyin and Qt 6 frontend, Xvfb, xdotool, sqlite3 and
# the session bus with apt-get when they are missing; exits 77 (skipped) when
# they cannot be installed.
set -euo pipefail
inside=
[ "${1:-}" = --inside ] && { inside=1; shift; }
build=$(cd "$1" && pwd)
shots=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
skipped=77

fail() { echo "FAIL: $*"; exit 1; }

install_missing() {
  local missing=() package
  for package in fcitx5 fcitx5-chinese-addons fcitx5-frontend-qt6 xvfb xdotool sqlite3 dbus; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || { echo "SKIP: cannot install ${missing[*]} without sudo"; exit $skipped; }
    sudo=(sudo -n)
  fi
  { "${sudo[@]}" apt-get update -q && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q \
      --no-install-recommends "${missing[@]}"; } >/dev/null 2>&1 \
    || { echo "SKIP: could not install ${missing[*]}"; exit $skipped; }
}

# fcitx5 starts with the input method off (plain keyboard), pinyin one
# Ctrl+Space away, as a fresh desktop has it.
write_fcitx_profile() {
  mkdir -p "$XDG_CONFIG_HOME/fcitx5"
  cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
PROFILE
}

# Waits up to $2 seconds for the command $1 to succeed.
wait_for() {
  local i
  for ((i = 0; i < $2 * 4; i++)); do
    eval "$1" >/dev/null 2>&1 && return 0
    sleep 0.25
  done
  return 1
}

shot() { [ -n "$shots" ] && import -window root "$shots/$1.png" 2>/dev/null || true; }

# Runs inside its own session bus, which fcitx5 and its Qt frontend talk over.
check_on_display() {
  source "$here/../install/wait_window.sh"
  # Xvfb takes a free display and says which.
  Xvfb -displayfd 3 -screen 0 1366x768x24 3>"$work/display" >/dev/null 2>&1 &
  wait_for "[ -s $work/display ]" 10 || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
  fcitx5 --disable=clipboard,notificationitem,kimpanel >"$work/fcitx5.log" 2>&1 &
  wait_for "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 | grep -q true" 20 \
    || fail "fcitx5 did not start: $(tail -n 5 "$work/fcitx5.log")"

  "$build/tools/tovix-setup/tovix-setup" init "$work/depot" >/dev/null
  sqlite3 "$work/depot/Data/Tovix.db" "INSERT INTO TX_Client(KHXM,KHDH,KHDZ) VALUES('张伟','13800000000','')"
  (cd "$work/depot" && QT_QPA_PLATFORM=xcb QT_IM_MODULE=fcitx exec "$build/app/tovix") >"$work/tovix.log" 2>&1 &
  tovix=$!

  local login main entry
  login=$(wait_window "用户登陆") || fail "no login window"
  xdotool windowfocus --sync "$login"
  xdotool type --delay 50 admin; xdotool key Tab; xdotool type --delay 50 admin; xdotool key Return
  sleep 0.5; xdotool key Return
  main=$(wait_window "Ver3.0") || fail "no main window after logging in"
  wait_for "! xdotool search --onlyvisible --name 用户登陆" 20 || fail "the login window stays"
  xdotool windowfocus --sync "$main"
  xdotool key alt+r; sleep 0.5; xdotool key p
  entry=$(wait_window "销售开票") || fail "no 销售开票 window"
  xdotool windowfocus --sync "$entry"
  sleep 0.5

  # 发往 has the focus; Tab goes to 收货人, Ctrl+Space switches to pinyin.
  xdotool key Tab; sleep 0.3
  xdotool key ctrl+space
  wait_for "[ \"\$(fcitx5-remote)\" = 2 ]" 5 || fail "pinyin did not switch on"
  # The customer list is one more visible window of the program.
  local windows
  windows=$(xdotool search --onlyvisible --pid "$tovix" | wc -l)
  xdotool type --delay 80 zhang; sleep 0.3; xdotool key space
  wait_for "[ \$(xdotool search --onlyvisible --pid $tovix | wc -l) -gt $windows ]" 10 \
    || fail "no customer list opened after 张"
  shot after-zhang
  xdotool type --delay 80 san; sleep 0.3; shot typing-san
  xdotool key space; sleep 0.5
  shot after-san
  xdotool key ctrl+space; sleep 0.3
  # 添加到列表 records the receiver beside 张伟.
  xdotool key alt+a
  local database=$work/depot/Data/Tovix.db names
  wait_for "[ \$(sqlite3 $database 'SELECT COUNT(*) FROM TX_Client') -gt 1 ]" 10 || fail "添加到列表 recorded no receiver"
  shot added
  names=$(sqlite3 "$database" "SELECT KHXM FROM TX_Client ORDER BY ID")
  grep -qx "张三" <<<"$names" || fail "TX_Client holds no 张三 after typing zhang san in pinyin; it holds: $(tr '\n' ' ' <<<"$names")"
  echo "pinyin typed into 收货人 with the customer list open: ok"
}

if [ -z "$inside" ]; then
  install_missing
  work=$(mktemp -d)
  export work HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
  export XDG_RUNTIME_DIR=$work/run
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  write_fcitx_profile
  status=0
  dbus-run-session -- "$0" --inside "$build" "$shots" || status=$?
  rm -rf "$work"
  exit $status
fi
trap 'kill $(jobs -p) 2>/dev/null; wait' EXIT
check_on_display
