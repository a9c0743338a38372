#!/usr/bin/env bash
# Configures once, then builds in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja >/dev/null
fi
cmake --build build --parallel "$(nproc)"
