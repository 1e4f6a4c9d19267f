#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian package on this machine, checks what a user gets (menu
# entry, icon, manual page), starts the installed program under Xvfb until its
# window shows, and removes the package again, checking nothing is left.
#   try-package.sh [DEB]        (default: the one scripts/package.sh makes)
# Needs root, or sudo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-$(ls "$root"/build-deb/grinmark_*.deb)}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
id=com.example.Grinmark

echo "== dpkg -i $deb"
$sudo dpkg -i "$deb"
dpkg-query -W -f='${Package} ${Version} ${Status}\n' grinmark

echo "== what the package put in place"
desktop=/usr/share/applications/$id.desktop
test -x /usr/bin/grinmark
desktop-file-validate "$desktop"
grep -qx "Exec=grinmark" "$desktop"
grep -qx "Icon=$id" "$desktop"
icons=$(ls /usr/share/icons/hicolor/*/apps/$id.* 2>/dev/null)
[ -n "$icons" ] || { echo "no icon named $id in hicolor" >&2; exit 1; }
echo "$desktop"
echo "$icons"
man -w grinmark
appstreamcli validate --no-net --pedantic /usr/share/metainfo/$id.metainfo.xml

# The window's title is the program's own; xdotool waits until it maps.
start() {
  xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" bash -c '
    grinmark & pid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name "Duzevaro vodododuv") || {
      echo "the window never showed" >&2; kill $pid; exit 1; }
    xwininfo -id "$win" | grep -E "xwininfo|Width|Height|Map State"
    [ -z "${1:-}" ] || import -window root "$1"
    kill $pid; wait $pid 2>/dev/null || true' bash "${1:-}"
}
echo "== start it"
start "${GRINMARK_TRY_SHOT:-}"
echo "== start it where fontconfig has only DejaVu"
fonts=$(mktemp -d)
trap 'rm -rf "$fonts"' EXIT
printf '%s\n' '<?xml version="1.0"?>' '<fontconfig>' \
  '<dir>/usr/share/fonts/truetype/dejavu</dir>' "<cachedir>$fonts</cachedir>" '</fontconfig>' \
  >"$fonts/fonts.conf"
FONTCONFIG_FILE=$fonts/fonts.conf start

echo "== dpkg --purge grinmark"
$sudo dpkg --purge grinmark
left=$(ls -d /usr/bin/grinmark "$desktop" /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/*/apps/$id.* /usr/share/man/man1/grinmark.1.gz \
  /usr/share/doc/grinmark 2>/dev/null || true)
[ -z "$left" ] || { echo "left behind: $left" >&2; exit 1; }
! dpkg-query -W grinmark >/dev/null 2>&1 || dpkg-query -W -f='${Status}\n' grinmark
echo "removed, nothing left"
