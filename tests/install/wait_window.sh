# wait_window TITLE: prints the id of the first visible window whose title
# holds TITLE, waiting up to a minute for it on a busy machine.
wait_window() {
  local i id
  for ((i = 0; i < 240; i++)); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  return 1
}
