#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine:  wine-run.sh PREFIX PROGRAM [ARGS...]
# The prefix is created on first use (Russian locale, so the ANSI code page is
# 1251; Wine's bitmap fonts linked in, so "MS Sans Serif" has its Cyrillic
# face; unmanaged X11 windows, so closing a window does not wait for a window
# manager). Runs are serialised on the prefix: one Wine desktop has one
# foreground window. The program gets an Xvfb of its own.
# GRINMARK_WINE_DPI (default 96) is the screen's DPI, written into the prefix's
# registry (LogPixels) whenever the prefix was last set up for another.
# Nothing of Wine is left running afterwards.
set -uo pipefail
prefix=$1
shift
dpi=${GRINMARK_WINE_DPI:-96}

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9

xvfb_pid=
cleanup() {
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# Always a display of its own: the tests look at the foreground window and the
# focus, which a desktop in use would disturb.
displayfile=$(mktemp)
Xvfb -displayfd 8 -screen 0 1024x768x24 -dpi "$dpi" -nolisten tcp 8>"$displayfile" 9>&- >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$displayfile" ] && break
  sleep 0.05
done
display=$(head -n1 "$displayfile")
rm -f "$displayfile"
if [ -z "$display" ]; then
  echo "wine-run.sh: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=:$display

if [ ! -e "$prefix/.grinmark-ready" ]; then
  wineboot -i >/dev/null 2>&1 9>&-
  fonts=$prefix/drive_c/windows/Fonts
  mkdir -p "$fonts"
  for f in /usr/share/wine/fonts/*; do
    ln -sf "$f" "$fonts/"
  done
  reg=$(mktemp --suffix=.reg)
  printf '%s\r\n' 'REGEDIT4' '' \
    '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' '' \
    '[HKEY_CURRENT_USER\Software\Wine\WineDbg]' '"ShowCrashDialog"=dword:00000000' '' >"$reg"
  wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1
  rm -f "$reg"
  wineserver -w
  touch "$prefix/.grinmark-ready"
fi
if [ "$(cat "$prefix/.grinmark-dpi" 2>/dev/null)" != "$dpi" ]; then
  reg=$(mktemp --suffix=.reg)
  hex=$(printf '%08x' "$dpi")
  printf '%s\r\n' 'REGEDIT4' '' \
    '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=dword:$hex" '' \
    '[HKEY_CURRENT_CONFIG\Software\Fonts]' "\"LogPixels\"=dword:$hex" '' >"$reg"
  wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1
  rm -f "$reg"
  wineserver -w
  echo "$dpi" >"$prefix/.grinmark-dpi"
fi

wine "$@" 9>&-
exit $?
