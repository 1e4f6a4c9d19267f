// SPDX-License-Identifier: MIT
// The links' colours on the system's button face: exactly blue, magenta and
// red on a light one; on a dark one lighter shades of the same hues that read
// at 4.5:1 or better, taken anew when the system's colours change.
#include <optional>

#include "main_window_fixture.h"
#include "ui/common/link_palette.h"
#include "ui/common/win32/static_label.h"
#include "ui/dialogs/win32/frmAbout.h"
#include "ui/dialogs/win32/frmOthers.h"

using namespace grinmark;
using namespace grinmark::test;

namespace {

// Checks the colour that links really show against the button face, on light and dark faces, in
// the main window and in both dialogs. ButtonFace changes the system colours for a scope, and
// CheckShown then compares a link's pixels and its reported shown colour with the expected one.
// The expected shade comes from LinkColourOn, the palette function, so these cases test that the
// windows apply it; CheckReadable tests the contrast of the shade separately.
constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF MAGENTA = RGB(255, 0, 255);
constexpr COLORREF RED = RGB(255, 0, 0);

Colour ColourOf(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }
COLORREF Ref(Colour c) { return RGB(c.red, c.green, c.blue); }

// The button face set for the guard's lifetime, with a text colour to match;
// the system's own colours come back afterwards, whatever the case did.
class ButtonFace {
public:
    explicit ButtonFace(COLORREF face)
    {
        // The text colour follows the face, so that text stays legible on both kinds of face.
        const COLORREF text = IsDarkPane(ColourOf(face)) ? RGB(255, 255, 255) : RGB(0, 0, 0);
        const COLORREF values[] = {face, text};
        // This changes the colours of the whole desktop session, not just of this process; Settle
        // then lets the windows here take in the change.
        SetSysColors(2, ELEMENTS, values);
        Settle();
    }
    ~ButtonFace()
    {
        SetSysColors(2, ELEMENTS, saved_);
        Settle();
    }
    ButtonFace(const ButtonFace&) = delete;
    ButtonFace& operator=(const ButtonFace&) = delete;

private:
    static constexpr INT ELEMENTS[] = {COLOR_BTNFACE, COLOR_BTNTEXT};
    // Member initialisers run before the constructor's body, so this holds the colours from before
    // the change.
    const COLORREF saved_[2] = {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT)};
};

// The link shows `expected` and not its own colour unless that is expected.
void CheckShown(HWND link, COLORREF own, COLORREF expected)
{
    CHECK(ShowsColour(link, expected));
    // When a shade is expected, no pixel of the link's own colour may be left, which would show a
    // partly repainted link.
    if (expected != own)
        CHECK(!ShowsColour(link, own));
    CHECK_EQ(ShownLabelColour(link), expected);
}

void CheckReadable(COLORREF shown, COLORREF face)
{
    const double contrast = Contrast(ColourOf(shown), ColourOf(face));
    CONTEXT("contrast " + std::to_string(contrast));
    // A ratio of 4.5:1 is the usual minimum for normal-sized text.
    CHECK(contrast >= 4.5);
}

// Needs both texts, as one key can be a hit in several categories; -1 when there is no such row.
int RowOf(const MainWindowFixture& f, std::u16string_view key, std::u16string_view category)
{
    for (std::int16_t r = 0; r < f.window.rowCount(ResultList::Smileys); ++r)
        if (f.window.rowText(ResultList::Smileys, r) == key &&
            f.window.rowText(ResultList::Categories, r) == category)
            return r;
    return -1;
}

}  // namespace

