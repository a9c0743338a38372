#!/usr/bin/env bash
# Runs the client under Xvfb against the scripted server, which pushes a stored game (a ron, then
# a tsumo and the game's end) into the record database; opens the game from the log browser,
# double-clicks its first round, lets it play and saves PNGs of the replay window at the deal, in
# the middle of the hand, at the win with its yaku and after it, back at its start (Home); then the
# second round to its end.
# Usage: tools/replay_screenshots.sh [output folder] [screen size]
#   (defaults: build/screenshots/replay, 1366x768; e.g. tools/replay_screenshots.sh /tmp/r 1920x1080)
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/screen_args.sh
screen_args build/screenshots/replay 1366x768 "$@"

# The largest table size that fits the screen's height: M (826x767) on a 768-line screen ... 7 L
# (1081x1000) on a 1080-line one, 8 S below.
height="${size#*x}"
size_id=3
[ "$height" -ge 768 ] && size_id=10
[ "$height" -ge 1000 ] && size_id=17
[ "$height" -ge 1080 ] && size_id=18
start_server "[SETTING]\\nLANGUAGE=0\\n[TABLE_REPLAY]\\nSIZE_ID=$size_id\\n" Taro tests/records/fixtures/four_player_wins.xml

VELMOR_DATA_DIR="$data" OUT="$out" PORT="$port" SIZE="$size" STEP="${STEP:-all}" \
  xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    shot() { [ -n "$1" ] && import -window "$1" "$OUT/$2-$SIZE.png" && echo "  $2-$SIZE.png"; }
    other_window() { for w in $(xdotool search --onlyvisible --name .); do [ "$w" != "$1" ] && echo "$w"; done | tail -1; }
    ./build/src/app/velmor --server "127.0.0.1:$PORT" 2>/dev/null &
    client=$!
    login=$(xdotool search --sync --onlyvisible --name "Velmor" | head -1)
    sleep 1
    . tools/sign_in.sh
    sign_in 20
    lobby=$(other_window "$login")
    # The game-record button, under the rule tree.
    # (the lower half of the lobby takes three quarters of any height above 732)
    eval "$(xdotool getwindowgeometry --shell "$lobby")"
    xdotool mousemove --window "$lobby" 247 $((468 + (HEIGHT - 732) * 3 / 4)) click 1
    sleep 2
    log=$(other_window "$lobby")
    # The log browser: the game in the list of all games, then its first round.
    xdotool mousemove --window "$log" 190 34 click --repeat 2 --delay 80 1
    sleep 1.5
    shot "$log" log
    xdotool mousemove --window "$log" 560 34 click --repeat 2 --delay 80 1
    sleep 1.5
    replay=$(xdotool search --onlyvisible --name . | while read -r w; do
      [ "$w" != "$log" ] && [ "$w" != "$lobby" ] && [ "$w" != "$login" ] && echo "$w"; done | tail -1)
    eval "$(xdotool getwindowgeometry --shell "$replay")"
    echo "replay window at $X,$Y, $WIDTH x $HEIGHT"
    shot "$replay" deal
    # The playback bar lies in the strip below the table: the window shows 830 x 816 design pixels
    # at HEIGHT / 816, centred across. bar_x: a button centre across the bar, in design pixels.
    bar() { xdotool mousemove --window "$replay" $(( (WIDTH * 816 - 830 * HEIGHT) / 1632 + $1 * HEIGHT / 816 )) \
      $(( 791 * HEIGHT / 816 )) click 1; }
    # The play button; the steps come every 200 ms.
    play() { bar 283; }
    play
    sleep 2.4
    shot "$replay" mid-hand
    sleep 2.2
    shot "$replay" ron
    sleep 3.5
    shot "$replay" ron-scores
    # Home: the round from its start again, the dora face in the dead wall.
    xdotool key --window "$replay" Home
    sleep 1
    shot "$replay" after-home
    # The next round, with the bar'"'"'s last button: the dealer wins by self-draw and the game ends.
    bar 391
    sleep 1.5
    play
    sleep 5
    shot "$replay" tsumo
    sleep 5
    shot "$replay" game-end
    import -window root "$OUT/screen-$SIZE.png" && echo "  screen-$SIZE.png"
    kill "$client" 2>/dev/null
    wait "$client" 2>/dev/null
    true
  '
echo "Screenshots in $out"
