#!/bin/sh
# SPDX-License-Identifier: MIT
# Strips as Debian's own packages are stripped (dh_strip): symbols, and the
# compiler's .comment and .note sections.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
