#!/usr/bin/env bash
# Set-up, build, start the client.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: the client needs a display; none is set (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM)" >&2
  exit 1
fi
./scripts/setup.sh
./scripts/build.sh
exec ./build/src/app/velmor "$@"
