// SPDX-License-Identifier: MIT
// Browsing, search and selection over the real catalog through the in-memory
// window, step by step against a plain model of what each step shows.
//
// Input: a stream of steps, each an opcode byte and its operands:
//   0 k        click category link k % 15
//   1 n units  type n UTF-16LE units into the search box (replacing it)
//   2 i o n m  search box := a slice of catalog entry i (key or description),
//              letters in the other case where mask m says
//   3 / 4      tick or untick "search descriptions" / "match case"
//   5          Find
//   6 r        select row r (mod rows + 2, minus 1: "none" and one past the end too)
//   7 units    append two units to the search box
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "browse/browse.h"
#include "reference_rules.h"
#include "tests/fake_window.h"
#include "tests/filled_catalog.h"

using namespace grinmark;

namespace {

const reference::CasePairs& Pairs()
{
    static const reference::CasePairs pairs;
    return pairs;
}

// What the window should show: the catalog rows listed, whether the hidden
// category list runs beside them (a search) or is empty (a category), the two
// text lines and the links.
struct Model {
    std::vector<int> rows;
    bool withCategories = false;
    std::u16string status, countFound;
    std::array<Colour, CATEGORY_COUNT> colours;

    Model() { colours.fill(LINK_BLUE); }

    GRINMARK_MODEL void browse(int k)
    {
        const Catalog& c = FilledCatalog();
        rows.clear();
        for (int i = 0; i < int(c.arrCategories.size()); ++i)
            if (c.arrCategories[i] == CATEGORY_NAMES[k])
                rows.push_back(i);
        withCategories = false;
        status.clear();
        countFound.clear();
        colours.fill(LINK_BLUE);
        colours[k] = LINK_MAGENTA;
    }

    GRINMARK_MODEL void search(const std::u16string& sought, bool inDescrs, bool matchCase)
    {
        const Catalog& c = FilledCatalog();
        rows.clear();
        for (int i = 0; i < int(c.arrEmoticons.size()); ++i)
            if (reference::Contains(c.arrEmoticons[i], sought, !matchCase, Pairs()) ||
                (inDescrs && reference::Contains(c.arrDescrs[i], sought, !matchCase, Pairs())))
                rows.push_back(i);
        withCategories = true;
        countFound = reference::CountLine(int(rows.size()));
        colours.fill(LINK_BLUE);
    }

    GRINMARK_MODEL void select(int r)
    {
        if (r < 0 || r >= int(rows.size()))
            return;
        const Catalog& c = FilledCatalog();
        status = c.arrDescrs[rows[r]];
        if (!withCategories)
            return;
        colours.fill(LINK_BLUE);
        for (int k = 0; k < CATEGORY_COUNT; ++k)
            if (CATEGORY_NAMES[k] == c.arrCategories[rows[r]]) {
                colours[k] = LINK_RED;
                break;
            }
    }

    GRINMARK_MODEL void check(const FakeWindow& w) const
    {
        const Catalog& c = FilledCatalog();
        if (w.smileys.size() != rows.size() || w.descrs.size() != rows.size())
            reference::Fail("row count", w.countFound, countFound);
        if (w.categories.size() != (withCategories ? rows.size() : 0))
            reference::Fail("hidden category rows");
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (w.smileys[j] != c.arrEmoticons[rows[j]])
                reference::Fail("emoticon row", w.smileys[j], c.arrEmoticons[rows[j]]);
            if (w.descrs[j] != c.arrDescrs[rows[j]])
                reference::Fail("description row", w.descrs[j], c.arrDescrs[rows[j]]);
            if (withCategories && w.categories[j] != c.arrCategories[rows[j]])
                reference::Fail("category row", w.categories[j], c.arrCategories[rows[j]]);
        }
        if (w.status != status)
            reference::Fail("description line", w.status, status);
        if (w.countFound != countFound)
            reference::Fail("count line", w.countFound, countFound);
        if (w.colours != colours)
            reference::Fail("link colours");
    }
};

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
    bool done() const { return p_ == end_; }
    std::uint8_t byte() { return p_ == end_ ? 0 : *p_++; }
    char16_t unit()
    {
        const std::uint8_t lo = byte();
        return char16_t(lo | byte() << 8);
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Catalog& catalog = FilledCatalog();
    FakeWindow w;
    Model model;
    Reader in(data, size);
    while (!in.done()) {
        switch (in.byte() % 8) {
        case 0: {
            const int k = in.byte() % CATEGORY_COUNT;
            BrowseCategory(w, catalog, std::int16_t(k));
            model.browse(k);
            break;
        }
        case 1: {
            w.findText.clear();
            for (int n = in.byte(); n > 0; --n)
                w.findText += in.unit();
            break;
        }
        case 2: {
            const int i = (in.byte() | in.byte() << 8) % CATALOG_SIZE;
            const std::u16string& from =
                in.byte() & 1 ? catalog.arrDescrs[i] : catalog.arrEmoticons[i];
            const std::size_t at = in.byte() % (from.size() + 1);
            w.findText = from.substr(at, in.byte() % 16);
            const std::uint8_t mask = in.byte();
            for (std::size_t j = 0; j < w.findText.size(); ++j)
                if (mask >> (j % 8) & 1)
                    w.findText[j] = Pairs().otherCase(w.findText[j]);
            break;
        }
        case 3:
            w.searchDescrs = !w.searchDescrs;
            break;
        case 4:
            w.matchCase = !w.matchCase;
            break;
        case 5:
            RunSearch(w, catalog);
            model.search(w.findText, w.searchDescrs, w.matchCase);
            break;
        case 6: {
            const int r = in.byte() % (int(w.smileys.size()) + 2) - 1;
            w.selected = std::int16_t(r);
            ShowSelectedEntry(w);
            model.select(r);
            break;
        }
        case 7:
            w.findText += in.unit();
            w.findText += in.unit();
            break;
        }
        model.check(w);
    }
    return 0;
}
