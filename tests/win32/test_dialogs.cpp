// SPDX-License-Identifier: MIT
// The About and the other-programs dialogs: opened from the menu, one of
// each, owned and not modal, closed by OK, Enter and the close box but not by
// Esc, gone with the main window; their texts, looks and links.
#include <vector>

#include "form_check.h"
#include "main_window_fixture.h"

#include "ui/common/win32/static_label.h"
#include "ui/common/win32/twips.h"
#include "ui/dialogs/dialog_forms.h"
#include "ui/dialogs/maker.h"
#include "ui/dialogs/win32/frmAbout.h"
#include "ui/dialogs/win32/frmOthers.h"
#include <commctrl.h>

using namespace grinmark;
using namespace grinmark::test;

namespace {

enum class Which { About, Others };

const char* NameOf(Which which) { return which == Which::About ? "frmAbout" : "frmOthers"; }

// Adds the two dialogs to the main window's fixture. Handles are asked from the window at each
// call and not kept, so they follow the dialogs as they close and reopen.
struct Fixture : MainWindowFixture {
    HWND dialog(Which which) const
    {
        return which == Which::About ? window.dialogs().about() : window.dialogs().others();
    }

    // "&?", then the item's access key, as typed into the main window. With a
    // dialog active the main window is activated first, as by its task-bar
    // button: Wine puts the other-programs dialog right over it.
    HWND choose(Which which) const
    {
        if (GetForegroundWindow() != hwnd()) {
            SetForegroundWindow(hwnd());
            WaitFor([&] { return GetForegroundWindow() == hwnd(); });
        }
        // All keys go into one batch. Alt with Shift and the "?" key opens the menu by its access
        // key; both modifiers are released before the letter, which the open menu takes on its
        // own.
        Input()
            .key(VK_MENU, true)
            .key(VK_SHIFT, true)
            .key(VK_OEM_2, true)
            .key(VK_OEM_2, false)
            .key(VK_SHIFT, false)
            .key(VK_MENU, false)
            .character(which == Which::About ? u'О' : u'Д', true)
            .character(which == Which::About ? u'О' : u'Д', false)
            .send();
        // The wait's outcome is not examined here: if no dialog came up, the null handle is
        // returned and the caller's REQUIRE stops the test.
        WaitFor([&] { return dialog(which) && GetForegroundWindow() == dialog(which); });
        Settle();
        return dialog(which);
    }
};

// Our dialogs among the thread's top-level windows.
int DialogCount(std::u16string_view caption)
{
    // The callback has to be a plain function pointer, so its lambda captures nothing; the caption
    // and the count travel through the LPARAM in this structure.
    struct Search {
        std::u16string_view caption;
        int count = 0;
    } search{caption};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM p) -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            if (IsWindow(w) && Text(w) == s->caption)
                ++s->count;
            // TRUE keeps the enumeration going, so duplicates are counted too.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.count;
}

// Works in two steps: it looks for the tooltip window owned by the dialog, then asks it for the
// text registered for the control. Without such a window it gives a marker that no expected text
// equals.
std::u16string ToolTipOf(HWND dialog, HWND control)
{
    struct Search {
        HWND dialog, found = nullptr;
    } search{dialog};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM p) -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            // Ownership tells the dialog's tooltip from others on the same thread, such as those
            // of the main window.
            if (ClassName(w) == TOOLTIPS_CLASSW && GetWindow(w, GW_OWNER) == s->dialog)
                s->found = w;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return u"(no tooltip)";
    wchar_t text[256] = {};
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = dialog;
    // The control's handle serves as the tool's id and the dialog is the tool's window, so the
    // dialog must have registered its links in the same way.
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    SendMessageW(search.found, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return reinterpret_cast<const char16_t*>(text);
}

