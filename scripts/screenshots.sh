#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's pictures of the main window in a real X session
# (Xvfb with a small window manager), so they show the title bar too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" -DGRINMARK_TOOLS=ON >/dev/null
cmake --build "$build" --target screenshots
mkdir -p "$root/docs"
xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" bash -c '
  openbox >/dev/null 2>&1 &
  sleep 1
  QT_QPA_PLATFORM=xcb "$0/tools/screenshots" "$1"
  kill %1 2>/dev/null || true' "$build" "$root/docs"
