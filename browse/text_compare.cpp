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

constexpr std::array<char16_t, 0x10000> FoldedCodeUnits()
{
    std::array<char16_t, 0x10000> folded{};
    for (std::size_t c = 0; c < folded.size(); ++c)
        folded[c] = static_cast<char16_t>(c);
    for (CasePair p : CASE_PAIRS)
        folded[p.upper] = p.lower;
    return folded;
}

constexpr bool IsCapital(char16_t c)
{
    return std::any_of(std::begin(CASE_PAIRS), std::end(CASE_PAIRS),
                       [c](CasePair p) { return p.upper == c; });
}

// No lower-case form is itself a capital, so a text code unit folds to the
// sought one's form whenever the two match, and the search can compare folded
// forms throughout.
static_assert(std::none_of(std::begin(CASE_PAIRS), std::end(CASE_PAIRS),
                           [](CasePair p) { return IsCapital(p.lower); }));

constexpr bool SharesItsLowerCase(CasePair pair)
{
    return std::count_if(std::begin(CASE_PAIRS), std::end(CASE_PAIRS),
                         [pair](CasePair p) { return p.lower == pair.lower; }) > 1;
}

// The capitals that share their lower-case form with another one, ascending.
constexpr auto SHARING_CAPITALS = [] {
    constexpr std::size_t count =
        std::count_if(std::begin(CASE_PAIRS), std::end(CASE_PAIRS), SharesItsLowerCase);
    std::array<char16_t, count> capitals{};
    std::size_t n = 0;
    for (CasePair p : CASE_PAIRS)
        if (SharesItsLowerCase(p))
            capitals[n++] = p.upper;
    return capitals;
}();

}  // namespace

constinit const std::array<char16_t, 0x10000> FOLDED_CODE_UNITS = FoldedCodeUnits();

SoughtText::SoughtText(std::u16string_view sought, Comparison comparison)
    : comparison_(comparison), sought_(sought)
{
    if (comparison_ == Comparison::Exact)
        return;
    folded_.reserve(sought_.size());
    for (std::size_t j = 0; j < sought_.size(); ++j) {
        folded_ += FoldCase(sought_[j]);
        if (std::binary_search(SHARING_CAPITALS.begin(), SHARING_CAPITALS.end(), sought_[j]))
            sharedCapitals_.push_back(j);
    }
}

bool SoughtText::capitalsAgree(const char16_t* at) const
{
    for (std::size_t j : sharedCapitals_)
        if (at[j] != sought_[j] && at[j] != folded_[j])
            return false;
    return true;
}

bool SoughtText::foundIn(std::u16string_view text) const
{
    if (text.empty())
        return false;
    if (comparison_ == Comparison::Exact)
        return text.find(sought_) != std::u16string_view::npos;
    const std::size_t m = folded_.size();
    if (m == 0)
        return true;
    if (m > text.size())
        return false;
    const char16_t* const t = text.data();
    const char16_t* const s = folded_.data();
    const char16_t first = s[0];
    const std::size_t lastStart = text.size() - m;
    for (std::size_t i = 0; i <= lastStart; ++i) {
        if (FoldCase(t[i]) != first)
            continue;
        std::size_t j = 1;
        while (j < m && FoldCase(t[i + j]) == s[j])
            ++j;
        if (j == m && capitalsAgree(t + i))
            return true;
    }
    return false;
}

}  // namespace grinmark
