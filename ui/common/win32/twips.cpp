// SPDX-License-Identifier: MIT
#include "twips.h"

namespace grinmark {
namespace {

// Converts between twips and pixels and finds the DPI to do it at. The functions without a dpi
// argument use the screen's horizontal and vertical values, each read once and kept while the
// program runs; the others take one value for both directions, such as WindowDpi gives. WindowDpi
// and SetWindowDpi both go to the root window, so a child control shares the DPI recorded for its
// top-level window.
constexpr int TWIPS_PER_INCH = 1440;
constexpr wchar_t DPI_PROPERTY[] = L"Grinmark.Dpi";

int ScreenCaps(int index)
{
    HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, index);
    ReleaseDC(nullptr, screen);
    // 96 stands in when the query gives nothing usable, so that PixelsToTwips never divides by a
    // zero from here.
    return value > 0 ? value : 96;
}

// Windows 10's per-window DPI, looked up at run time so that the program still
// starts on older systems, where every window has the system's DPI.
UINT DpiOfWindow(HWND window)
{
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    // 0 means no answer, either because user32 lacks the function or because there is no window;
    // WindowDpi then goes on to the screen's value.
    return getDpiForWindow && window ? getDpiForWindow(window) : 0;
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

int WindowDpi(HWND window)
{
    HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (top) {
        // GetPropW gives null for a property that was never set, so a recorded 0 counts as none.
        if (const auto set = reinterpret_cast<INT_PTR>(GetPropW(top, DPI_PROPERTY)))
            return static_cast<int>(set);
        if (const UINT dpi = DpiOfWindow(top))
            return static_cast<int>(dpi);
    }
    return ScreenDpiY();
}

void SetWindowDpi(HWND window, int dpi)
{
    SetPropW(GetAncestor(window, GA_ROOT), DPI_PROPERTY,
             reinterpret_cast<HANDLE>(static_cast<INT_PTR>(dpi)));
}

// MulDiv keeps a 64-bit product and rounds to the nearest: 100 twips at 96 dpi are 6.67 pixels, so
// 7.
int TwipsToPixels(int twips, int dpi) { return MulDiv(twips, dpi, TWIPS_PER_INCH); }
int TwipsToPixelsX(int twips) { return TwipsToPixels(twips, ScreenDpiX()); }
int TwipsToPixelsY(int twips) { return TwipsToPixels(twips, ScreenDpiY()); }

float PixelsToTwips(int pixels, int dpi)
{
    return static_cast<float>(pixels) * TWIPS_PER_INCH / static_cast<float>(dpi);
}

float PixelsToTwipsX(int pixels) { return PixelsToTwips(pixels, ScreenDpiX()); }
float PixelsToTwipsY(int pixels) { return PixelsToTwips(pixels, ScreenDpiY()); }

RECT TwipsRect(int left, int top, int width, int height, int dpi)
{
    const int x = TwipsToPixels(left, dpi);
    const int y = TwipsToPixels(top, dpi);
    // Size and position are rounded apart, so equal widths stay equal wherever they start. At 96
    // dpi, left 20 and width 20 give 1 to 2, although 40 twips alone would round to 3.
    return RECT{x, y, x + TwipsToPixels(width, dpi), y + TwipsToPixels(height, dpi)};
}

RECT TwipsRect(int left, int top, int width, int height)
{
    const int x = TwipsToPixelsX(left);
    const int y = TwipsToPixelsY(top);
    return RECT{x, y, x + TwipsToPixelsX(width), y + TwipsToPixelsY(height)};
}

int PixelsAt(int pixels96, int dpi) { return MulDiv(pixels96, dpi, 96); }

}  // namespace grinmark
