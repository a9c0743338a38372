#!/usr/bin/env bash
# Configures (quick when nothing changed; picks up folders that gained a CMakeLists.txt), then
# builds in parallel: CMAKE_BUILD_PARALLEL_LEVEL jobs when it is set, else one per processor.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
