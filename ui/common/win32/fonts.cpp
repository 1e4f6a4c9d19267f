// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <array>
#include <cwchar>
#include <map>

#include "twips.h"

namespace grinmark {
namespace {

// Hands out shared fonts from a cache keyed by DPI, bold and underline. DialogFontLike recognises
// a font by this face name and fetches its counterpart from the same cache, so callers must not
// delete what they get.
constexpr wchar_t FACE[] = L"MS Sans Serif";

}  // namespace

HFONT DialogFont(bool bold, bool underline, int dpi)
{
    static std::map<int, std::array<HFONT, 4>> fonts;
    // Slots run from 0 to 3: bold with underline is 1 * 2 + 1 = 3.
    HFONT& font = fonts[dpi][bold * 2 + underline];
    if (!font) {
        LOGFONTW lf{};
        // At 96 DPI 825 * 96 / 7200 = 11, giving -11; the minus sign asks for character height,
        // not cell height.
        lf.lfHeight = -MulDiv(825, dpi, 7200);  // 8.25 points
        lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        lf.lfUnderline = underline;
        lf.lfCharSet = RUSSIAN_CHARSET;
        wcscpy(lf.lfFaceName, FACE);
        font = CreateFontIndirectW(&lf);
    }
    return font;
}

HFONT DialogFont(bool bold, bool underline) { return DialogFont(bold, underline, ScreenDpiY()); }

HFONT DialogFontLike(HFONT font, int dpi)
{
    LOGFONTW lf{};
    if (!font || GetObjectW(font, sizeof lf, &lf) != sizeof lf || wcscmp(lf.lfFaceName, FACE) != 0)
        return nullptr;
    return DialogFont(lf.lfWeight >= FW_BOLD, lf.lfUnderline != 0, dpi);
}

}  // namespace grinmark
