#!/usr/bin/env bash
# The installation as a packager makes it: `cmake --install` into a DESTDIR,
# the files where a desktop finds them, the validators of the desktop entry
# and the metainfo (where Debian has them), --help and --version on the
# terminal with no file written, and the installed launcher starting the
# program in its program folder far enough to copy the shipped tables there.
#
# telepites_test.sh <build folder>
set -euo pipefail
BUILD=$(cd "$1" && pwd)
T=$(mktemp -d)
PID=""
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  rm -rf "$T"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$T/dest" cmake --install "$BUILD" --prefix /opt/lbx >"$T/install.log" || {
  cat "$T/install.log"; fail "cmake --install"; }
P="$T/dest/opt/lbx"
for f in bin/Lonbrix2025 bin/EXEnevez bin/lonbrix2025-start \
         share/applications/hu.lonbrix.Lonbrix2025.desktop \
         share/icons/hicolor/scalable/apps/hu.lonbrix.Lonbrix2025.svg \
         share/metainfo/hu.lonbrix.Lonbrix2025.metainfo.xml \
         share/lonbrix/2025/JOGC2025.DTA; do
  [ -e "$P/$f" ] || fail "missing $f"
done
[ -x "$P/bin/lonbrix2025-start" ] || fail "launcher not executable"
[ ! -e "$P/share/lonbrix/2025/.generated" ] || fail "build marker installed"
grep -qx 'Categories=Office;Finance;' "$P/share/applications/hu.lonbrix.Lonbrix2025.desktop" ||
  fail "desktop categories"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$P/share/applications/hu.lonbrix.Lonbrix2025.desktop" ||
    fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$P/share/metainfo/hu.lonbrix.Lonbrix2025.metainfo.xml" \
    >"$T/appstream.log" 2>&1 || { cat "$T/appstream.log"; fail "appstreamcli validate"; }
fi

# --help and --version answer on the terminal and write nothing.
mkdir "$T/ures"
cd "$T/ures"
QT_QPA_PLATFORM=offscreen "$P/bin/Lonbrix2025" --help >"$T/help.txt"
grep -q -- --mesterjelszo "$T/help.txt" || fail "--help names no --mesterjelszo"
grep -q -- --version "$T/help.txt" || fail "--help names no --version"
QT_QPA_PLATFORM=offscreen "$P/bin/Lonbrix2025" --version >"$T/version.txt"
grep -Eq '^Lonbrix [0-9]{2}\.[0-9]{2}\.[0-9]{4} verzió \([0-9]{4}\.[0-9]+\)$' "$T/version.txt" ||
  fail "--version: $(cat "$T/version.txt")"
[ -z "$(ls -A "$T/ures")" ] || fail "--help/--version wrote: $(ls -A "$T/ures")"

# The launcher starts the installed program in LONBRIX_HOME; its first start
# copies the shipped tables from share/lonbrix/2025 into the program folder.
cd "$T"
LONBRIX_HOME="$T/home" QT_QPA_PLATFORM=offscreen "$P/bin/lonbrix2025-start" \
  >"$T/start.log" 2>&1 &
PID=$!
for _ in $(seq 1 600); do
  [ -s "$T/home/JOGC2025.DTA" ] && break
  kill -0 "$PID" 2>/dev/null || { cat "$T/start.log"; fail "the program ended at its start"; }
  sleep 0.1
done
[ -s "$T/home/JOGC2025.DTA" ] || { cat "$T/start.log"; fail "no shipped tables in the program folder"; }
sleep 0.5
cmp "$T/home/JOGC2025.DTA" "$P/share/lonbrix/2025/JOGC2025.DTA" || fail "copied table differs"
echo "installation ok"
