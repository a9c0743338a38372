#!/usr/bin/env bash
# Runs the client's table tests under Xvfb and saves PNGs of the live table after a riichi, a ron,
# a tsumo, an exhaustive draw and an abortive draw, in Japanese and English, at the table size for
# the screen (the scripted server of the tests plays the hands).
# Usage: tools/table_view_shots.sh [output folder] [screen size]
#   (defaults: build/screenshots/table-view, 1366x768; e.g. tools/table_view_shots.sh /tmp/t 1920x1080)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots/table-view}"
size="${2:-1366x768}"
mkdir -p "$out"
VELMOR_TABLE_SHOTS="$(cd "$out" && pwd)" VELMOR_SCREEN_HEIGHT="${size#*x}" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 ${size}x24" ./build/tests/app/test_app --gtest_filter='TableScreens.*'
ls "$out"/table-*.png
