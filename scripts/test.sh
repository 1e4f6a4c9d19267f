#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Grinmark and runs every test headless: the Linux program's tests; the
# same suite again under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; a minute of fuzzing of the matcher and of
# browsing; the Debian package built, checked, installed and removed; then the
# Windows program's tests under Wine. Each step says how long it took.
#   GRINMARK_FUZZ_SECONDS=N   fuzz each target N seconds (60 unless told)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

step() {
  local name=$1 started=$SECONDS
  shift
  echo "== $name"
  "$@"
  echo "== $name: $((SECONDS - started)) s"
}

linux_suite() {
  cmake -S "$root" -B "$root/build" -G Ninja -DBUILD_TESTING=ON -DGRINMARK_BENCH=ON \
    -DGRINMARK_TOOLS=ON >/dev/null
  cmake --build "$root/build"
  ctest --test-dir "$root/build" --output-on-failure -j4
  soak_report "$root/build"
}

# The soak's seed and memory figures, which ctest keeps to itself on a pass.
soak_report() {
  grep -ho 'soak: [0-9]* actions, seed.*' "$1/Testing/Temporary/LastTest.log" || true
}

bash "$root/scripts/install-deps.sh" windows
bash "$root/scripts/check-format.sh"
step "Linux suite" linux_suite
step "Linux suite under sanitizers" bash "$root/scripts/test-sanitizers.sh"
soak_report "$root/build-asan"
step "fuzzing" bash "$root/scripts/fuzz.sh" "${GRINMARK_FUZZ_SECONDS:-60}"
# The .deb built, held to lintian, installed, started and removed again.
step "Debian package" bash -c 'bash "$1/scripts/package.sh" >/dev/null && bash "$1/scripts/try-package.sh"' _ "$root"
if [ -x "$root/scripts/test-windows.sh" ]; then
  step "Windows suite" bash "$root/scripts/test-windows.sh"
fi
