#!/usr/bin/env bash
# Configures (quick when nothing changed; picks up folders that gained a CMakeLists.txt), then
# builds in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel "$(nproc)"
