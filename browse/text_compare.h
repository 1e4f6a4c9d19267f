// SPDX-License-Identifier: MIT
// Substring tests, exact and case-insensitive.
#pragma once

#include <string_view>

namespace grinmark {

enum class Comparison { Exact, IgnoreCase };

// The lower-case form of an upper-case Latin or Cyrillic letter; every other
// code unit as it is.
char16_t FoldCase(char16_t c);

// Whether sought occurs anywhere in text. Ignoring case, a letter matches itself
// and its upper- or lower-case form. An empty sought text occurs in every
// non-empty text.
bool ContainsText(std::u16string_view text, std::u16string_view sought, Comparison comparison);

}  // namespace grinmark
