#!/bin/sh
# SPDX-License-Identifier: MIT
# Stands in for xdg-open: records its working directory and arguments (NUL
# separated, count first) and where its standard streams lead next to itself,
# then waits for the test to release it, so a caller that waited for it to
# finish would be caught. It chatters on stdout and stderr as a real opener and
# browser may, before and after the wait.
here=$(dirname "$0")
streams=$(for fd in 0 1 2; do readlink "/proc/$$/fd/$fd"; done)
printf '%s\n' "$streams" > "$here/streams"
printf '%s\0' "$(pwd -P)" "$#" "$@" > "$here/request.part" && mv "$here/request.part" "$here/request"
echo "opener output: $*"
echo "opener error: no browser here" >&2
tries=0
while [ ! -e "$here/release" ] && [ "$tries" -lt 100 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
if [ -e "$here/release" ]; then outcome=released; else outcome=gave-up; fi
echo "opener output after the wait"
echo "opener error after the wait" >&2
echo "$outcome" > "$here/outcome.part" && mv "$here/outcome.part" "$here/outcome"
