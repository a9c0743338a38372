#!/usr/bin/env bash
# Runs the client's real-pointer table test under Xvfb: xdotool moves and clicks the pointer on
# the running table against the scripted server, and screenshots of the action buttons with a
# hovered call and of the countdown are saved for review.
# Usage: tools/table_clicks.sh [output folder]   (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/screenshots}")"
mkdir -p "$out"
[ -x build/tests/app/test_app ] || ./scripts/build.sh
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
VELMOR_DATA_DIR="$data" VELMOR_SHOTS="$out" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/app/test_app --gtest_filter='ClientMouseTest.*'
