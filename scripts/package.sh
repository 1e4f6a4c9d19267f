#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of Grinmark: a stripped Release build with
# Debian's hardening flags, packed by CPack, then checked by lintian (any
# error or warning fails). Prints the .deb's path.
# A different build directory can be given as the first argument.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
bash "$root/scripts/install-deps.sh" package

# The flags Debian builds its own packages with, all hardening on (relro,
# bindnow, fortify, stack protector, PIE).
flags() { (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DGRINMARK_BENCH=OFF -DGRINMARK_TOOLS=OFF \
  -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DCMAKE_STRIP="$root/packaging/debian/strip.sh" >/dev/null
cmake --build "$build" >&2
rm -f "$build"/grinmark_*.deb
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || (cd "$build" && cpack -G DEB)
deb=$(ls "$build"/grinmark_*.deb)

echo "lintian $deb" >&2
lintian --fail-on error,warning --display-info "$deb" >&2
echo "$deb"
