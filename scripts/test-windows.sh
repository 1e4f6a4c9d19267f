#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows program and its tests with mingw-w64 and runs the tests
# under Wine, in a Wine prefix of the build tree's own (made on first use).
#   test-windows.sh [--screenshots] [BUILD_DIR]
# --screenshots makes docs/win-main.png, docs/win-about.png,
# docs/win-others.png, docs/win-focus-mark.png and docs/win-copy-menu.png
# instead of running the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
screenshots=no
if [ "${1:-}" = --screenshots ]; then
  screenshots=yes
  shift
fi
build=${1:-$root/build-windows}

bash "$root/scripts/install-deps.sh" windows
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j4

if [ "$screenshots" = yes ]; then
  shots=$(mktemp -d)
  trap 'rm -rf "$shots"' EXIT
  (cd "$shots" && "$root/cmake/wine-run.sh" "$build/wine-prefix" "$build/tests/win32/win_screenshots.exe")
  mkdir -p "$root/docs"
  for name in win-main win-about win-others win-focus-mark win-copy-menu; do
    /usr/bin/convert "$shots/$name.bmp" "$root/docs/$name.png"
    echo "docs/$name.png"
  done
else
  ctest --test-dir "$build" --output-on-failure -j4
fi
