// SPDX-License-Identifier: MIT
// A window described once, as a table of its controls, for both front ends and
// their tests to read. Places are twips; standard C++ only.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "browse/colour.h"

namespace grinmark {

enum class FormKind {
    Pane,        // a borderless picture box that holds controls, a focus stop
    Strip,       // the main window's gradient picture box
    Image,       // a picture; with no width in its box, at its own size
    Label,       // text; a width of 0 fits the caption on one line
    Link,        // an underlined label that acts on a click
    TextBox,     // one line of input
    CheckBox,    // ticked at the start when `value` is 1
    Button,      // a push button; the window's default one
    List,        // a list box
    HiddenList,  // a list box never shown: a store of rows
    Line,        // a horizontal line `value` pixels thick from box.left to its right end
};

enum class FormFont { Plain, Bold, Underline, BoldUnderline };

struct TwipsBox {
    int left, top, width, height;
    friend constexpr bool operator==(TwipsBox, TwipsBox) = default;
};

struct FormControl {
    std::string_view name;  // the Qt objectName; the key both front ends find it by
    FormKind kind;
    std::string_view parent;  // empty: the window's client area
    TwipsBox box;
    std::u16string_view caption;
    FormFont font;
    std::optional<Colour> colour;  // none: the system's colour for the kind
    int tabIndex;                  // its place in the tab order; -1: none
    int layer;      // siblings stack by layer, the highest in front; ties in row order
    int value = 0;  // see FormKind
    int count = 1;  // a control array of `count` elements, each `pitch`
    int pitch = 0;  //   twips below the one before (tab index one more)

    constexpr bool bold() const
    {
        return font == FormFont::Bold || font == FormFont::BoldUnderline;
    }
    constexpr bool underline() const
    {
        return font == FormFont::Underline || font == FormFont::BoldUnderline;
    }
    // Element k of a control array (0 for a single control).
    constexpr TwipsBox boxOf(int k) const
    {
        return {box.left, box.top + pitch * k, box.width, box.height};
    }
};

struct FormWindow {
    std::string_view name;
    std::u16string_view caption;    // the title bar's text, when it is fixed
    int clientWidth, clientHeight;  // twips
    std::span<const FormControl> controls;
};

// The row of `name`; a name missing from the table does not compile in a
// constant expression and is a programming error at run time.
constexpr const FormControl& FormRow(const FormWindow& form, std::string_view name)
{
    for (const FormControl& row : form.controls)
        if (row.name == name)
            return row;
    throw "no such control";
}

// How many places the tab order has: one per control, each element of an
// array counted.
constexpr int TabSlots(const FormWindow& form)
{
    int slots = 0;
    for (const FormControl& row : form.controls)
        if (row.tabIndex >= 0)
            slots += row.count;
    return slots;
}

// Whether the tab indices run 0, 1, 2, ... without a gap or a double.
constexpr bool TabOrderIsDense(const FormWindow& form)
{
    const int slots = TabSlots(form);
    for (int i = 0; i < slots; ++i) {
        int holders = 0;
        for (const FormControl& row : form.controls)
            if (row.tabIndex >= 0 && i >= row.tabIndex && i < row.tabIndex + row.count)
                ++holders;
        if (holders != 1)
            return false;
    }
    return true;
}

// The rows from back to front: by layer, and in table order within a layer.
inline std::vector<const FormControl*> RowsBackToFront(std::span<const FormControl> rows)
{
    std::vector<const FormControl*> order;
    for (const FormControl& row : rows)
        order.push_back(&row);
    std::stable_sort(order.begin(), order.end(), [](const FormControl* a, const FormControl* b) {
        return a->layer < b->layer;
    });
    return order;
}

}  // namespace grinmark