bool InFrontOf(HWND window, HWND other)
{
    // GW_HWNDPREV leads to the next window higher in the Z order. Starting from `other`, the walk
    // meets `window` only if that lies above; a window is not in front of itself.
    for (HWND w = GetWindow(other, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
        if (w == window)
            return true;
    return false;
}

// A real click on the dialog's close box, found where the frame says it is.
void ClickCloseBox(HWND dialog)
{
    RECT frame;
    GetWindowRect(dialog, &frame);
    // Scans the caption strip column by column from the right, where the close box sits, and stops
    // at the first point the window itself calls HTCLOSE. That makes it independent of the frame's
    // metrics and theme.
    for (int x = frame.right - 2; x > frame.left; --x)
        for (int y = frame.top + 2; y < frame.top + GetSystemMetrics(SM_CYCAPTION) + 4; ++y)
            if (SendMessageW(dialog, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                // Client coordinates of the dialog, outside its client area.
                POINT p{x, y};
                // Click takes client coordinates, and the caption lies above the client area, so y
                // comes out negative: a hit at 102 with the client area starting at 125 gives -23.
                ScreenToClient(dialog, &p);
                Click(dialog, p);
                return;
            }
    Fail(__FILE__, __LINE__, "no close box");
}

void CheckFrame(const Fixture& f, HWND dialog, SIZE client)
{
    CHECK(GetWindow(dialog, GW_OWNER) == f.hwnd());
    const LONG style = GetWindowLongW(dialog, GWL_STYLE);
    const LONG exStyle = GetWindowLongW(dialog, GWL_EXSTYLE);
    CHECK((style & WS_SYSMENU) && (style & WS_CAPTION));
    CHECK(!(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CHILD)));
    CHECK(exStyle & WS_EX_DLGMODALFRAME);
    CHECK(!(exStyle & WS_EX_APPWINDOW));  // owned and not an app window: no task-bar button
    // The client area is measured rather than the whole window, whose size also depends on the
    // system's frame and caption.
    CHECK_EQ(ClientSize(dialog).cx, client.cx);
    CHECK_EQ(ClientSize(dialog).cy, client.cy);
    // A modal dialog would have disabled its owner.
    CHECK(IsWindowEnabled(f.hwnd()));  // not modal
}

}  // namespace

TEST_CASE(about_dialog_shows_title_version_description_and_links)
{
    Fixture f;
    HWND about = f.choose(Which::About);
    REQUIRE(about);
    CHECK_EQ(Text(about), ABOUT_FORM.caption);
    CheckFrame(f, about, ClientPixels(ABOUT_FORM));
    RECT frame;
    GetWindowRect(about, &frame);
    // Compares midpoints: a frame from 312 to 712 has its middle at 512, as does a screen 1024
    // wide. The height is treated the same way.
    CHECK_EQ((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2);
    CHECK_EQ((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);

    // The texts and the mail link at their places, bold, in their colours.
    for (const char* name :
         {"lblTitle", "lblVersion", "lblDescription", "lblEMail", "lblDisclaimer"}) {
        CONTEXT(name);
        const FormControl& row = FormRow(ABOUT_FORM, name);
        HWND control = GetDlgItem(about, frmAbout::ControlIdOf(name));
        REQUIRE(control);
        // The version label is the exception: its text is put together at run time, while the
        // others show the caption of their form row.
        CHECK_EQ(Text(control),
                 row.name == "lblVersion" ? AboutVersionText() : std::u16string(row.caption));
        CHECK_EQ(BoxIn(control, about), Pixels(row.box));
        // The row's colour is optional and read here without a test, so a name added to this list
        // must belong to a row that has a colour.
        CHECK_EQ(LabelColour(control).value_or(CLR_INVALID), Rgb(*row.colour));
        CHECK(ShowsColour(control, Rgb(*row.colour)));
        const LOGFONTW lf = FontOf(control);
        CHECK(std::wstring(lf.lfFaceName) == L"MS Sans Serif");
        CHECK_EQ(static_cast<int>(lf.lfCharSet), 204);
        CHECK_EQ(lf.lfWeight, FW_BOLD);
        CHECK_EQ(lf.lfUnderline != 0, row.underline());
    }
    CHECK(Text(GetDlgItem(about, frmAbout::ID_LBLDISCLAIMER)).size() > 40);

    // The site link is as wide as its caption.
    const FormControl& wwwRow = FormRow(ABOUT_FORM, "lblWWW");
    HWND www = GetDlgItem(about, frmAbout::ID_LBLWWW);
    CHECK_EQ(Text(www), MAKER_WEB_ADDRESS);
    CHECK_EQ(BoxIn(www, about).left, Pixels(wwwRow.box).left);
    CHECK_EQ(BoxIn(www, about).top, Pixels(wwwRow.box).top);
    // Only left, top and height are compared with the form; the width follows the caption.
    CHECK_EQ(BoxIn(www, about).height, Pixels(wwwRow.box).height);
    CHECK(ShowsColour(www, Rgb(LINK_MAGENTA)));
    CHECK_EQ(ToolTipOf(about, www), DialogLinkOf("lblWWW").toolTip);
    CHECK_EQ(ToolTipOf(about, GetDlgItem(about, frmAbout::ID_LBLEMAIL)),
             DialogLinkOf("lblEMail").toolTip);
    // The links lie in lblDescription's box and in front of it.
    POINT centre{BoxIn(www, about).left + 10, BoxIn(www, about).top + 6};
    // ChildWindowFromPoint gives the topmost child at a point, so getting the link back shows that
    // the description does not cover it.
    CHECK(ChildWindowFromPoint(about, centre) == www);

    HWND icon = GetDlgItem(about, frmAbout::ID_IMAGE1);
    CHECK(SendMessageW(icon, STM_GETIMAGE, IMAGE_ICON, 0) != 0);
    const Box iconPlace = Pixels(FormRow(ABOUT_FORM, "Image1").box);
    // Position comes from the form row, but the size is fixed at 32 by 32 whatever the row says.
    CHECK_EQ(BoxIn(icon, about), (Box{iconPlace.left, iconPlace.top, 32, 32}));
    HWND ok = GetDlgItem(about, frmAbout::ID_CMDOK);
    CHECK_EQ(Text(ok), FormRow(ABOUT_FORM, "cmdOK").caption);
    CHECK_EQ(BoxIn(ok, about), Pixels(FormRow(ABOUT_FORM, "cmdOK").box));
    // Enter and the arrow keys act on the focused control, so the dialog must open with OK
    // focused.
    CHECK(GetFocus() == ok);
    // The photograph at its own size from the top-left corner; the dialog's
    // own colour in the pixel row below it.
    CHECK(ScreenPixel(about, POINT{200, 300}) != GetSysColor(COLOR_BTNFACE));
    CHECK_EQ(ScreenPixel(about, POINT{200, 466}), GetSysColor(COLOR_BTNFACE));
}

TEST_CASE(others_dialog_shows_three_programs_the_address_and_the_signature)
{
    Fixture f;
    HWND others = f.choose(Which::Others);
    REQUIRE(others);
    CHECK_EQ(Text(others), OTHERS_FORM.caption);
    CheckFrame(f, others, ClientPixels(OTHERS_FORM));

    for (const char* name :
         {"Label1", "Label3", "Label5", "Label2", "Label4", "Label6", "Label7"}) {
        CONTEXT(name);
        const FormControl& row = FormRow(OTHERS_FORM, name);
        HWND label = GetDlgItem(others, frmOthers::ControlIdOf(name));
        REQUIRE(label);
        // Most of these labels are only required to have some text; Label7 and Label8 are compared
        // with their captions below.
        CHECK(!Text(label).empty());
        CHECK_EQ(BoxIn(label, others), Pixels(row.box));
        // Bold and normal labels are mixed in this form, so the expected weight is taken from each
        // row.
        CHECK_EQ(FontOf(label).lfWeight, row.bold() ? FW_BOLD : FW_NORMAL);
        CHECK_EQ(static_cast<int>(FontOf(label).lfCharSet), 204);
    }
    CHECK_EQ(Text(GetDlgItem(others, frmOthers::ID_LABEL7)),
             FormRow(OTHERS_FORM, "Label7").caption);
    CHECK_EQ(Text(GetDlgItem(others, frmOthers::ID_LABEL8)),
             FormRow(OTHERS_FORM, "Label8").caption);
    for (int id : {frmOthers::ID_IMGPROGRAM1, frmOthers::ID_IMAGE1, frmOthers::ID_IMAGE2})
        CHECK(SendMessageW(GetDlgItem(others, id), STM_GETIMAGE, IMAGE_ICON, 0) != 0);

    HWND www = GetDlgItem(others, frmOthers::ID_LBLWWW);
    HWND signature = GetDlgItem(others, frmOthers::ID_LBLEMAIL);
    CHECK_EQ(Text(www), MAKER_WEB_ADDRESS);
    CHECK_EQ(Text(signature), MAKER_SIGNATURE);
    for (const char* name : {"lblWWW", "lblEMail"}) {
        CONTEXT(name);
        const Box place = Pixels(FormRow(OTHERS_FORM, name).box);
        HWND link = GetDlgItem(others, frmOthers::ControlIdOf(name));
        // Only the corner is compared for the links, not the width and height.
        CHECK_EQ(BoxIn(link, others).left, place.left);
        CHECK_EQ(BoxIn(link, others).top, place.top);
        CHECK_EQ(LabelColour(link).value_or(CLR_INVALID), Rgb(LINK_BLUE));
        CHECK(ShowsColour(link, Rgb(LINK_BLUE)));
        CHECK(FontOf(link).lfUnderline);
        // Unlike the mail link of the About dialog, these links are not bold.
        CHECK_EQ(FontOf(link).lfWeight, FW_NORMAL);
    }
    CHECK_EQ(ToolTipOf(others, www), DialogLinkOf("lblWWW").toolTip);
    CHECK_EQ(ToolTipOf(others, signature), DialogLinkOf("lblEMail").toolTip);
    // The address continues Label7's last line, in front of it.
    const Box address = BoxIn(www, others);
    CHECK(ChildWindowFromPoint(others, POINT{address.left + 5, address.top + 6}) == www);
    HWND ok = GetDlgItem(others, frmOthers::ID_COMMAND1);
    CHECK_EQ(Text(ok), FormRow(OTHERS_FORM, "Command1").caption);
    CHECK_EQ(BoxIn(ok, others), Pixels(FormRow(OTHERS_FORM, "Command1").box));
    CHECK(GetFocus() == ok);
}

TEST_CASE(each_dialog_opens_once_and_a_second_choice_brings_it_to_the_front)
{
    Fixture f;
    HWND about = f.choose(Which::About);
    REQUIRE(about);
    CHECK(InFrontOf(about, f.hwnd()));
    // The main window stays usable. (Wine then raises it above the dialog:
    // its unmanaged X11 windows do not keep owned windows in front of an
    // activated owner, as Windows does; so the order is not checked here.)
    Click(f.link(3));
    // Fifteen is the number of emoticons in the category with index 3, so a change to that part of
    // the catalog has to be repeated here.
    CHECK_EQ(SendMessageW(f.c.lstSmileys, LB_GETCOUNT, 0, 0), 15);
    CHECK(GetForegroundWindow() == f.hwnd());
    CHECK(IsWindowVisible(about));

    HWND others = f.choose(Which::Others);
    REQUIRE(others);
    CHECK(GetForegroundWindow() == others);
    // The same handle as before means that the open dialog was reused and not built again.
    CHECK(f.choose(Which::About) == about);

    CHECK(GetForegroundWindow() == about);
    CHECK(f.choose(Which::Others) == others);
    CHECK(GetForegroundWindow() == others);
    // Counted among the thread's windows and not through the stored handles, which would not
    // reveal a duplicate.
    CHECK_EQ(DialogCount(ABOUT_FORM.caption), 1);
    CHECK_EQ(DialogCount(OTHERS_FORM.caption), 1);
    // Written out rather than taken from AboutVersionText, so a new version number must be entered
    // here too.
    CHECK_EQ(Text(GetDlgItem(about, frmAbout::ID_LBLVERSION)), u"Версия: 10.0.0");
    CHECK(InFrontOf(others, f.hwnd()));
}

TEST_CASE(dialogs_close_by_ok_enter_and_close_box_but_not_by_esc)
{
    Fixture f;
    for (Which which : {Which::About, Which::Others}) {
        CONTEXT(NameOf(which));
        HWND dialog = f.choose(which);
        REQUIRE(dialog);
        Press(VK_ESCAPE);
        CHECK(IsWindow(dialog) && IsWindowVisible(dialog));
        // OK is the only focus: the arrows do not walk it onto a label.
        for (WORD arrow : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT}) {
            Press(arrow);
            // GetDlgItem with IDOK finds the OK button in both dialogs, although the forms name it
            // differently.
            CHECK(GetFocus() == GetDlgItem(dialog, IDOK));
        }
        Press(VK_RETURN);
        // Closing destroys the dialog and does not merely hide it; the window's stored handle is
        // cleared as well, so the next choice builds a new one.
        CHECK(!IsWindow(dialog));
        CHECK(f.dialog(which) == nullptr);

        // Each way of closing needs a dialog of its own, so it is opened again before each of
        // them.
        dialog = f.choose(which);
        REQUIRE(dialog);
        Click(GetDlgItem(dialog, IDOK));
        CHECK(!IsWindow(dialog));

        dialog = f.choose(which);
        REQUIRE(dialog);
        ClickCloseBox(dialog);
        CHECK(!IsWindow(dialog));

        dialog = f.choose(which);
        REQUIRE(dialog);
        // Alt+F4 goes to the active window, here the dialog; the check below makes sure that the
        // main window survives it.
        Press(VK_F4, {VK_MENU});
        CHECK(!IsWindow(dialog));
        CHECK(IsWindow(f.hwnd()));
    }
}

TEST_CASE(about_dialog_is_centred_anew_each_time_it_opens)
{
    Fixture f;
    HWND about = f.choose(Which::About);
    REQUIRE(about);
    RECT centred;
    GetWindowRect(about, &centred);
    // Moved away first, so that a remembered position would show up as a difference. The two zeros
    // for the size are ignored because of SWP_NOSIZE.
    SetWindowPos(about, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Press(VK_RETURN);
    about = f.choose(Which::About);
    REQUIRE(about);
    RECT again;
    GetWindowRect(about, &again);
    CHECK(EqualRect(&centred, &again));
}

TEST_CASE(dialogs_go_with_the_main_window)
{
    // Made with new so that the test decides when the fixture ends: its members are still read
    // after the main window has been destroyed.
    auto* f = new Fixture;
    HWND about = f->choose(Which::About);
    HWND others = f->choose(Which::Others);
    REQUIRE(about && others);
    const HWND window = f->hwnd();
    // SendMessageW returns only after the message has been handled, so the checks can follow
    // without a wait.
    SendMessageW(window, WM_CLOSE, 0, 0);
    CHECK(!IsWindow(window));
    CHECK(!IsWindow(about));
    CHECK(!IsWindow(others));
    CHECK(f->window.dialogs().about() == nullptr && f->window.dialogs().others() == nullptr);
    // The message loop's end, and the program's.
    MSG quit;
    // The quit message is also taken out of the queue here; left there, it would end the next
    // message loop run on this thread.
    CHECK(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE);
    // The fixture's destructor runs with the window already gone.
    delete f;
}

TEST_CASE(links_hand_the_shell_exactly_what_it_should_open)
{
    Fixture f;
    char directory[MAX_PATH] = {};
    // Read through the ANSI function, because the recorded call holds its directory as a narrow
    // string too.
    GetCurrentDirectoryA(MAX_PATH, directory);
    struct Row {
        Which which;
        int id;
        std::string file;
    };
    // The expected targets are spelled out and not taken from the dialogs' own tables, so a wrong
    // entry there cannot confirm itself.
    const std::string web = "http://www.example.com/";
    const std::string mail = "mailto:grin@example.com?subject=Duzevaro vodododuv";
    const Row rows[] = {{Which::About, frmAbout::ID_LBLWWW, web},
                        {Which::About, frmAbout::ID_LBLEMAIL, mail},
                        {Which::Others, frmOthers::ID_LBLWWW, web},
                        {Which::Others, frmOthers::ID_LBLEMAIL, mail}};
    // No dialog is closed between rows: the second row of each pair chooses one that is already
    // open and gets it back in front.
    for (const Row& row : rows) {
        CONTEXT(std::string(NameOf(row.which)) + " " + std::to_string(row.id));
        HWND dialog = f.choose(row.which);
        REQUIRE(dialog);
        HWND link = GetDlgItem(dialog, row.id);
        MoveMouse(link, POINT{4, 6});
        CHECK(GetCursor() == LinkCursor());
        // The number is copied before the click because the record is not reset between rows. One
        // more call than before proves that this click reached the shell, and only once.
        const int before = LastShellCall().calls;
        Click(link, POINT{4, 6});
        const ShellCall& call = LastShellCall();
        CHECK_EQ(call.calls, before + 1);
        // The dialog that holds the link is passed as owner, not the main window.
        CHECK(call.owner == dialog);
        CHECK_EQ(call.operation, std::string("open"));
        CHECK_EQ(call.file, row.file);
        CHECK(call.parametersNull);
        CHECK_EQ(call.directory, std::string(directory));
        CHECK_EQ(call.show, SW_SHOW);
        // The shell's "no program for it" changes nothing.
        CHECK(IsWindow(dialog) && IsWindowVisible(dialog));
    }
}

TEST_CASE(open_link_speaks_the_ansi_code_page)
{
    // The bytes expected below are those of code page 1251, so under another one the comparison
    // would mean nothing.
    REQUIRE(GetACP() == 1251);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // A folder with a Cyrillic name becomes the current directory, so that the directory argument
    // has to go through the conversion as well.
    const std::wstring folder = std::wstring(temp) + L"Смайлики";
    CreateDirectoryW(folder.c_str(), nullptr);
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    REQUIRE(SetCurrentDirectoryW(folder.c_str()));
    // Not a real window; the value only has to arrive unchanged in the record.
    HWND owner = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1234));
    // RecordShellExecute stands in for the shell's function, so the call is noted and nothing is
    // opened.
    OpenLink(owner, u"mailto:вадим@пример.рф?subject=Привет всем", RecordShellExecute);
    // The old directory is restored before the removal, since a process's current directory cannot
    // be removed.
    SetCurrentDirectoryW(previous);
    RemoveDirectoryW(folder.c_str());

    const ShellCall& call = LastShellCall();
    CHECK(call.owner == owner);
    // One byte for each Cyrillic letter: the five letters before the "@" become E2 E0 E4 E8 EC,
    // where UTF-8 would take ten bytes. Letters and blanks are passed as they are, without percent
    // escapes.
    CHECK_EQ(call.file,
             std::string("mailto:\xE2\xE0\xE4\xE8\xEC@\xEF\xF0\xE8\xEC\xE5\xF0.\xF0\xF4"
                         "?subject=\xCF\xF0\xE8\xE2\xE5\xF2 \xE2\xF1\xE5\xEC"));
    // A backslash and the eight letters of the folder's name, nine bytes in all.
    const std::string suffix = "\\\xD1\xEC\xE0\xE9\xEB\xE8\xEA\xE8";
    // Only the end is compared, because the temporary folder differs between machines. The length
    // is tested first: with a shorter directory the unsigned subtraction would wrap round.
    CHECK(call.directory.size() > suffix.size() &&
          call.directory.compare(call.directory.size() - suffix.size(), suffix.size(), suffix) ==
              0);
    CHECK_EQ(call.operation, std::string("open"));
    CHECK(call.parametersNull);
    CHECK_EQ(call.show, 5);
}
