// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <cwchar>

#include "twips.h"

namespace grinmark {

HFONT DialogFont(bool bold, bool underline)
{
    static HFONT fonts[2][2] = {};
    HFONT& font = fonts[bold][underline];
    if (!font) {
        LOGFONTW lf{};
        lf.lfHeight = -MulDiv(825, ScreenDpiY(), 7200);  // 8.25 points
        lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        lf.lfUnderline = underline;
        lf.lfCharSet = RUSSIAN_CHARSET;
        wcscpy(lf.lfFaceName, L"MS Sans Serif");
        font = CreateFontIndirectW(&lf);
    }
    return font;
}

}  // namespace grinmark
