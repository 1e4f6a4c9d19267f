// SPDX-License-Identifier: MIT
#include "text_compare.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// By halves, as the table is sorted by its capitals: the checks below stay
// within what every compiler evaluates at compile time.
constexpr bool IsCapital(char16_t c)
{
    return std::binary_search(std::begin(CASE_PAIRS), std::end(CASE_PAIRS), CasePair{c, 0},
                              [](CasePair a, CasePair b) { return a.upper < b.upper; });
}

// No lower-case form is itself a capital, so a text code unit folds to the
// sought one's form whenever the two match, and the search can compare folded
// forms throughout.
static_assert(std::none_of(std::begin(CASE_PAIRS), std::end(CASE_PAIRS),
                           [](CasePair p) { return IsCapital(p.lower); }));

// How many capitals fold to each code unit.
constexpr std::array<std::uint8_t, 0x10000> CapitalsFoldingTo()
{
    std::array<std::uint8_t, 0x10000> count{};
    for (CasePair p : CASE_PAIRS)
        ++count[p.lower];
    return count;
}
constexpr auto CAPITALS_FOLDING_TO = CapitalsFoldingTo();

constexpr bool SharesItsLowerCase(CasePair pair) { return CAPITALS_FOLDING_TO[pair.lower] > 1; }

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

// Whether sought, non-empty, occurs in text once each of text's code units is
// passed through fold and a place found is accepted. The same loop serves
// both comparisons, so matching case costs no more than ignoring it.
template <typename Fold, typename Accept>
bool Occurs(std::u16string_view text, std::u16string_view sought, Fold fold, Accept accept)
{
    const std::size_t m = sought.size();
    if (m > text.size())
        return false;
    const char16_t* const t = text.data();
    const char16_t* const s = sought.data();
    const std::size_t lastStart = text.size() - m;
    for (std::size_t i = 0; i <= lastStart; ++i) {
        if (fold(t[i]) != s[0])
            continue;
        std::size_t j = 1;
        while (j < m && fold(t[i + j]) == s[j])
            ++j;
        if (j == m && accept(t + i))
            return true;
    }
    return false;
}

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
    if (sought_.empty())
        return true;
    if (comparison_ == Comparison::Exact)
        return Occurs(
            text, sought_, [](char16_t c) { return c; }, [](const char16_t*) { return true; });
    return Occurs(text, folded_, FoldCase,
                  [this](const char16_t* at) { return capitalsAgree(at); });
}

}  // namespace grinmark
