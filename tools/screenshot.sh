#!/usr/bin/env bash
# Runs the client under Xvfb against a scripted server and saves PNGs of its windows, in Japanese
# and in English: the login window (empty and filled in), the attention and new-login dialogs, the
# settings window, the lobby after signing in, the statistics dialog and the charts.
# Usage: tools/screenshot.sh [output folder] [screen size]
#   (defaults: build/screenshots, 1280x900; e.g. tools/screenshot.sh /tmp/shots 1366x768)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/screen_args.sh
screen_args build/screenshots 1280x900 "$@"


capture_run() {
  local lang_name="$1" language_id="$2"
  start_server "[SETTING]\\nLANGUAGE=$language_id\\n" Taro

  VELMOR_DATA_DIR="$data" OUT="$out" LANG_NAME="$lang_name" PORT="$port" \
    xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
      shot() { [ -n "$1" ] && import -window "$1" "$OUT/$2-$LANG_NAME.png" && echo "  $2-$LANG_NAME.png"; }
      # The newest visible top-level window other than the given one.
      other_window() { for w in $(xdotool search --onlyvisible --name .); do [ "$w" != "$1" ] && echo "$w"; done | tail -1; }
      ./build/src/app/velmor --server "127.0.0.1:$PORT" 2>/dev/null &
      client=$!
      login=$(xdotool search --sync --onlyvisible --name "Velmor" | head -1)
      sleep 1
      shot "$login" login
      xdotool mousemove --window "$login" 300 150
      # connect with nothing typed: the attention dialog asks for the game id
      xdotool key Tab Tab space
      sleep 1
      shot "$(other_window "$login")" attention
      xdotool key Return
      sleep 0.5
      # the settings window, from the menu
      xdotool mousemove --window "$login" 30 12 click 1
      sleep 0.5
      xdotool mousemove --window "$login" 50 40 click 1
      sleep 1
      shot "$(other_window "$login")" settings
      xdotool key Escape
      sleep 0.5
      xdotool mousemove --window "$login" 300 150
      xdotool key shift+Tab shift+Tab
      xdotool type --delay 20 "12345"
      xdotool key Tab
      xdotool type --delay 20 "secret1"
      sleep 0.3
      shot "$login" login-filled
      # connect, then new login (the tab order after the password box)
      xdotool key Tab Tab space
      sleep 1
      dialog=$(other_window "$login")
      shot "$dialog" newlogin
      xdotool key Escape
      sleep 0.5
      xdotool key shift+Tab shift+Tab Return
      sleep 1.5
      lobby=$(other_window "$login")
      xdotool mousemove --window "$lobby" 300 300
      shot "$lobby" lobby
      # The scripted server answers the chat lines "stats" and "charts" with a statistics page
      # and the charts; the chat input sits just above the status bar.
      chat() {
        eval "$(xdotool getwindowgeometry --shell "$lobby")"
        xdotool mousemove --window "$lobby" 200 $((HEIGHT - 36)) click 1
        xdotool type --delay 20 "$1"
        xdotool key Return
        sleep 1.5
      }
      chat stats
      shot "$(other_window "$lobby")" statistics
      # The statistics stay open under the charts.
      chat charts
      shot "$(other_window "$lobby")" charts
      # The whole screen, to see that every window fits it.
      import -window root "$OUT/screen-$LANG_NAME.png" && echo "  screen-$LANG_NAME.png"
      kill "$client" 2>/dev/null
      wait "$client" 2>/dev/null
      true
    '
  stop_server
}

echo "Screenshots in $out:"
capture_run ja 0
capture_run en 1
