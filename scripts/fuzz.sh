#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# SECONDS (default 60), both at once, from its committed seeds
# (fuzz/<target>/corpus) with its dictionary (fuzz/<target>.dict). Inputs that
# reach new code are kept in build-fuzz/corpus/<target>, so a later run starts
# from them. A crash, a sanitizer report or a wrong answer leaves the input in
# build-fuzz/ and fails; replay it with build-fuzz/fuzz/fuzz_<target> FILE.
#   fuzz.sh [SECONDS] [TARGET...]      e.g. fuzz.sh 3600
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(text_compare browse)
build=$root/build-fuzz

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRINMARK_FUZZ=ON -DGRINMARK_TOOLS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  (cd "$build/artifacts/$t" &&
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -dict="$root/fuzz/$t.dict" -artifact_prefix="$build/artifacts/$t/" \
      "$build/corpus/$t" "$root/fuzz/$t/corpus" >"$build/fuzz_$t.log" 2>&1) &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if ! wait "${pids[$i]}"; then
    status=1
    echo "fuzz_$t FAILED:"
    tail -n 40 "$build/fuzz_$t.log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz_$t.log")
  cov=$(grep -o 'cov: [0-9]*' "$build/fuzz_$t.log" | tail -n 1 || true)
  echo "fuzz_$t: ${runs:-?} runs in ${seconds} s, ${cov:-cov: ?}, corpus $(ls "$build/corpus/$t" | wc -l) new inputs"
done
exit $status
