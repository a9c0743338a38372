#!/usr/bin/env bash
# Set-up, build, start the client.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh
exec ./build/src/app/velmor "$@"
