#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows program, build-windows/Grinmark.exe, with mingw-w64.
# A different build directory can be given as the first argument.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-windows}
bash "$root/scripts/install-deps.sh" windows
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target Grinmark -j4
echo "$build/Grinmark.exe"
