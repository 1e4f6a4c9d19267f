// SPDX-License-Identifier: MIT
#include "strip_pane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/common/win32/resource_ids.h"
#include "ui/common/win32/twips.h"
#include "ui/main/main_form.h"

namespace grinmark {
namespace {

// Draws the strip in two layers. paint() sizes a kept memory bitmap and hands the object to
// PaintGradientStrip, with fillRect as the way to put colour into that bitmap; onPaint copies the
// bitmap to the screen and lays the logo over it. The bitmap therefore holds no logo, and an
// ordinary repaint costs only a copy. paint() must run before fillRect can draw, as it creates the
// bitmap; until then the strip shows the button face colour.
constexpr wchar_t STRIP_CLASS[] = L"GrinmarkStrip";
// imgLogo's place in the strip.
constexpr TwipsBox LOGO = FormRow(MAIN_FORM, "imgLogo").box;

// An inch is 1440 twips, so a pixel is 15 twips at 96 DPI: 1000 twips round to 67 pixels there and
// come to 100 at 144 DPI.
int ToPixel(float twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0f)); }

// The lettering drawn twice as large, smoothed down to `box` and laid over the
// strip with its lightness as its coverage: white on black, it is its own mask.
void DrawLogoAt(HDC dc, HBITMAP logo, const RECT& box)
{
    BITMAP size;
    GetObjectW(logo, sizeof size, &size);
    const int width = box.right - box.left, height = box.bottom - box.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, so the loop below can run through the pixels as one
    // array, and each has a byte for its alpha.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP layer = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!layer)
        return;
    HDC layerDc = CreateCompatibleDC(dc);
    HDC logoDc = CreateCompatibleDC(dc);
    HGDIOBJ oldLayer = SelectObject(layerDc, layer);
    HGDIOBJ oldLogo = SelectObject(logoDc, logo);
    SetStretchBltMode(layerDc, HALFTONE);
    // HALFTONE mode requires the brush origin to be set again after it is chosen, or the brush can
    // be misaligned.
    SetBrushOrgEx(layerDc, 0, 0, nullptr);
    StretchBlt(layerDc, 0, 0, width, height, logoDc, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    // GDI may still be holding the stretch in its batch; it must be finished before the pixels are
    // read directly.
    GdiFlush();
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int i = 0; i < width * height; ++i) {
        const std::uint32_t c = pixels[i];
        // The brightest channel becomes the coverage. 0x00204080 has channels 0x80, 0x40 and 0x20,
        // so it turns into 0x80808080, white at about half strength; black turns into 0 and leaves
        // the band as it was.
        const std::uint32_t a = std::max({c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF});
        pixels[i] = a << 24 | a << 16 | a << 8 | a;  // white, premultiplied
    }
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, box.left, box.top, width, height, layerDc, 0, 0, width, height, blend);
    // The old objects go back first, since a bitmap cannot be deleted while a DC has it selected.
    SelectObject(logoDc, oldLogo);
    SelectObject(layerDc, oldLayer);
    DeleteDC(logoDc);
    DeleteDC(layerDc);
    DeleteObject(layer);
}

}  // namespace

StripPane::StripPane(HWND window, int id, const RECT& box) : window_(window)
{
    static const bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = STRIP_CLASS;
        return RegisterClassW(&wc) != 0;
    }();
    (void)registered;
    // A focus stop of its own that shows nothing while it holds the focus.
    hwnd_ = CreateWindowExW(
        0, STRIP_CLASS, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, box.left,
        box.top, box.right - box.left, box.bottom - box.top, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
    // Both bitmaps belong to this object until the destructor. Either is null if its resource
    // fails to load, which onPaint checks for.
    imgLogo_ =
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    logo2x_ =
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO_2X),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

StripPane::~StripPane()
{
    // The window can outlive this object. With the pointer cleared, its later messages go to
    // DefWindowProcW instead of a dead StripPane.
    if (hwnd_ && IsWindow(hwnd_))
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    if (bitmapDc_) {
        SelectObject(bitmapDc_, oldBitmap_);
        DeleteDC(bitmapDc_);
        DeleteObject(bitmap_);
    }
    if (imgLogo_)
        DeleteObject(imgLogo_);
    if (logo2x_)
        DeleteObject(logo2x_);
}

