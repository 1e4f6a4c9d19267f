// SPDX-License-Identifier: MIT
#include "check.h"

// Hands the command line to RunCases and returns its result as the exit code.
int main(int argc, char** argv) { return grinmark::test::RunCases(argc, argv); }
