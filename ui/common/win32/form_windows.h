// SPDX-License-Identifier: MIT
// Windows controls made from the rows of a window's description
// (ui/common/form.h): each gets its row's place, font, caption and colour.
#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "ui/common/form.h"
#include "ui/common/win32/static_label.h"

namespace grinmark {

// A box in twips as a pixel rectangle at the screen's DPI.
RECT TwipsRect(const TwipsBox& box);
COLORREF ToColorRef(Colour colour);

// A label's or link's look from its row: font, colour, the link cursor, and a
// width fitted to the caption when the row gives none.
LabelLook LookOf(const FormControl& row);

// A row of a simple kind (label, link, text box, check box, button, list,
// hidden list) made under `parent`; element k of an array. Other kinds need
// the window's own classes and give null.
HWND CreateFormControl(const FormControl& row, HWND parent, int id, int k = 0);
HWND CreateFormControl(const FormControl& row, HWND parent, int id, int k,
                       std::u16string_view caption, const LabelLook& look);

// The window of element k of a row, or null.
using FormLookup = std::function<HWND(const FormControl& row, int k)>;

// Stacks the made controls as their rows' layers say, sibling by sibling.
void StackByLayer(std::span<const FormControl> rows, const FormLookup& windowOf);
// Every control by its tab index, focus stops or not.
std::vector<HWND> TabOrderOf(std::span<const FormControl> rows, const FormLookup& windowOf);

}  // namespace grinmark
