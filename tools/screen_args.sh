# Sourced by the screenshot scripts: reads their two arguments (output folder, screen size as
# WIDTHxHEIGHT) with the script's defaults, makes the folder and builds the client if needed.
# Usage: screen_args DEFAULT_FOLDER DEFAULT_SIZE "$@"   (sets $out and $size)
screen_args() {
  local default_out="$1" default_size="$2"
  shift 2
  out="$(realpath -m "${1:-$default_out}")"
  size="${2:-$default_size}"
  if ! [[ "$size" =~ ^[0-9]+x[0-9]+$ ]]; then
    echo "screen size must be WIDTHxHEIGHT, not $size" >&2
    exit 2
  fi
  mkdir -p "$out"
  [ -x build/src/app/velmor ] || ./scripts/build.sh
}
