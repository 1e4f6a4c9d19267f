// SPDX-License-Identifier: MIT
#include "frmMain.h"

#include <algorithm>

#include "browse/browse.h"
#include "strip_pane.h"
#include "ui/common/win32/fonts.h"
#include "ui/common/win32/message_loop.h"
#include "ui/common/win32/resource_ids.h"
#include "ui/common/win32/static_label.h"
#include "ui/common/win32/twips.h"
#include "ui/common/win32/wide_text.h"

namespace grinmark {
namespace {

constexpr wchar_t MAIN_CLASS[] = L"GrinmarkMain";
constexpr wchar_t PANE_CLASS[] = L"GrinmarkPane";
constexpr DWORD MAIN_STYLE =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

HMENU MenuId(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

// A picture box used as a pane: borderless, a focus stop, and a plain container
// whose controls report to the main window.
LRESULT CALLBACK PaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return SendMessageW(GetParent(pane), message, wParam, lParam);
    }
    return DefWindowProcW(pane, message, wParam, lParam);
}

HWND CreatePane(HWND parent, int id, const RECT& box)
{
    return CreateWindowExW(0, PANE_CLASS, nullptr,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                           box.left, box.top, box.right - box.left, box.bottom - box.top, parent,
                           MenuId(id), Instance(), nullptr);
}

HWND CreateControl(const wchar_t* windowClass, const wchar_t* text, DWORD style, DWORD exStyle,
                   HWND parent, int id, const RECT& box)
{
    HWND control = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_CLIPSIBLINGS | style,
                                   box.left, box.top, box.right - box.left, box.bottom - box.top,
                                   parent, MenuId(id), Instance(), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
    return control;
}

void RegisterClasses()
{
    static const bool registered = [] {
        WNDCLASSEXW pane{};
        pane.cbSize = sizeof pane;
        pane.lpfnWndProc = PaneProc;
        pane.hInstance = Instance();
        pane.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        pane.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        pane.lpszClassName = PANE_CLASS;
        RegisterClassExW(&pane);
        return true;
    }();
    (void)registered;
}

bool KeyDown(int key) { return GetKeyState(key) < 0; }

}  // namespace

frmMain::frmMain(ShellExecuteAFn shellExecute) : dialogs_(shellExecute)
{
    RegisterClasses();
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = Instance();
        wc.hIcon = static_cast<HICON>(
            LoadImageW(Instance(), MAKEINTRESOURCEW(IDI_GRINMARK), IMAGE_ICON, 32, 32, LR_SHARED));
        wc.hIconSm = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(IDI_GRINMARK),
                                                   IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = MAIN_CLASS;
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;

    HMENU menuBar = CreateMenu();
    controls_.mnuHelp = CreatePopupMenu();
    AppendMenuW(controls_.mnuHelp, MF_STRING, ID_MIOTHERS, L"&Другие Продукты");
    AppendMenuW(controls_.mnuHelp, MF_STRING, ID_MIABOUT, L"&О Программе");
    AppendMenuW(menuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(controls_.mnuHelp), L"&?");

    RECT frame{0, 0, TwipsToPixelsX(6225), TwipsToPixelsY(5145)};
    AdjustWindowRectEx(&frame, MAIN_STYLE, TRUE, 0);
    frameSize_ = {frame.right - frame.left, frame.bottom - frame.top};
    CreateWindowExW(0, MAIN_CLASS, L"Duzevaro vodododuv 10.0", MAIN_STYLE, CW_USEDEFAULT,
                    CW_USEDEFAULT, frameSize_.cx, frameSize_.cy, nullptr, menuBar, Instance(),
                    this);
}

frmMain::~frmMain()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
}

void frmMain::show(int command)
{
    // A shortcut set to start maximised gets the window at its one size.
    if (command == SW_SHOWMAXIMIZED)
        command = SW_SHOWNORMAL;
    ShowWindow(hwnd_, command);
    UpdateWindow(hwnd_);
}

