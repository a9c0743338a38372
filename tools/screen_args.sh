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

# The scripted server of one run, in the background, with a fresh data folder whose mj.ini holds
# the given settings text. Its first output line is its port; the rest (the scripted game's
# events) stays in $data/events. Sets $data, $server_pid and $port; stop_server ends both.
server_pid=""
data=""
stop_server() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "$data" ] && rm -rf "$data"
  server_pid=""
  data=""
}
trap stop_server EXIT
# Usage: start_server SETTINGS_TEXT SERVER_ARGUMENTS...
start_server() {
  local settings="$1"
  shift
  data="$(mktemp -d)"
  printf '%b' "$settings" >"$data/mj.ini"
  python3 tools/screenshot_server.py "$@" >"$data/events" &
  server_pid=$!
  for _ in $(seq 50); do [ -s "$data/events" ] && break; sleep 0.1; done
  port="$(head -1 "$data/events")"
}
