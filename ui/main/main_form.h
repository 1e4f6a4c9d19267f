// SPDX-License-Identifier: MIT
// The main window described once: its controls, its menu and its title, read
// by the Qt and the Windows frmMain and by both front ends' tests.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app_version.h"
#include "browse/window_controls.h"
#include "catalog/catalog.h"
#include "catalog/decimal_text.h"
#include "ui/common/form.h"

namespace grinmark {

inline constexpr auto MAIN_CONTROLS = [] {
    using enum FormKind;
    using enum FormFont;
    // Rows in creation order; after the layer come value, count and pitch
    // where a row needs them: chkSearchDescrs starts ticked, and the links are
    // a control array, one a row of 210 twips, each as wide as its caption.
    // Front to back in the client area: the strip, the hidden lists, the
    // bottom pane, the top pane, the count line, the emoticon list, the left
    // pane; in the top pane the text box lies over the end of its label.
    // name, kind, parent, {left, top, width, height}, caption, font, colour, tab, layer[, value...]
    // clang-format off
    return std::to_array<FormControl>({
        {"picLeftPane",     Pane,       "",              { 375,    0, 3225, 5145}, u"",                    Plain,     {},        6,  0},
        {"lblCategories",   Link,       "picLeftPane",   {  60,  720,    0,  195}, u"",                    Underline, LINK_BLUE, 11, 0,
         0, CATEGORY_COUNT, 210},
        {"lstSmileys",      List,       "",              {3600,  750, 2610, 2985}, u"",                    Plain,     {},        5,  1},
        {"lblCountFound",   Label,      "",              {3630, 3780, 2535,  285}, u"",                    Plain,     {},        27, 2},
        {"picTopPane",      Pane,       "",              {   0,    0, 6210,  735}, u"",                    Plain,     {},        7,  3},
        {"lblFind",         Label,      "picTopPane",    { 480,  120, 1125,  255}, u"&Найти:",             Plain,     {},        0,  0},
        {"txtFind",         TextBox,    "picTopPane",    {1080,   90, 4035,  285}, u"",                    Plain,     {},        1,  1},
        {"chkSearchDescrs", CheckBox,   "picTopPane",    {1110,  420, 1845,  255}, u"Искать в &описаниях", Plain,     {},        2,  0, 1},
        {"chkMatchCase",    CheckBox,   "picTopPane",    {3390,  420, 1845,  255}, u"&Учитывать регистр",  Plain,     {},        3,  0},
        {"cmdFind",         Button,     "picTopPane",    {5220,   60,  915,  315}, u"Найти",               Plain,     {},        4,  0},
        {"picPaneBottom",   Pane,       "",              {   0, 4140, 6210, 1005}, u"",                    Plain,     {},        8,  4},
        {"lblStatus",       Label,      "picPaneBottom", { 480,    0, 5625,  975}, u"",                    Plain,     {},        9,  0},
        {"lstDescrs",       HiddenList, "",              {3420, 1860, 1245,  450}, u"",                    Plain,     {},        10, 5},
        {"lstCategories",   HiddenList, "",              {3660, 2370, 1245,  450}, u"",                    Plain,     {},        26, 6},
        {"Pic",             Strip,      "",              {   0,    0,  375, 5145}, u"",                    Plain,     {},        28, 7},
        {"imgLogo",         Image,      "Pic",           {  30, 3240,  315, 1830}, u"",                    Plain,     {},        -1, 0},
    });
    // clang-format on
}();

// The title holds the version: MainWindowTitle().
inline constexpr FormWindow MAIN_FORM{"frmMain", u"", 6225, 5145, MAIN_CONTROLS};
static_assert(TabOrderIsDense(MAIN_FORM));

struct FormMenuItem {
    std::string_view name;
    std::u16string_view caption;
};

// The one menu, "?", and its items in order.
inline constexpr FormMenuItem MAIN_MENU{"mnuHelp", u"&?"};
inline constexpr std::array<FormMenuItem, 2> MAIN_MENU_ITEMS{{
    {"miOthers", u"&Другие Продукты"},
    {"miAbout", u"&О Программе"},
}};

inline constexpr std::u16string_view MAIN_TITLE_NAME = u"Duzevaro vodododuv";

// "Duzevaro vodododuv 10.0": the name and the program's major and minor version.
inline std::u16string MainWindowTitle()
{
    return std::u16string(MAIN_TITLE_NAME) + u" " + DecimalText(APP_VERSION_MAJOR) + u"." +
        DecimalText(APP_VERSION_MINOR);
}

}  // namespace grinmark
