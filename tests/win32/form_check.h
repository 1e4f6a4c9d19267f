// SPDX-License-Identifier: MIT
// The windows' tables as the tests compare them: twips as pixels at 96 dpi,
// 15 a pixel (every place is a whole number of pixels), colours as COLORREF.
#pragma once

#include <windows.h>

#include "driver.h"
#include "ui/common/form.h"

namespace grinmark::test {

inline Box Pixels(const TwipsBox& b)
{
    return {b.left / 15, b.top / 15, b.width / 15, b.height / 15};
}
inline SIZE ClientPixels(const FormWindow& form)
{
    return {form.clientWidth / 15, form.clientHeight / 15};
}
inline COLORREF Rgb(Colour c) { return RGB(c.red, c.green, c.blue); }

}  // namespace grinmark::test
