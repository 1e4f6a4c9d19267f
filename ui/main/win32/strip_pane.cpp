// SPDX-License-Identifier: MIT
#include "strip_pane.h"

#include <algorithm>
#include <cmath>

#include "ui/common/win32/resource_ids.h"
#include "ui/common/win32/twips.h"
#include "ui/main/main_form.h"

namespace grinmark {
namespace {

constexpr wchar_t STRIP_CLASS[] = L"GrinmarkStrip";
// imgLogo's place in the strip.
constexpr TwipsBox LOGO = FormRow(MAIN_FORM, "imgLogo").box;

int ToPixelX(float twips) { return static_cast<int>(std::lround(twips * ScreenDpiX() / 1440.0f)); }
int ToPixelY(float twips) { return static_cast<int>(std::lround(twips * ScreenDpiY() / 1440.0f)); }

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
    imgLogo_ =
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

StripPane::~StripPane()
{
    if (hwnd_ && IsWindow(hwnd_))
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    if (bitmapDc_) {
        SelectObject(bitmapDc_, oldBitmap_);
        DeleteDC(bitmapDc_);
        DeleteObject(bitmap_);
    }
    if (imgLogo_)
        DeleteObject(imgLogo_);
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
    if (!bitmapDc_) {
        RECT client;
        GetClientRect(hwnd_, &client);
        HDC dc = GetDC(hwnd_);
        bitmapDc_ = CreateCompatibleDC(dc);
        bitmap_ = CreateCompatibleBitmap(dc, client.right, client.bottom);
        ReleaseDC(hwnd_, dc);
        oldBitmap_ = SelectObject(bitmapDc_, bitmap_);
    }
    ++paintings_;
    PaintGradientStrip(*this);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

COLORREF StripPane::bitmapPixel(int x, int y) const
{
    return bitmapDc_ ? GetPixel(bitmapDc_, x, y) : CLR_INVALID;
}

float StripPane::clientWidthTwips() const
{
    RECT client;
    GetClientRect(window_, &client);
    return PixelsToTwipsX(client.right);
}

float StripPane::clientHeightTwips() const
{
    RECT client;
    GetClientRect(window_, &client);
    return PixelsToTwipsY(client.bottom);
}

void StripPane::fillRect(float x1, float y1, float x2, float y2, Colour colour)
{
    // Both corners belong to the rectangle; the next band covers the shared row.
    RECT r{ToPixelX(std::min(x1, x2)), ToPixelY(std::min(y1, y2)), ToPixelX(std::max(x1, x2)) + 1,
           ToPixelY(std::max(y1, y2)) + 1};
    BITMAP size;
    GetObjectW(bitmap_, sizeof size, &size);
    const RECT surface{0, 0, size.bmWidth, size.bmHeight};
    RECT clipped;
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
    if (imgLogo_) {
        BITMAP size;
        GetObjectW(imgLogo_, sizeof size, &size);
        HDC logoDc = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(logoDc, imgLogo_);
        TransparentBlt(dc, TwipsToPixelsX(LOGO.left), TwipsToPixelsY(LOGO.top), size.bmWidth,
                       size.bmHeight, logoDc, 0, 0, size.bmWidth, size.bmHeight, RGB(0, 0, 0));
        SelectObject(logoDc, old);
        DeleteDC(logoDc);
    }
    EndPaint(hwnd_, &ps);
}

}  // namespace grinmark
