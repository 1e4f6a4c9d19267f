// SPDX-License-Identifier: MIT
// Substring tests, exact and case-insensitive.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grinmark {

enum class Comparison { Exact, IgnoreCase };

// Every code unit's lower-case form, built from casefold_table.inc when the
// program is compiled: one load per code unit in the search loop. 128 KiB, of
// which a search touches the few lines of ASCII and Cyrillic; a two-level table
// of 6 KiB searched at half the speed.
extern const std::array<char16_t, 0x10000> FOLDED_CODE_UNITS;

// The lower-case form of an upper-case Latin or Cyrillic letter; every other
// code unit as it is.
inline char16_t FoldCase(char16_t c) { return FOLDED_CODE_UNITS[c]; }

// A sought text made ready once for a whole search, then tried against each
// entry. Ignoring case, a letter matches itself and its upper- or lower-case
// form; two different capitals that share a lower-case form (K and the Kelvin
// sign) stay different. An empty sought text occurs in every non-empty text.
class SoughtText {
public:
    SoughtText(std::u16string_view sought, Comparison comparison);

    bool foundIn(std::u16string_view text) const;

private:
    bool capitalsAgree(const char16_t* at) const;

    Comparison comparison_;
    std::u16string sought_;  // as typed
    std::u16string folded_;  // each code unit folded, when ignoring case
    // Where sought_ holds a capital whose lower-case form another capital
    // shares: there the text must hold that capital or its lower-case form.
    std::vector<std::size_t> sharedCapitals_;
};

// Whether sought occurs anywhere in text; one SoughtText for one test.
inline bool ContainsText(std::u16string_view text, std::u16string_view sought,
                         Comparison comparison)
{
    return SoughtText(sought, comparison).foundIn(text);
}

}  // namespace grinmark
