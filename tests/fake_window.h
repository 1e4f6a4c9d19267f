// SPDX-License-Identifier: MIT
// An in-memory stand-in for the main window's controls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "browse/window_controls.h"
#include "catalog/catalog.h"

namespace grinmark {

// Keeps the state of a window in plain public members, so browsing and search code can run against
// WindowControls with no real controls. A caller sets the search text, the ticks and the selected
// row directly, calls the code under test, then reads back lists, colours and text lines. List
// changes pass through one counter check, which compares fills begun with fills ended.
class FakeWindow final : public WindowControls {
public:
    std::array<std::u16string, CATEGORY_COUNT> tags;
    std::array<Colour, CATEGORY_COUNT> colours;
    std::vector<std::u16string> smileys, descrs, categories;
    std::int16_t selected = -1;
    std::u16string findText;
    bool searchDescrs = true;
    bool matchCase = false;
    std::u16string status, countFound;
    // Fills begun and ended, and list changes made outside one.
    int fillsBegun = 0, fillsEnded = 0, listChangesOutsideFill = 0;

    FakeWindow()
    {
        for (std::int16_t k = 0; k < CATEGORY_COUNT; ++k)
            tags[k] = CATEGORY_NAMES[k];
        colours.fill(LINK_BLUE);
    }

    std::vector<std::u16string>& list(ResultList l)
    {
        return l == ResultList::Smileys ? smileys : l == ResultList::Descrs ? descrs : categories;
    }
    const std::vector<std::u16string>& list(ResultList l) const
    {
        // The cast only reuses the mapping above; the result goes back as a const reference, so
        // nothing is changed.
        return const_cast<FakeWindow*>(this)->list(l);
    }

    std::u16string linkTag(std::int16_t k) const override { return tags.at(k); }
    void setLinkColour(std::int16_t k, Colour c) override { colours.at(k) = c; }
    void beginListFill() override { ++fillsBegun; }
    void endListFill() override { ++fillsEnded; }
    void clearList(ResultList l) override
    {
        noteListChange();
        list(l).clear();
        // A selection cannot outlive its rows, so emptying the visible list drops it to -1,
        // meaning none.
        if (l == ResultList::Smileys)
            selected = -1;
    }
    void appendRow(ResultList l, std::u16string_view text) override
    {
        noteListChange();
        list(l).emplace_back(text);
    }
    std::int16_t rowCount(ResultList l) const override
    {
        return static_cast<std::int16_t>(list(l).size());
    }
    // A row out of range, -1 included, throws std::out_of_range.
    std::u16string rowText(ResultList l, std::int16_t r) const override { return list(l).at(r); }
    std::int16_t selectedRow() const override { return selected; }
    std::u16string searchText() const override { return findText; }
    bool searchDescrsTicked() const override { return searchDescrs; }
    bool matchCaseTicked() const override { return matchCase; }
    void setStatusText(std::u16string_view t) override { status = t; }
    void setCountFoundText(std::u16string_view t) override { countFound = t; }

private:
    void noteListChange()
    {
        // Equal counts mean that no fill is open: after 2 begun and 2 ended a change is counted,
        // after 3 begun and 2 ended it is not.
        if (fillsBegun == fillsEnded)
            ++listChangesOutsideFill;
    }
};

}  // namespace grinmark