LRESULT CALLBACK StripPane::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(
            hwnd, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<StripPane*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self) {
        switch (message) {
        case WM_PAINT:
            self->onPaint();
            return 0;
        case WM_ERASEBKGND:
            // onPaint covers the whole client area, so erasing first would only add flicker.
            return TRUE;
        case WM_NCDESTROY:
            self->hwnd_ = nullptr;
            break;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void StripPane::paint()
{
    RECT client;
    GetClientRect(hwnd_, &client);
    // A new DPI gives the strip a new size: the kept bitmap follows.
    if (bitmapDc_) {
        BITMAP size;
        GetObjectW(bitmap_, sizeof size, &size);
        // The client rectangle starts at 0,0, so its right and bottom are the width and height.
        // The null DC set below makes the next block build a new pair.
        if (size.bmWidth != client.right || size.bmHeight != client.bottom) {
            SelectObject(bitmapDc_, oldBitmap_);
            DeleteDC(bitmapDc_);
            DeleteObject(bitmap_);
            bitmapDc_ = nullptr;
        }
    }
    if (!bitmapDc_) {
        HDC dc = GetDC(hwnd_);
        bitmapDc_ = CreateCompatibleDC(dc);
        // Made from the window's DC: a new memory DC holds a monochrome bitmap, and one compatible
        // with it would have no colours.
        bitmap_ = CreateCompatibleBitmap(dc, client.right, client.bottom);
        ReleaseDC(hwnd_, dc);
        oldBitmap_ = SelectObject(bitmapDc_, bitmap_);
    }
    ++paintings_;
    PaintGradientStrip(*this);
    // This only asks for a WM_PAINT; the new bands reach the screen when that is handled.
    InvalidateRect(hwnd_, nullptr, FALSE);
}

COLORREF StripPane::bitmapPixel(int x, int y) const
{
    // CLR_INVALID also comes back for a point outside the bitmap.
    return bitmapDc_ ? GetPixel(bitmapDc_, x, y) : CLR_INVALID;
}

float StripPane::clientWidthTwips() const
{
    // Measures the window given to the constructor, not the strip itself; clientHeightTwips does
    // the same.
    RECT client;
    GetClientRect(window_, &client);
    return PixelsToTwips(client.right, WindowDpi(window_));
}

float StripPane::clientHeightTwips() const
{
    RECT client;
    GetClientRect(window_, &client);
    return PixelsToTwips(client.bottom, WindowDpi(window_));
}

void StripPane::fillRect(float x1, float y1, float x2, float y2, Colour colour)
{
    // Both corners belong to the rectangle; the next band covers the shared row.
    const int dpi = WindowDpi(window_);
    // The corners may come in either order. FillRect leaves out the right and bottom edges, hence
    // the + 1: at 96 DPI a band from 0 to 150 twips fills rows 0 to 10, and one starting at 150
    // paints row 10 again.
    RECT r{ToPixel(std::min(x1, x2), dpi), ToPixel(std::min(y1, y2), dpi),
           ToPixel(std::max(x1, x2), dpi) + 1, ToPixel(std::max(y1, y2), dpi) + 1};
    BITMAP size;
    GetObjectW(bitmap_, sizeof size, &size);
    const RECT surface{0, 0, size.bmWidth, size.bmHeight};
    RECT clipped;
    // A band wholly outside the bitmap ends here, before a brush is made.
    if (!IntersectRect(&clipped, &r, &surface))
        return;
    HBRUSH brush = CreateSolidBrush(RGB(colour.red, colour.green, colour.blue));
    FillRect(bitmapDc_, &clipped, brush);
    DeleteObject(brush);
}

void StripPane::onPaint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT client;
    GetClientRect(hwnd_, &client);
    if (bitmapDc_)
        BitBlt(dc, 0, 0, client.right, client.bottom, bitmapDc_, 0, 0, SRCCOPY);
    else
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const int dpi = WindowDpi(hwnd_);
    // At 96 DPI the small logo is copied pixel for pixel. At other densities the double-size one
    // is scaled to its box, or, if it did not load, the small one is drawn at its own pixel size.
    if (dpi != 96 && logo2x_) {
        DrawLogoAt(dc, logo2x_, TwipsRect(LOGO.left, LOGO.top, LOGO.width, LOGO.height, dpi));
    } else if (imgLogo_) {
        BITMAP size;
        GetObjectW(imgLogo_, sizeof size, &size);
        HDC logoDc = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(logoDc, imgLogo_);
        // Pure black is left out of the copy, so the bands show around the lettering.
        TransparentBlt(dc, TwipsToPixelsX(LOGO.left), TwipsToPixelsY(LOGO.top), size.bmWidth,
                       size.bmHeight, logoDc, 0, 0, size.bmWidth, size.bmHeight, RGB(0, 0, 0));
        SelectObject(logoDc, old);
        DeleteDC(logoDc);
    }
    EndPaint(hwnd_, &ps);
}

}  // namespace grinmark
