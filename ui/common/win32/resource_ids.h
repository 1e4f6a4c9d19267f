// SPDX-License-Identifier: MIT
// Identifiers of the pictures that app/win32/images.rc builds into the program.
// Plain defines: the resource compiler reads this file too.
#pragma once

#define IDI_GRINMARK 1
#define IDC_LINK_CURSOR 2
#define IDB_LOGO 3
#define IDB_ABOUT 4
#define IDB_LOGO_2X 5
#define IDI_PROGRAM1 11
#define IDI_PROGRAM2 12
#define IDI_PROGRAM3 13
