// SPDX-License-Identifier: MIT
#include "browse.h"

#include "catalog/decimal_text.h"
#include "text_compare.h"

namespace grinmark {
namespace {

// Browsing and searching both scan the catalog by index and append each hit to parallel row
// stores, so a row number means the same entry in each store that was filled. Browsing leaves the
// Categories store empty, and the selection handler takes that emptiness as the sign to leave the
// link colours alone. Nothing is remembered here between calls: the window holds the rows, the
// selection and the colours that the next call reads or resets.
void ClearResultLists(WindowControls& window)
{
    window.clearList(ResultList::Smileys);
    window.clearList(ResultList::Descrs);
    window.clearList(ResultList::Categories);
}

// Brackets a refill of the result lists, so that the window shows the new rows
// in one go rather than redrawing its list for each row.
class ListFill {
public:
    explicit ListFill(WindowControls& window) : window_(window) { window_.beginListFill(); }
    ~ListFill() { end(); }
    ListFill(const ListFill&) = delete;
    ListFill& operator=(const ListFill&) = delete;

    // Safe to call twice: the functions below end the fill before writing the text lines, and the
    // destructor then does nothing. If an append throws, the destructor still closes the fill.
    void end()
    {
        if (open_)
            window_.endListFill();
        open_ = false;
    }

private:
    WindowControls& window_;
    bool open_ = true;
};

void SetAllLinksBlue(WindowControls& window)
{
    for (std::int16_t k = 0; k < CATEGORY_COUNT; ++k)
        window.setLinkColour(k, LINK_BLUE);
}

}  // namespace

void BrowseCategory(WindowControls& window, const Catalog& catalog, std::int16_t k)
{
    // A substring test, so the tag lists each category whose text contains it; an empty tag would
    // list every row with a non-empty category.
    const SoughtText tag(window.linkTag(k), Comparison::IgnoreCase);
    ListFill fill(window);
    ClearResultLists(window);
    SetAllLinksBlue(window);
    // Has to follow the reset to blue, which would wipe the mark.
    window.setLinkColour(k, LINK_MAGENTA);
    for (std::int16_t i = 0; i < catalog.size(); ++i) {
        if (tag.foundIn(catalog.arrCategories[i])) {
            window.appendRow(ResultList::Smileys, catalog.arrEmoticons[i]);
            window.appendRow(ResultList::Descrs, catalog.arrDescrs[i]);
        }
    }
    fill.end();
    window.setStatusText(u"");
    window.setCountFoundText(u"");
}

void RunSearch(WindowControls& window, const Catalog& catalog)
{
    const SoughtText sought(window.searchText(),
                            window.matchCaseTicked() ? Comparison::Exact : Comparison::IgnoreCase);
    ListFill fill(window);
    ClearResultLists(window);
    SetAllLinksBlue(window);
    const bool inDescrs = window.searchDescrsTicked();
    for (std::int16_t i = 0; i < catalog.size(); ++i) {
        const bool hit = sought.foundIn(catalog.arrEmoticons[i]) ||
            (inDescrs && sought.foundIn(catalog.arrDescrs[i]));
        if (hit) {
            window.appendRow(ResultList::Smileys, catalog.arrEmoticons[i]);
            window.appendRow(ResultList::Descrs, catalog.arrDescrs[i]);
            window.appendRow(ResultList::Categories, catalog.arrCategories[i]);
        }
    }
    fill.end();
    window.setCountFoundText(FoundCountText(window.rowCount(ResultList::Smileys)));
}

void ShowSelectedEntry(WindowControls& window)
{
    const std::int16_t r = window.selectedRow();
    // A list being emptied reports a selection change with no row selected.
    if (r < 0 || r >= window.rowCount(ResultList::Descrs))
        return;
    window.setStatusText(window.rowText(ResultList::Descrs, r));
    if (window.rowCount(ResultList::Categories) == 0)
        return;
    // Rows that carry categories came from a search. The reset removes the red left by the
    // previously selected hit.
    SetAllLinksBlue(window);
    if (r >= window.rowCount(ResultList::Categories))
        return;
    // A name that equals no known category leaves all the links blue.
    if (const auto k = CategoryIndexOf(window.rowText(ResultList::Categories, r)))
        window.setLinkColour(*k, LINK_RED);
}

std::u16string FoundCountText(int n)
{
    // Russian agrees the noun with the last digit, except that 11 to 14 (and
    // 111 to 114, ...) always take the genitive plural.
    const int lastDigit = n % 10;
    const int lastTwo = n % 100;
    std::u16string_view prefix = u"Найдено ";
    std::u16string_view suffix = u" смайликов";
    // For 111, lastDigit is 1 but lastTwo is 11, so the defaults stand: "Найдено 111 смайликов".
    // For 22 only the suffix changes: "Найдено 22 смайлика".
    if (lastTwo < 11 || lastTwo > 14) {
        if (lastDigit == 1) {
            prefix = u"Найден ";
            suffix = u" смайлик";
        } else if (lastDigit >= 2 && lastDigit <= 4) {
            suffix = u" смайлика";
        }
    }
    return std::u16string(prefix) + DecimalText(n) + std::u16string(suffix);
}

}  // namespace grinmark
