// SPDX-License-Identifier: MIT
// Labels: STATIC controls that keep their look (font, text colour, opaque or
// transparent background, link cursor, width fitted to the caption) so that the
// parent's WM_CTLCOLORSTATIC can colour them and a caption change can refit.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

namespace grinmark {

struct LabelLook {
    HFONT font = nullptr;
    std::optional<COLORREF> colour{};  // none: the system's button text colour
    bool transparent = false;          // the parent's background shows behind the letters
    bool link = false;                 // the link cursor; clicks reach the parent as STN_CLICKED
    bool fitCaption = false;           // one line, exactly as wide as the caption
    bool accessKey = false;            // "&" marks an access key rather than showing as itself
    // Stands on a picture, which no system colour changes: its own colour
    // stays as it is. Otherwise a dark button face gets a readable shade of it.
    bool onPicture = false;
};

// `box` is in pixels; with fitCaption only its left, top and height count.
HWND CreateLabel(HWND parent, int id, std::u16string_view caption, const LabelLook& look,
                 const RECT& box);
void SetLabelCaption(HWND label, std::u16string_view caption);
void SetLabelColour(HWND label, COLORREF colour);
// A new font for the label (the same look at another DPI), refitted to its
// caption; false when `label` is no label made here.
bool SetLabelFont(HWND label, HFONT font);
// The label's own colour, or none for a label of the system's colour or no label.
std::optional<COLORREF> LabelColour(HWND label);
// The colour its letters are painted in: its own colour, or on a dark button
// face the lighter shade of it that reads there; the system's text colour for
// a label without one.
COLORREF ShownLabelColour(HWND label);

// The parent's answer to WM_CTLCOLORSTATIC: sets the label's colours into `dc`
// and gives its background brush, or null when `control` is no label made here.
HBRUSH LabelColours(HWND control, HDC dc);

// After a change of the system's colours (WM_SYSCOLORCHANGE): repaints the
// window and its children, so that the labels take their shades anew.
void RecolourLabels(HWND window);

// The pointing-hand cursor over every link.
HCURSOR LinkCursor();

}  // namespace grinmark
