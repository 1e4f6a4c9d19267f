#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Grinmark and runs every test headless: the Linux program's tests, then
# the Windows program's under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" windows
bash "$root/scripts/check-format.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DBUILD_TESTING=ON -DGRINMARK_BENCH=ON -DGRINMARK_TOOLS=ON >/dev/null
cmake --build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j4
if [ -x "$root/scripts/test-windows.sh" ]; then
  bash "$root/scripts/test-windows.sh"
fi
