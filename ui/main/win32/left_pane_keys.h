// SPDX-License-Identifier: MIT
// The category links from the keyboard. The left pane is one focus stop; while
// it holds the focus, Up, Down, Home and End move a focus mark over its links
// and Space browses the marked one, exactly as a click on it does. Whenever
// the pane gets the focus the mark stands on the link last browsed (by click
// or by Space), or on the first link before any.
#pragma once

#include <windows.h>

#include <span>

namespace grinmark {

// `links` are children of `pane`, top to bottom; their clicks reach the pane
// as STN_CLICKED, and Space sends the pane the same notification.
void AddLeftPaneKeys(HWND pane, std::span<const HWND> links);

// The index of the marked link, or -1 for a window without the keys.
int MarkedLink(HWND pane);
// Where the mark is drawn, in the pane's client coordinates, while the pane
// holds the focus: one pixel outside the marked link.
RECT MarkRect(HWND pane);

}  // namespace grinmark