LRESULT CALLBACK frmMain::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<frmMain*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<frmMain*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

LRESULT frmMain::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TranslateKeysMessage())
        return translateKeys(*reinterpret_cast<MSG*>(lParam));
    switch (message) {
    case WM_CREATE:
        createControls();
        // Load: the catalog, then the counts on the links.
        FillCatalog(catalog_);
        AppendCategoryCounts(catalog_, *this);
        return 0;
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        if (HBRUSH brush =
                LabelColours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
            return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_SHOWWINDOW:
        if (wParam && !shown_) {
            shown_ = true;
            strip_->paint();
        }
        break;
    case WM_SIZE:
        if (wParam == SIZE_MAXIMIZED) {
            // Whatever maximised it (another program's ShowWindow), the window
            // goes back to its one size.
            ShowWindow(hwnd_, SW_SHOWNORMAL);
        } else if (wParam == SIZE_MINIMIZED) {
            minimised_ = true;
        } else if (wParam == SIZE_RESTORED && (minimised_ || (!shown_ && IsWindowVisible(hwnd_)))) {
            // Restored, or shown for the first time by a show that sent no
            // WM_SHOWWINDOW (a start minimised or maximised).
            minimised_ = false;
            shown_ = true;
            strip_->paint();
        }
        break;
    case WM_SYSCOMMAND:
        // The window keeps its one size, whatever asks for another.
        if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_SIZE)
            return 0;
        break;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMaxSize = info->ptMinTrackSize =
            info->ptMaxTrackSize = {frameSize_.cx, frameSize_.cy};
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(hwnd_, focus))
                lastFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            SetFocus(lastFocus_);
        }
        return 0;
    case WM_SETFOCUS:
        SetFocus(lastFocus_);
        return 0;
    case DM_GETDEFID:
        return MAKELRESULT(ID_CMDFIND, DC_HASDEFID);
    case WM_NEXTDLGCTL:
        if (LOWORD(lParam))
            SetFocus(reinterpret_cast<HWND>(wParam));
        else
            moveFocus(GetFocus(), wParam == 0);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void frmMain::createControls()
{
    Controls& c = controls_;
    const LabelLook plain{.font = DialogFont()};

    c.picLeftPane = CreatePane(hwnd_, ID_PICLEFTPANE, TwipsRect(375, 0, 3225, 5145));
    const LabelLook link{.font = DialogFont(false, true),
                         .colour = RGB(LINK_BLUE.red, LINK_BLUE.green, LINK_BLUE.blue),
                         .link = true,
                         .fitCaption = true};
    for (std::int16_t k = 0; k < CATEGORY_COUNT; ++k) {
        tags_[k] = CATEGORY_NAMES[k];
        c.lblCategories[k] = CreateLabel(c.picLeftPane, ID_LBLCATEGORIES + k, CATEGORY_NAMES[k],
                                         link, TwipsRect(60, 720 + 210 * k, 0, 195));
    }

    c.lstSmileys = CreateControl(
        L"LISTBOX", nullptr,
        WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
        WS_EX_CLIENTEDGE, hwnd_, ID_LSTSMILEYS, TwipsRect(3600, 750, 2610, 2985));
    c.lblCountFound =
        CreateLabel(hwnd_, ID_LBLCOUNTFOUND, u"", plain, TwipsRect(3630, 3780, 2535, 285));

    c.picTopPane = CreatePane(hwnd_, ID_PICTOPPANE, TwipsRect(0, 0, 6210, 735));
    const LabelLook find{.font = DialogFont(), .accessKey = true};
    c.lblFind =
        CreateLabel(c.picTopPane, ID_LBLFIND, u"&Найти:", find, TwipsRect(480, 120, 1125, 255));
    c.txtFind =
        CreateControl(L"EDIT", L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                      c.picTopPane, ID_TXTFIND, TwipsRect(1080, 90, 4035, 285));
    // No key or description is near this long, so a longer text would find
    // nothing; beyond it a pasted megabyte makes every key crawl.
    SendMessageW(c.txtFind, EM_SETLIMITTEXT, SEARCH_TEXT_LIMIT, 0);
    c.chkSearchDescrs =
        CreateControl(L"BUTTON", L"Искать в &описаниях", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                      0, c.picTopPane, ID_CHKSEARCHDESCRS, TwipsRect(1110, 420, 1845, 255));
    SendMessageW(c.chkSearchDescrs, BM_SETCHECK, BST_CHECKED, 0);
    c.chkMatchCase =
        CreateControl(L"BUTTON", L"&Учитывать регистр", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                      0, c.picTopPane, ID_CHKMATCHCASE, TwipsRect(3390, 420, 1845, 255));
    c.cmdFind = CreateControl(L"BUTTON", L"Найти", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                              c.picTopPane, ID_CMDFIND, TwipsRect(5220, 60, 915, 315));
    // The box overlaps the end of the label's box and lies in front of it.
    SetWindowPos(c.txtFind, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    c.picPaneBottom = CreatePane(hwnd_, ID_PICPANEBOTTOM, TwipsRect(0, 4140, 6210, 1005));
    c.lblStatus =
        CreateLabel(c.picPaneBottom, ID_LBLSTATUS, u"", plain, TwipsRect(480, 0, 5625, 975));

    // Row stores parallel to lstSmileys: never shown, never focused.
    c.lstDescrs = CreateControl(L"LISTBOX", nullptr, LBS_NOINTEGRALHEIGHT, 0, hwnd_, ID_LSTDESCRS,
                                TwipsRect(3420, 1860, 1245, 450));
    c.lstCategories = CreateControl(L"LISTBOX", nullptr, LBS_NOINTEGRALHEIGHT, 0, hwnd_,
                                    ID_LSTCATEGORIES, TwipsRect(3660, 2370, 1245, 450));

    strip_ = std::make_unique<StripPane>(hwnd_, ID_PIC, TwipsRect(0, 0, 375, 5145));
    c.Pic = strip_->hwnd();

    // Front to back: the strip, the hidden lists, the bottom pane, the top
    // pane, the emoticon list, the left pane.
    for (HWND w : {c.picLeftPane, c.lblCountFound, c.lstSmileys, c.picTopPane, c.picPaneBottom,
                   c.lstDescrs, c.lstCategories, c.Pic})
        SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    tabOrder_ = {c.lblFind,       c.txtFind,    c.chkSearchDescrs, c.chkMatchCase,
                 c.cmdFind,       c.lstSmileys, c.picLeftPane,     c.picTopPane,
                 c.picPaneBottom, c.lblStatus,  c.lstDescrs};
    std::copy(c.lblCategories.begin(), c.lblCategories.end(), tabOrder_.begin() + 11);
    tabOrder_[26] = c.lstCategories;
    tabOrder_[27] = c.lblCountFound;
    tabOrder_[28] = c.Pic;
    lastFocus_ = c.txtFind;
}

bool frmMain::translateKeys(MSG& msg)
{
    // The tab order runs across the panes, which the dialog manager's own
    // walk through the windows would not follow.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && !KeyDown(VK_CONTROL) &&
        !KeyDown(VK_MENU)) {
        moveFocus(GetFocus(), !KeyDown(VK_SHIFT));
        return true;
    }
    // The dialog manager's arrow keys walk the windows in creation order,
    // labels included; only the controls that use them (the text box, the
    // list) get them.
    if (msg.message == WM_KEYDOWN && IsArrowKey(msg.wParam) && !WantsArrows(msg.hwnd, msg))
        return true;
    // Enter presses cmdFind (DM_GETDEFID), the access keys of the captions.
    return IsDialogMessageW(hwnd_, &msg) != FALSE;
}

