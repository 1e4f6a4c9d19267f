// SPDX-License-Identifier: MIT
#include "text_compare.h"

#include <algorithm>
#include <iterator>

namespace grinmark {
namespace {

struct CasePair {
    char16_t upper, lower;
};

constexpr CasePair CASE_PAIRS[] = {
#include "casefold_table.inc"
};

static_assert(std::is_sorted(std::begin(CASE_PAIRS), std::end(CASE_PAIRS),
                             [](CasePair a, CasePair b) { return a.upper < b.upper; }));

}  // namespace

char16_t FoldCase(char16_t c)
{
    // The catalog is ASCII and basic Cyrillic; answer those without a lookup.
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 0x20) : c;
    if (c >= 0x0410 && c <= 0x042F)
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0430 && c <= 0x045F)
        return c;
    const auto* it = std::lower_bound(std::begin(CASE_PAIRS), std::end(CASE_PAIRS), c,
                                      [](CasePair p, char16_t v) { return p.upper < v; });
    return (it != std::end(CASE_PAIRS) && it->upper == c) ? it->lower : c;
}

bool ContainsText(std::u16string_view text, std::u16string_view sought, Comparison comparison)
{
    if (text.empty())
        return false;
    if (comparison == Comparison::Exact)
        return text.find(sought) != std::u16string_view::npos;
    if (sought.size() > text.size())
        return false;
    // Equal, or one is the upper-case form of the other: two different capitals
    // that share a lower-case form (K and the Kelvin sign) stay different.
    const auto same = [](char16_t a, char16_t b) {
        return a == b || FoldCase(a) == b || FoldCase(b) == a;
    };
    return std::search(text.begin(), text.end(), sought.begin(), sought.end(), same) != text.end();
}

}  // namespace grinmark
