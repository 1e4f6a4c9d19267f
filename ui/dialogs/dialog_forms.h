// SPDX-License-Identifier: MIT
// The About and the other-programs dialogs described once: their controls,
// read by the Qt and the Windows frmAbout and frmOthers and by both front
// ends' tests. Standard C++ only.
#pragma once

#include <array>
#include <string_view>

#include "browse/window_controls.h"
#include "ui/common/form.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/maker.h"

namespace grinmark {

// The light and the grey halves of the etched lines.
inline constexpr Colour LINE_WHITE{255, 255, 255};
inline constexpr Colour LINE_GREY{128, 128, 128};

// Every text of the About dialog stands on the photograph, in the links' blue.
inline constexpr auto ABOUT_CONTROLS = [] {
    using enum FormKind;
    using enum FormFont;
    // Rows in creation order, each in front of those before it (the links over
    // lblDescription's box). A line's value is its thickness in pixels; the
    // grey line in front of the wider white one reads as an etched groove.
    // name, kind, parent, {left, top, width, height}, caption, font, colour, tab, layer[, value...]
    // clang-format off
    return std::to_array<FormControl>({
        {"Image1",         Image,  "", { 120,  150,    0,    0}, u"",                 Plain,         {},           -1, 0},
        {"lblTitle",       Label,  "", { 810,  150, 4785,  300}, ABOUT_TITLE,         Bold,          LINK_BLUE,    -1, 0},
        {"lblVersion",     Label,  "", { 810,  420, 3885,  225}, ABOUT_VERSION_LABEL, Bold,          LINK_BLUE,    -1, 0},
        {"lblDescription", Label,  "", { 810,  690, 5325, 1050}, ABOUT_DESCRIPTION,   Bold,          LINK_BLUE,    -1, 0},
        {"lblWWW",         Link,   "", { 750, 1290,    0,  195}, MAKER_WEB_ADDRESS,   BoldUnderline, LINK_MAGENTA, -1, 0},
        {"lblEMail",       Link,   "", { 750, 1530, 1695,  225}, MAKER_EMAIL_ADDRESS, BoldUnderline, LINK_MAGENTA, -1, 0},
        {"Line1(0)",       Line,   "", { 105, 6000, 6105,    0}, u"",                 Plain,         LINE_WHITE,   -1, 0, 2},
        {"Line1(1)",       Line,   "", {  90, 6000, 6120,    0}, u"",                 Plain,         LINE_GREY,    -1, 0, 1},
        {"lblDisclaimer",  Label,  "", {  90, 6060, 4800,  855}, ABOUT_DISCLAIMER,    Bold,          LINK_BLUE,    -1, 0},
        {"cmdOK",          Button, "", {5280, 6120,  945,  465}, u"OK",               Plain,         {},           0,  0},
    });
    // clang-format on
}();

inline constexpr FormWindow ABOUT_FORM{"frmAbout", ABOUT_CAPTION, 6390, 7005, ABOUT_CONTROLS};

// The dark lines take the system's text colour.
inline constexpr auto OTHERS_CONTROLS = [] {
    using enum FormKind;
    using enum FormFont;
    // name, kind, parent, {left, top, width, height}, caption, font, colour, tab, layer[, value...]
    // clang-format off
    return std::to_array<FormControl>({
        {"imgProgram1", Image,  "", {  30,   30,    0,    0}, u"",                           Plain,     {},         -1, 0},
        {"Label1",      Label,  "", { 600,  150, 2865,  285}, OTHER_PROGRAMS[0].title,       Bold,      {},         -1, 0},
        {"Label2",      Label,  "", {  60,  600, 6105,  645}, OTHER_PROGRAMS[0].description, Plain,     {},         -1, 0},
        {"Line1",       Line,   "", {  60, 1260, 6090,    0}, u"",                           Plain,     LINE_WHITE, -1, 0, 2},
        {"Line2",       Line,   "", {  60, 1260, 6120,    0}, u"",                           Plain,     {},         -1, 0, 1},
        {"Image1",      Image,  "", {  30, 1380,    0,    0}, u"",                           Plain,     {},         -1, 0},
        {"Label3",      Label,  "", { 600, 1470, 2865,  285}, OTHER_PROGRAMS[1].title,       Bold,      {},         -1, 0},
        {"Label4",      Label,  "", {  60, 1920, 6105,  465}, OTHER_PROGRAMS[1].description, Plain,     {},         -1, 0},
        {"Line3",       Line,   "", {  60, 2400, 6120,    0}, u"",                           Plain,     LINE_WHITE, -1, 0, 2},
        {"Line4",       Line,   "", {  60, 2400, 6120,    0}, u"",                           Plain,     {},         -1, 0, 1},
        {"Image2",      Image,  "", {  30, 2490,    0,    0}, u"",                           Plain,     {},         -1, 0},
        {"Label5",      Label,  "", { 600, 2580, 2865,  285}, OTHER_PROGRAMS[2].title,       Bold,      {},         -1, 0},
        {"Label6",      Label,  "", {  30, 3000, 6135,  825}, OTHER_PROGRAMS[2].description, Plain,     {},         -1, 0},
        {"Line5",       Line,   "", {  60, 3810, 6060,    0}, u"",                           Plain,     LINE_WHITE, -1, 0, 2},
        {"Line6",       Line,   "", {  60, 3810, 6090,    0}, u"",                           Plain,     {},         -1, 0, 1},
        {"Label7",      Label,  "", {  60, 3930, 6105,  435}, OTHERS_DOWNLOAD,               Plain,     {},         -1, 0},
        {"lblWWW",      Link,   "", {1500, 4140,    0,  195}, MAKER_WEB_ADDRESS,             Underline, LINK_BLUE,  -1, 0},
        {"Label8",      Label,  "", {4920, 4470,    0,  195}, OTHERS_CLOSING,                Plain,     {},         -1, 0},
        {"lblEMail",    Link,   "", {5400, 4680,    0,  195}, MAKER_SIGNATURE,               Underline, LINK_BLUE,  -1, 0},
        {"Command1",    Button, "", {5250, 4950,  825,  435}, u"OK",                         Plain,     {},         0,  0},
    });
    // clang-format on
}();

inline constexpr FormWindow OTHERS_FORM{"frmOthers", OTHERS_CAPTION, 6210, 5415, OTHERS_CONTROLS};

// lblWWW stands on Label7's second line, right after "по адресу". Liberation
// Sans, the Qt front end's stand-in font, sets its lines 2 px (30 twips)
// closer than MS Sans Serif, so there the link stands this much higher.
inline constexpr int OTHERS_WWW_RISE_FOR_LIBERATION_SANS = 30;

inline constexpr auto OTHERS_CONTROLS_FOR_LIBERATION_SANS = [] {
    auto rows = OTHERS_CONTROLS;
    for (FormControl& row : rows)
        if (row.name == "lblWWW")
            row.box.top -= OTHERS_WWW_RISE_FOR_LIBERATION_SANS;
    return rows;
}();
inline constexpr FormWindow OTHERS_FORM_FOR_LIBERATION_SANS{"frmOthers", OTHERS_CAPTION, 6210, 5415,
                                                            OTHERS_CONTROLS_FOR_LIBERATION_SANS};

// What each dialog link opens, and its tool tip; the same in both dialogs.
struct DialogLink {
    std::string_view name;
    std::u16string_view target;
    std::u16string_view toolTip;
};
inline constexpr std::array<DialogLink, 2> DIALOG_LINKS{{
    {"lblWWW", MAKER_WEB_ADDRESS, WEB_LINK_TIP},
    {"lblEMail", MAIL_LINK, MAIL_LINK_TIP},
}};

constexpr const DialogLink& DialogLinkOf(std::string_view name)
{
    return name == DIALOG_LINKS[0].name ? DIALOG_LINKS[0] : DIALOG_LINKS[1];
}

}  // namespace grinmark
