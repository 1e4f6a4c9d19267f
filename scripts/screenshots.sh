#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's pictures of the main window and the dialogs in a real X session
# (Xvfb with a small window manager), so they show the title bar too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" -DGRINMARK_TOOLS=ON >/dev/null
cmake --build "$build" --target screenshots
mkdir -p "$root/docs"
# Again on a screen of two device pixels a logical one: the main window and the
# About dialog at 2x, where the logo and the pictures must stay crisp.
twice=$(mktemp -d)
trap 'rm -rf "$twice"' EXIT
xvfb-run -a -s "-screen 0 1200x1000x24 -dpi 96" bash -c '
  openbox >/dev/null 2>&1 &
  sleep 1
  QT_QPA_PLATFORM=xcb "$0/tools/screenshots" "$1"
  QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb "$0/tools/screenshots" "$2"
  kill %1 2>/dev/null || true' "$build" "$root/docs" "$twice"
cp "$twice/main.png" "$root/docs/main-2x.png"
cp "$twice/about.png" "$root/docs/about-2x.png"
