#!/usr/bin/env bash
# Installs a built tree into a scratch prefix (with a blank in its path), checks that the desktop
# finds the entry, the icon and the sounds there, then starts the program headless from the entry's
# Exec command and sees it find its sounds in the prefix and keep running until stopped.
# Usage: tools/install/install_check.sh [build folder]   (exit 77: skipped, the single-copy port is taken)
set -euo pipefail
build="$(realpath "${1:-build}")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/a prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "install"; }
entry="$prefix/share/applications/velmor.desktop"
for f in "$prefix/bin/velmor" "$entry" "$prefix/share/icons/hicolor/scalable/apps/velmor.svg"; do
  [ -e "$f" ] || fail "missing ${f#"$prefix"/}"
done
[ -x "$prefix/bin/velmor" ] || fail "bin/velmor is not executable"
ls "$prefix/share/velmor/sounds/"*.wav >/dev/null 2>&1 || fail "no sounds in share/velmor/sounds"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "desktop entry"; fi
grep -qx "Icon=velmor" "$entry" || fail "the entry names no icon velmor"

# The Exec command as a desktop runs it: quoted words, field codes dropped.
mapfile -t command < <(python3 - "$entry" <<'PY'
import shlex, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("Exec="):
        for word in shlex.split(line[5:].strip()):
            if not (len(word) == 2 and word[0] == "%"):
                print(word)
        break
PY
)
[ "${#command[@]}" -gt 0 ] || fail "no Exec line"
[ "${command[0]}" = "$prefix/bin/velmor" ] || fail "Exec runs ${command[0]}, not the installed program"

mkdir -p "$scratch/data"
set +e
VELMOR_DATA_DIR="$scratch/data" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="velmor.sound.info=true" \
  timeout 6 "${command[@]}" >"$scratch/out" 2>&1
rc=$?
set -e
if [ "$rc" -ne 124 ]; then
  # A copy already running elsewhere on this machine holds the single-copy port: nothing to learn.
  if [ "$rc" -eq 1 ] && python3 -c 'import socket,sys; s=socket.socket(); sys.exit(s.connect_ex(("127.0.0.1",4649)) != 0)'; then
    echo "SKIP: 127.0.0.1:4649 is taken by another copy"; exit 77
  fi
  cat "$scratch/out" >&2
  fail "the program ended by itself (status $rc)"
fi
grep -q "built-in sounds in \"$prefix/share/velmor/sounds\"" "$scratch/out" \
  || { cat "$scratch/out" >&2; fail "the program did not take its sounds from the prefix"; }
echo "installed into a scratch prefix; started from the desktop entry; sounds found in share/velmor/sounds"
