// SPDX-License-Identifier: MIT
#include "twips.h"

namespace grinmark {
namespace {

constexpr int TWIPS_PER_INCH = 1440;

int ScreenCaps(int index)
{
    HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, index);
    ReleaseDC(nullptr, screen);
    return value > 0 ? value : 96;
}

}  // namespace

int ScreenDpiX()
{
    static const int dpi = ScreenCaps(LOGPIXELSX);
    return dpi;
}

int ScreenDpiY()
{
    static const int dpi = ScreenCaps(LOGPIXELSY);
    return dpi;
}

int TwipsToPixelsX(int twips) { return MulDiv(twips, ScreenDpiX(), TWIPS_PER_INCH); }
int TwipsToPixelsY(int twips) { return MulDiv(twips, ScreenDpiY(), TWIPS_PER_INCH); }

float PixelsToTwipsX(int pixels)
{
    return static_cast<float>(pixels) * TWIPS_PER_INCH / static_cast<float>(ScreenDpiX());
}

float PixelsToTwipsY(int pixels)
{
    return static_cast<float>(pixels) * TWIPS_PER_INCH / static_cast<float>(ScreenDpiY());
}

RECT TwipsRect(int left, int top, int width, int height)
{
    const int x = TwipsToPixelsX(left);
    const int y = TwipsToPixelsY(top);
    return RECT{x, y, x + TwipsToPixelsX(width), y + TwipsToPixelsY(height)};
}

}  // namespace grinmark