void frmMain::moveFocus(HWND from, bool forward)
{
    const int count = static_cast<int>(tabOrder_.size());
    const auto found = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    int i = found == tabOrder_.end() ? (forward ? -1 : count)
                                     : static_cast<int>(found - tabOrder_.begin());
    for (int step = 0; step < count; ++step) {
        i = (i + (forward ? 1 : -1) + count) % count;
        HWND candidate = tabOrder_[i];
        const LONG style = GetWindowLongW(candidate, GWL_STYLE);
        if ((style & WS_TABSTOP) && IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
            if (SendMessageW(candidate, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessageW(candidate, EM_SETSEL, 0, -1);
            SetFocus(candidate);
            return;
        }
    }
}

void frmMain::onCommand(int id, int code)
{
    if (id == ID_CMDFIND && code == BN_CLICKED)
        RunSearch(*this, catalog_);
    else if (id == ID_LSTSMILEYS && code == LBN_SELCHANGE)
        ShowSelectedEntry(*this);
    else if (id >= ID_LBLCATEGORIES && id < ID_LBLCATEGORIES + CATEGORY_COUNT &&
             code == STN_CLICKED)
        BrowseCategory(*this, catalog_, static_cast<std::int16_t>(id - ID_LBLCATEGORIES));
    else if (id == ID_MIOTHERS)
        dialogs_.OpenOtherProgramsDialog(hwnd_);
    else if (id == ID_MIABOUT)
        dialogs_.OpenAboutDialog(hwnd_);
}

HWND frmMain::list(ResultList which) const
{
    switch (which) {
    case ResultList::Smileys:
        return controls_.lstSmileys;
    case ResultList::Descrs:
        return controls_.lstDescrs;
    case ResultList::Categories:
        return controls_.lstCategories;
    }
    return controls_.lstSmileys;
}

std::u16string frmMain::linkTag(std::int16_t k) const { return tags_.at(k); }

void frmMain::setLinkColour(std::int16_t k, Colour c)
{
    SetLabelColour(controls_.lblCategories.at(k), RGB(c.red, c.green, c.blue));
}

void frmMain::beginListFill() { smileysFill_.begin(controls_.lstSmileys); }
void frmMain::endListFill() { smileysFill_.end(); }

void frmMain::clearList(ResultList which) { SendMessageW(list(which), LB_RESETCONTENT, 0, 0); }

void frmMain::appendRow(ResultList which, std::u16string_view text)
{
    const std::u16string row(text);
    SendMessageW(list(which), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(row)));
}

std::int16_t frmMain::rowCount(ResultList which) const
{
    return static_cast<std::int16_t>(SendMessageW(list(which), LB_GETCOUNT, 0, 0));
}

std::u16string frmMain::rowText(ResultList which, std::int16_t row) const
{
    HWND box = list(which);
    const LRESULT length = SendMessageW(box, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    if (length == LB_ERR)
        return {};
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    SendMessageW(box, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::int16_t frmMain::selectedRow() const
{
    return static_cast<std::int16_t>(SendMessageW(controls_.lstSmileys, LB_GETCURSEL, 0, 0));
}

std::u16string frmMain::searchText() const { return WindowText(controls_.txtFind); }

bool frmMain::searchDescrsTicked() const
{
    return SendMessageW(controls_.chkSearchDescrs, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool frmMain::matchCaseTicked() const
{
    return SendMessageW(controls_.chkMatchCase, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void frmMain::setStatusText(std::u16string_view text)
{
    SetLabelCaption(controls_.lblStatus, text);
}

void frmMain::setCountFoundText(std::u16string_view text)
{
    SetLabelCaption(controls_.lblCountFound, text);
}

std::u16string frmMain::caption(std::int16_t n) const
{
    return WindowText(controls_.lblCategories.at(n));
}

void frmMain::setCaption(std::int16_t n, std::u16string caption)
{
    SetLabelCaption(controls_.lblCategories.at(n), caption);
}

}  // namespace grinmark
