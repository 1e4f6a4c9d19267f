#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole Linux suite a second time, built into build-asan/ with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. The first
# report of any of them fails its test (-fno-sanitize-recover=all and
# halt_on_error). Nothing is suppressed: Qt, fontconfig and X report nothing in
# these tests today. Should a system library ever need it, its leak goes into
# a suppressions file named by LSAN_OPTIONS, one line each with a comment on why.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-asan
cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON -DGRINMARK_SANITIZE=ON \
  -DGRINMARK_TOOLS=OFF -DGRINMARK_BENCH=OFF >/dev/null
cmake --build "$build"
# No strict_string_checks: it holds strndup's source to a trailing NUL, which
# the call does not need, and so flags libxkbcommon-x11 (loading the keyboard
# map as the program opens its X connection in the screen-reader test), which
# hands strndup an X atom name of known length without one.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j4 "$@"