TEST_CASE(links_are_exact_on_a_light_face_and_readable_shades_on_a_dark_one)
{
    struct Row {
        const char* name;
        std::optional<COLORREF> face;  // none: as the system has it
        bool dark;
    };
    const Row rows[] = {
        {"as installed", std::nullopt, false}, {"classic grey", RGB(192, 192, 192), false},
        {"dark grey", RGB(53, 53, 53), true},  {"dim grey", RGB(105, 105, 105), true},
        {"black", RGB(0, 0, 0), true},
    };
    for (const Row& row : rows) {
        CONTEXT(row.name);
        // Declared before the fixture, so the window is created on the new face and is gone before
        // the old colours come back. It stays empty for the row that uses the installed colours.
        std::optional<ButtonFace> face;
        if (row.face)
            face.emplace(*row.face);
        MainWindowFixture f;
        const COLORREF pane = GetSysColor(COLOR_BTNFACE);
        // The point must lie on bare pane; it confirms that the pane is painted in the face colour
        // before any link is judged.
        CHECK_EQ(ScreenPixel(f.c.picLeftPane, POINT{150, 100}), pane);
        const auto expect = [&](COLORREF own) {
            return row.dark ? Ref(LinkColourOn(ColourOf(own), ColourOf(pane))) : own;
        };

        // At rest, browsed (magenta), and the category of a hit picked (red).
        CheckShown(f.link(0), BLUE, expect(BLUE));
        Click(f.link(3));
        CheckShown(f.link(3), MAGENTA, expect(MAGENTA));
        // The label still holds plain magenta on a dark face: the shade is applied only to what is
        // shown, and the held colour goes on telling the link's state.
        CHECK_EQ(LabelColour(f.link(3)).value_or(CLR_INVALID), MAGENTA);
        f.search(u":-)");
        const int pope = RowOf(f, u"+-:-)", u"С дополнительными символами");
        REQUIRE(pope >= 0);
        f.clickRow(pope);
        CheckShown(f.link(5), RED, expect(RED));
        CHECK_EQ(LabelColour(f.link(5)).value_or(CLR_INVALID), RED);
        if (row.dark) {
            for (COLORREF own : {BLUE, MAGENTA, RED})
                CheckReadable(expect(own), pane);
        } else {
            CHECK_EQ(expect(BLUE), RGB(0, 0, 255));
            CHECK_EQ(expect(MAGENTA), RGB(255, 0, 255));
            CHECK_EQ(expect(RED), RGB(255, 0, 0));
        }
    }
}

TEST_CASE(links_take_their_shades_anew_when_the_system_colours_change)
{
    MainWindowFixture f;
    // The window exists before the colours change here, unlike in the case above, so it has to
    // follow the change while open.
    CheckShown(f.link(0), BLUE, BLUE);
    const COLORREF dark = RGB(30, 30, 30);
    const COLORREF shade = Ref(LinkColourOn(LINK_BLUE, ColourOf(dark)));
    {
        ButtonFace face(dark);
        // Repainting may lag behind the change, so this waits up to two seconds for the shade to
        // appear.
        CHECK(WaitFor([&] { return ShowsColour(f.link(0), shade); }, 2000));
        CheckShown(f.link(0), BLUE, shade);
        CheckShown(f.link(14), BLUE, shade);
    }
    // The guard's scope has ended, so the links must find their way back to plain blue as well.
    CHECK(WaitFor([&] { return ShowsColour(f.link(0), BLUE); }, 2000));
    CheckShown(f.link(0), BLUE, BLUE);
}

TEST_CASE(dialog_links_on_the_face_take_shades_those_on_the_photograph_keep_theirs)
{
    const COLORREF dark = RGB(53, 53, 53);
    ButtonFace face(dark);
    MainWindowFixture f;
    SendMessageW(f.hwnd(), WM_COMMAND, frmMain::ID_MIOTHERS, 0);
    SendMessageW(f.hwnd(), WM_COMMAND, frmMain::ID_MIABOUT, 0);
    // Both dialogs are open at once, so each has to be brought to the front before its links are
    // looked at.
    REQUIRE(WaitFor([&] { return f.window.dialogs().others() && f.window.dialogs().about(); }));
    Settle();
    const COLORREF shade = Ref(LinkColourOn(LINK_BLUE, ColourOf(dark)));
    for (int id : {frmOthers::ID_LBLWWW, frmOthers::ID_LBLEMAIL}) {
        CONTEXT("others " + std::to_string(id));
        HWND link = GetDlgItem(f.window.dialogs().others(), id);
        REQUIRE(link);
        // The colour check reads the screen, where the other dialog could cover the link.
        SetForegroundWindow(f.window.dialogs().others());
        Settle();
        CheckShown(link, BLUE, shade);
        CheckReadable(shade, dark);
    }
    for (int id : {frmAbout::ID_LBLWWW, frmAbout::ID_LBLEMAIL}) {
        CONTEXT("about " + std::to_string(id));
        HWND link = GetDlgItem(f.window.dialogs().about(), id);
        REQUIRE(link);
        SetForegroundWindow(f.window.dialogs().about());
        Settle();
        // Own and expected colour are the same: on the photograph the link stays magenta although
        // the face is dark.
        CheckShown(link, MAGENTA, MAGENTA);
    }
}
