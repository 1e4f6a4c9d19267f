#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Grinmark on a Debian machine and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build" --target grinmark
exec "$root/build/app/qt/grinmark"
