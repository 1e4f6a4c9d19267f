#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ file differs from the house format (.clang-format). The
# generated case-folding table is left as its generator writes it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v -e '^browse/casefold_table.inc$')
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files as .clang-format has them"
