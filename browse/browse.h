// SPDX-License-Identifier: MIT
// What a category click, a search and a selection do to the main window.
#pragma once

#include <cstdint>
#include <string>

#include "catalog/catalog.h"
#include "window_controls.h"

namespace grinmark {

// The search box holds at most this many characters, the limit of Qt's and
// Windows' text boxes. Every key and description is far shorter, so a longer
// text could find nothing anyway.
inline constexpr int SEARCH_TEXT_LIMIT = 32767;

// Lists category k, marks its link magenta, empties both text lines.
void BrowseCategory(WindowControls& window, const Catalog& catalog, std::int16_t k);

// Lists every entry that holds the search text, turns all links blue and
// writes the count line.
void RunSearch(WindowControls& window, const Catalog& catalog);

// Shows the selected row's description; among search results marks the link of
// its category red.
void ShowSelectedEntry(WindowControls& window);

// "Найдено 5 смайликов", "Найден 21 смайлик", ...
std::u16string FoundCountText(int n);

}  // namespace grinmark
