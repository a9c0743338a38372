#!/usr/bin/env bash
# Plays the scripted game of tools/screenshot_server.py with the real client under Xvfb: signs in,
# reserves table 12 in the lobby, and answers every prompt of the game with an xdotool click (pon,
# discards, riichi, ron, tsumo, nine terminals, next, leave). Saves PNGs of the table at a riichi, a
# ron, a tsumo, an exhaustive draw, an abortive draw and the game's end, in Japanese and English.
# Usage: tools/table_screenshots.sh [output folder] [screen size]
#   (defaults: build/screenshots/table, both 1366x768 and 1920x1080; e.g. tools/table_screenshots.sh /tmp/t 1920x1080)
# PACE (seconds after each move, default 0.05) slows the game down to watch it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/screen_args.sh
sizes="${2:-1366x768 1920x1080}"
screen_args build/screenshots/table "${sizes%% *}" "${1:-}"


play_run() {
  local lang_name="$1" language_id="$2" size="$3"
  start_server "[SETTING]\\nLANGUAGE=$language_id\\n" --pace "${PACE:-0.05}" Taro
  echo "$lang_name $size:"

  VELMOR_DATA_DIR="$data" OUT="$out" TAG="$lang_name-$size" PORT="$port" EVENTS="$data/events" \
    xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
      set -u
      fail() { echo "  $1" >&2; import -window root "$OUT/stalled-$TAG.png"; kill "$client" 2>/dev/null; exit 1; }
      shot() { import -window "$table" "$OUT/$1-$TAG.png" && echo "  $1-$TAG.png"; }
      ./build/src/app/velmor --server "127.0.0.1:$PORT" 2>/dev/null &
      client=$!
      login=$(xdotool search --sync --onlyvisible --name "Velmor" | head -1)
      sleep 1
      . tools/sign_in.sh
      sign_in 10
      lobby=$(for w in $(xdotool search --onlyvisible --name .); do [ "$w" != "$login" ] && echo "$w"; done | tail -1)
      # The first table taking players (No.12), then the reserve button under the lists (the
      # lower half of the lobby takes three quarters of any height above 732).
      eval "$(xdotool getwindowgeometry --shell "$lobby")"
      xdotool mousemove --window "$lobby" 480 50 click 1
      sleep 0.3
      xdotool mousemove --window "$lobby" 367 $((500 + (HEIGHT - 732) * 3 / 4)) click 1

      # The server prints one event a line after its port: read them in order.
      n=1
      event=""
      next_event() {
        local waited=0
        while :; do
          event=$(sed -n "$((n + 1))p" "$EVENTS")
          [ -n "$event" ] && { n=$((n + 1)); return 0; }
          sleep 0.05
          waited=$((waited + 1))
          [ "$waited" -gt 1200 ] && fail "no event after \"$(sed -n "${n}p" "$EVENTS")\""
        done
      }
      advanced() { [ -n "$(sed -n "$((n + 1))p" "$EVENTS")" ]; }
      table=""
      find_table() {
        # The table window: the tallest visible window once the first hand is dealt.
        [ -n "$table" ] && return
        table=$(for w in $(xdotool search --onlyvisible --name .); do
          eval "$(xdotool getwindowgeometry --shell "$w")"; echo "$HEIGHT $w"; done | sort -n | tail -1 | cut -d" " -f2)
        eval "$(xdotool getwindowgeometry --shell "$table")"
        TW=$WIDTH
        # The scale of the 830 x 768 table picture in the window, by the size presets.
        scale=$(awk -v w="$TW" "BEGIN { n = split(\"413:0.5 548:0.66 622:0.75 648:0.78 701:0.846354 746:0.899 766:0.924 813:0.98 826:1.0 860:1.038 890:1.0772 908:1.096 922:1.113 970:1.17 1022:1.2313253 1081:1.302 1105:1.34 1186:1.4335\", p, \" \"); s = w / 828; for (i = 1; i <= n; i++) { split(p[i], q, \":\"); if (q[1] == w) s = q[2] } print s }")
        echo "  table window ${TW}x$HEIGHT, scale $scale"
      }
      # Clicks a point of the table picture, again while the server waits for that answer (a button
      # shows only at the end of a presentation).
      click_table() {
        local x y
        x=$(awk -v v="$1" -v s="$scale" "BEGIN { printf \"%d\", v * s }")
        y=$(awk -v v="$2" -v s="$scale" "BEGIN { printf \"%d\", v * s }")
        for _ in $(seq 60); do
          xdotool mousemove --window "$table" "$x" "$y" click 1
          for _ in 1 2 3 4 5 6; do advanced && return 0; sleep 0.05; done
        done
        fail "no answer to \"$event\""
      }
      # An action button: 135 wide, 10 apart, centred on the 828 row, at y 608-644; after a riichi
      # the win button stands alone beside the drawn tile.
      button_x() {
        local wanted="$1"; shift
        local count=$# i=0 b
        [ "$count" -eq 1 ] && { [ "$riichi" = 1 ] && [ "$wanted" = 8 ] && echo $((13 * 53 + 31 + 32 - 135 + 67)) || echo $(((828 - 135) / 2 + 67)); return; }
        for b in "$@"; do [ "$b" = "$wanted" ] && break; i=$((i + 1)); done
        echo $((828 / 2 - (count * 135 + (count - 1) * 10) / 2 + i * 145 + 67))
      }
      riichi=0
      while next_event; do
        set -- $event
        case "$1 ${2:-}" in
          "WAIT button")
            find_table
            wanted=$3; shift 4
            click_table "$(button_x "$wanted" "$@")" 626
            [ "$wanted" = 7 ] && riichi=1
            [ "$wanted" = 11 ] && riichi=0
            ;;
          # Hand tiles are 41 apart from x 111, the drawn tile 8 further on; y 684-738.
          "WAIT tile") find_table; click_table $((111 + 41 * $3 + 20)) 711 ;;
          "WAIT drawn") find_table; click_table $((111 + 41 * $3 + 8 + 20)) 711 ;;
          "WAIT final")
            # "next" (its presentation is over) brings the final ranking, then leave and rematch.
            xdotool mousemove --window "$table" $(awk -v s="$scale" "BEGIN { printf \"%d %d\", 413 * s, 626 * s }") click 1
            sleep 1.2
            shot end
            click_table "$(button_x 12 15 12)" 626
            ;;
          "SCENE riichi") sleep 0.8; shot riichi ;;
          "SCENE ron") sleep 4.5; shot ron ;;
          "SCENE tsumo") sleep 6.2; shot tsumo ;;
          "SCENE draw") sleep 2.5; shot draw ;;
          "SCENE abortive") sleep 1.5; shot abortive ;;
          "SCENE ron-other") sleep 4.5; shot ron-other ;;
          "END ") break ;;
        esac
      done
      kill "$client" 2>/dev/null
      wait "$client" 2>/dev/null
      true
    '
  stop_server
}

echo "Screenshots in $out:"
for size in $sizes; do
  play_run ja 0 "$size"
  play_run en 1 "$size"
done
