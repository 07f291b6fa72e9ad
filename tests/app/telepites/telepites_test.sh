#!/usr/bin/env bash
# The installation as a packager makes it: `cmake --install --strip` into a
# DESTDIR, the files where a desktop and man find them (the update's
# installer in libexec, not on PATH), the validators of the desktop entry,
# the metainfo and the manual page (where Debian has them), the terminal
# switches and refused arguments with no file written and no window, and the
# installed launcher, called by a relative path with a relative LONBRIX_HOME:
# a fresh installation's first start writes nothing but its running marker
# while it asks operator 1's password, its window carries the icon and the
# desktop entry's class (under Xvfb, where there is one), and a start in a
# program folder that has an operator copies the shipped tables there.
#
# telepites_test.sh <build folder>
set -euo pipefail
BUILD=$(cd "$1" && pwd)
T=$(mktemp -d)
PIDS=()
cleanup() {
  local p
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$T"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# varakozas <test> <file> <log>: waits for `test <test> <file>` while the
# program $PID runs (a minute at most); its output is shown when it fails.
varakozas() {
  local _
  for _ in $(seq 1 600); do
    test "$1" "$2" && return 0
    kill -0 "$PID" 2>/dev/null || { cat "$3"; fail "the program ended before $2"; }
    sleep 0.1
  done
  cat "$3"
  fail "no $2"
}
ID=hu.lonbrix.Lonbrix2025

DESTDIR="$T/dest" cmake --install "$BUILD" --prefix /opt/lbx --strip >"$T/install.log" || {
  cat "$T/install.log"; fail "cmake --install --strip"; }
P="$T/dest/opt/lbx"
for f in bin/Lonbrix2025 bin/lonbrix2025-start libexec/lonbrix/EXEnevez \
         share/applications/$ID.desktop share/icons/hicolor/scalable/apps/$ID.svg \
         share/icons/hicolor/48x48/apps/$ID.png share/icons/hicolor/256x256/apps/$ID.png \
         share/metainfo/$ID.metainfo.xml share/man/man1/lonbrix2025.1 \
         share/lonbrix/2025/JOGC2025.DTA; do
  [ -e "$P/$f" ] || fail "missing $f"
done
[ ! -e "$P/bin/EXEnevez" ] || fail "the update's installer is on PATH (bin/EXEnevez)"
[ -x "$P/bin/lonbrix2025-start" ] || fail "launcher not executable"
[ -x "$BUILD/bin/lonbrix2025-start" ] || fail "no launcher beside the built program (./run)"
[ ! -e "$P/share/lonbrix/2025/.generated" ] || fail "build marker installed"
if command -v readelf >/dev/null; then
  for f in bin/Lonbrix2025 libexec/lonbrix/EXEnevez; do
    readelf -S "$P/$f" >"$T/sections.txt"
    ! grep -q '\.debug_info' "$T/sections.txt" || fail "$f not stripped"
  done
fi
grep -qx 'Categories=Office;Finance;' "$P/share/applications/$ID.desktop" || fail "desktop categories"
grep -qx "StartupWMClass=$ID" "$P/share/applications/$ID.desktop" || fail "desktop StartupWMClass"
grep -q '<p xml:lang="hu">' "$P/share/metainfo/$ID.metainfo.xml" || fail "no Hungarian description"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$P/share/applications/$ID.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$P/share/metainfo/$ID.metainfo.xml" \
    >"$T/appstream.log" 2>&1 || { cat "$T/appstream.log"; fail "appstreamcli validate"; }
fi
if command -v groff >/dev/null; then
  groff -man -K utf8 -Tutf8 -ww -z "$P/share/man/man1/lonbrix2025.1" 2>"$T/man.log"
  [ ! -s "$T/man.log" ] || { cat "$T/man.log"; fail "the manual page has warnings"; }
  for s in OPTIONS "THE PROGRAM FOLDER" TELEPITES.TXT "THE DATA FOLDER"; do
    grep -q "^\.SH \"\?$s" "$P/share/man/man1/lonbrix2025.1" || fail "manual page lacks $s"
  done
fi

# --help and --version answer on the terminal, an argument the program does
# not know is refused with the usage and exit status 2; none of them opens a
# window (no display is there) or writes a file.
mkdir "$T/ures"
cd "$T/ures"
terminal() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$P/bin/Lonbrix2025" "$@"; }
terminal --help >"$T/help.txt"
grep -q -- --mesterjelszo "$T/help.txt" || fail "--help names no --mesterjelszo"
grep -q -- --version "$T/help.txt" || fail "--help names no --version"
terminal --version >"$T/version.txt"
grep -Eq '^Lonbrix [0-9]{2}\.[0-9]{2}\.[0-9]{4} verzió \([0-9]{4}\.[0-9]+\)$' "$T/version.txt" ||
  fail "--version: $(cat "$T/version.txt")"
for a in -h -v --foo; do
  kod=0
  terminal "$a" >"$T/ki.txt" 2>"$T/hiba.txt" || kod=$?
  [ "$kod" -eq 2 ] || fail "$a: exit status $kod"
  [ ! -s "$T/ki.txt" ] || fail "$a: standard output $(cat "$T/ki.txt")"
  grep -q "^Ismeretlen kapcsoló: $a\$" "$T/hiba.txt" || fail "$a: $(cat "$T/hiba.txt")"
  grep -q -- --mesterjelszo "$T/hiba.txt" || fail "$a: no usage"
done
[ -z "$(ls -A "$T/ures")" ] || fail "the terminal switches wrote: $(ls -A "$T/ures")"

# A display for the window checks: Xvfb where it is installed, else the
# program runs offscreen and only the files are checked.
PLATFORM=offscreen
if command -v Xvfb >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
  exec 3>"$T/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 >"$T/xvfb.log" 2>&1 &
  PIDS+=($!)
  exec 3>&-
  for _ in $(seq 1 100); do [ -s "$T/display" ] && break; sleep 0.1; done
  [ -s "$T/display" ] || { cat "$T/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n1 "$T/display")"
  PLATFORM=xcb
fi

# The first start of a fresh installation, by the launcher called by a
# relative path with a relative LONBRIX_HOME: the program folder is
# $T/home, and while operator 1's password is asked it holds the running
# marker only.
cd "$T"
LONBRIX_HOME=home QT_QPA_PLATFORM=$PLATFORM "dest/opt/lbx/bin/lonbrix2025-start" \
  >"$T/elso.log" 2>&1 &
PID=$!
PIDS+=($PID)
varakozas -e "$T/home/prfutlbx25.dta" "$T/elso.log"
sleep 1
[ "$(ls -A "$T/home")" = "prfutlbx25.dta" ] ||
  fail "the first start wrote before the password: $(ls -A "$T/home" | tr '\n' ' ')"
if [ "$PLATFORM" = xcb ]; then
  xwininfo -root -tree >"$T/ablakok.txt"
  grep -q "(\"Lonbrix2025\" \"$ID\")" "$T/ablakok.txt" ||
    { cat "$T/ablakok.txt"; fail "no window of class $ID"; }
  grep -q "Első indítás: a Kezelő 1. jelszava" "$T/ablakok.txt" || fail "no password question"
  for w in $(grep "(\"Lonbrix2025\" \"$ID\")" "$T/ablakok.txt" | awk '{print $1}'); do
    xprop -id "$w" -len 16 _NET_WM_ICON >"$T/ikon.txt"
    grep -q '_NET_WM_ICON(CARDINAL)' "$T/ikon.txt" || fail "window $w has no icon"
  done
fi
kill "$PID"
wait "$PID" 2>/dev/null || true

# A program folder whose data folder has an operator: the start copies the
# shipped tables from share/lonbrix/2025 into it before the login.
mkdir "$T/home2"
{ head -c 31 /dev/zero; printf '\001\000\000\000'; head -c 31 /dev/zero; printf '\001'; } \
  >"$T/home2/ULST.DTA"
LONBRIX_HOME="$T/home2" QT_QPA_PLATFORM=$PLATFORM "$P/bin/lonbrix2025-start" \
  >"$T/start.log" 2>&1 &
PID=$!
PIDS+=($PID)
varakozas -s "$T/home2/JOGC2025.DTA" "$T/start.log"
sleep 0.5
cmp "$T/home2/JOGC2025.DTA" "$P/share/lonbrix/2025/JOGC2025.DTA" || fail "copied table differs"
[ "$(cat "$T/home2/MUNKADIR.TXT")" = "$T/home2" ] || fail "MUNKADIR.TXT: $(cat "$T/home2/MUNKADIR.TXT")"
echo "installation ok (the program ran on $PLATFORM)"
