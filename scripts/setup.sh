#!/usr/bin/env bash
# Installs the Debian packages the client needs to build, test and run.
# With --sanitizers, also what the sanitizer build needs.
# Quiet and idempotent: does nothing (and skips apt-get update) when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ca-certificates
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-svg-dev qt6-charts-dev qt6-multimedia-dev qt6-qpa-plugins libqt6opengl6-dev libxkbcommon-dev
  libbox2d-dev libsqlite3-dev libicu-dev libsimpleini-dev qtkeychain-qt6-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk kdegames-mahjongg-data-kf5 iso-flags-svg xvfb xauth x11-apps x11-utils xdotool imagemagick
)
# The sanitizer and fuzzing build (scripts/ci_sanitize.sh) also needs clang, its sanitizer and
# libFuzzer runtimes, and the symbolizer for readable reports.
if [ "${1:-}" = "--sanitizers" ]; then
  packages+=(clang libclang-rt-14-dev llvm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
