// SPDX-License-Identifier: MIT
// `Pic`: the strip at the main window's left edge. PaintGradientStrip draws
// into a bitmap that the strip keeps; repaints only copy it, with the logo
// drawn over it, its black transparent.
#pragma once

#include <windows.h>

#include "ui/main/gradient_strip.h"

namespace grinmark {

class StripPane final : public StripSurface {
public:
    // `window` is the main window whose client area the gradient spans.
    StripPane(HWND window, int id, const RECT& box);
    ~StripPane();
    StripPane(const StripPane&) = delete;
    StripPane& operator=(const StripPane&) = delete;

    HWND hwnd() const { return hwnd_; }

    // Runs PaintGradientStrip into the kept bitmap and shows it.
    void paint();
    int paintings() const { return paintings_; }
    // A pixel of the kept bitmap (the gradient without the logo).
    COLORREF bitmapPixel(int x, int y) const;

    float clientWidthTwips() const override;
    float clientHeightTwips() const override;
    void fillRect(float x1, float y1, float x2, float y2, Colour colour) override;

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    void onPaint();

    HWND window_;
    HWND hwnd_ = nullptr;
    HDC bitmapDc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    HBITMAP imgLogo_ = nullptr;  // drawn over the kept bitmap, black transparent
    HBITMAP logo2x_ = nullptr;   // the same twice as large, for any other DPI than 96
    int paintings_ = 0;
};

}  // namespace grinmark
