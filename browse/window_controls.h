// SPDX-License-Identifier: MIT
// The operations that browsing, search and selection need from the main
// window. The Qt window, the Windows window and the tests' fake implement it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "browse/colour.h"

namespace grinmark {

inline constexpr Colour LINK_BLUE{0, 0, 255};       // at rest
inline constexpr Colour LINK_MAGENTA{255, 0, 255};  // the category being browsed
inline constexpr Colour LINK_RED{255, 0, 0};        // category of the hit picked

// lstSmileys is shown; lstDescrs and lstCategories are hidden row stores that
// run parallel to it.
enum class ResultList { Smileys, Descrs, Categories };

class WindowControls {
public:
    virtual std::u16string linkTag(std::int16_t k) const = 0;
    virtual void setLinkColour(std::int16_t k, Colour colour) = 0;

    // Around each emptying and refilling of the result lists: a window may hold
    // the new rows back and show them all at once when the fill ends.
    virtual void beginListFill() {}
    virtual void endListFill() {}
    virtual void clearList(ResultList list) = 0;
    virtual void appendRow(ResultList list, std::u16string_view text) = 0;
    virtual std::int16_t rowCount(ResultList list) const = 0;
    virtual std::u16string rowText(ResultList list, std::int16_t row) const = 0;
    // The selected row of lstSmileys, or -1 when none is.
    virtual std::int16_t selectedRow() const = 0;

    virtual std::u16string searchText() const = 0;
    virtual bool searchDescrsTicked() const = 0;
    virtual bool matchCaseTicked() const = 0;

    virtual void setStatusText(std::u16string_view text) = 0;      // lblStatus
    virtual void setCountFoundText(std::u16string_view text) = 0;  // lblCountFound

protected:
    ~WindowControls() = default;
};

}  // namespace grinmark
