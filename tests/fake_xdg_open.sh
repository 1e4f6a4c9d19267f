#!/bin/sh
# SPDX-License-Identifier: MIT
# Stands in for xdg-open: records its working directory and arguments (NUL
# separated, count first) next to itself, then waits for the test to release
# it, so a caller that waited for it to finish would be caught.
here=$(dirname "$0")
printf '%s\0' "$(pwd -P)" "$#" "$@" > "$here/request.part" && mv "$here/request.part" "$here/request"
tries=0
while [ ! -e "$here/release" ] && [ "$tries" -lt 100 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
if [ -e "$here/release" ]; then outcome=released; else outcome=gave-up; fi
echo "$outcome" > "$here/outcome.part" && mv "$here/outcome.part" "$here/outcome"
