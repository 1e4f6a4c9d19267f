// SPDX-License-Identifier: MIT
#include "frmMain.h"

#include <algorithm>
#include <optional>

#include "browse/browse.h"
#include "copy_menu.h"
#include "left_pane_keys.h"
#include "strip_pane.h"
#include "ui/common/win32/dpi_change.h"
#include "ui/common/win32/fonts.h"
#include "ui/common/win32/form_windows.h"
#include "ui/common/win32/message_loop.h"
#include "ui/common/win32/resource_ids.h"
#include "ui/common/win32/static_label.h"
#include "ui/common/win32/twips.h"
#include "ui/common/win32/wide_text.h"
#include "ui/main/main_form.h"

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

// The main window's class and the panes' class, registered once for the
// program's life.
void RegisterClasses(WNDPROC mainProc)
{
    static const bool registered = [mainProc] {
        WNDCLASSEXW pane{};
        pane.cbSize = sizeof pane;
        pane.lpfnWndProc = PaneProc;
        pane.hInstance = Instance();
        pane.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        pane.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        pane.lpszClassName = PANE_CLASS;

        WNDCLASSEXW main = pane;
        main.lpfnWndProc = mainProc;
        main.hIcon = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(IDI_GRINMARK),
                                                   IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                   GetSystemMetrics(SM_CYICON), LR_SHARED));
        main.hIconSm = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(IDI_GRINMARK),
                                                     IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                     GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        main.lpszClassName = MAIN_CLASS;
        return RegisterClassExW(&pane) != 0 && RegisterClassExW(&main) != 0;
    }();
    (void)registered;
}

bool KeyDown(int key) { return GetKeyState(key) < 0; }

}  // namespace

frmMain::frmMain(ShellExecuteAFn shellExecute) : dialogs_(shellExecute)
{
    RegisterClasses(WindowProc);

    HMENU menuBar = CreateMenu();
    controls_.mnuHelp = CreatePopupMenu();
    for (const FormMenuItem& item : MAIN_MENU_ITEMS)
        AppendMenuW(controls_.mnuHelp, MF_STRING,
                    item.name == "miOthers" ? ID_MIOTHERS : ID_MIABOUT,
                    Wide(std::u16string(item.caption)));
    AppendMenuW(menuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(controls_.mnuHelp),
                Wide(std::u16string(MAIN_MENU.caption)));

    RECT frame{0, 0, TwipsToPixelsX(MAIN_FORM.clientWidth), TwipsToPixelsY(MAIN_FORM.clientHeight)};
    AdjustWindowRectEx(&frame, MAIN_STYLE, TRUE, 0);
    frameSize_ = {frame.right - frame.left, frame.bottom - frame.top};
    CreateWindowExW(0, MAIN_CLASS, Wide(MainWindowTitle()), MAIN_STYLE, CW_USEDEFAULT,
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

// Each family of messages has its handler; what a handler leaves unanswered
// goes on to DefWindowProc.
LRESULT frmMain::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TranslateKeysMessage())
        return translateKeys(*reinterpret_cast<MSG*>(lParam));
    std::optional<LRESULT> result;
    switch (message) {
    case WM_CREATE:
        onCreate();
        return 0;
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        if (HBRUSH brush =
                LabelColours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
            return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_SYSCOLORCHANGE:
        RecolourLabels(hwnd_);
        break;
    case WM_SIZE:
        keepOneSize(message, wParam, lParam);
        paintStripWhenShown(message, wParam);
        break;
    case WM_SYSCOMMAND:
    case WM_GETMINMAXINFO:
        result = keepOneSize(message, wParam, lParam);
        break;
    case WM_SHOWWINDOW:
        paintStripWhenShown(message, wParam);
        break;
    case WM_ACTIVATE:
    case WM_SETFOCUS:
        result = keepFocus(message, wParam);
        break;
    case DM_GETDEFID:
    case WM_NEXTDLGCTL:
        result = dialogKeys(message, wParam, lParam);
        break;
    case WM_DPICHANGED:
        // Moved to a screen of another density: every twips measure and font
        // again at the new DPI, and the strip repainted at the new size.
        ApplyDpiChange(hwnd_, wParam, lParam, &frameSize_);
        strip_->paint();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return result ? *result : DefWindowProcW(hwnd_, message, wParam, lParam);
}

void frmMain::onCreate()
{
    createControls();
    // Load: the catalog, then the counts on the links.
    FillCatalog(catalog_);
    AppendCategoryCounts(catalog_, *this);
}

// The window keeps its one size, whatever asks for another.
std::optional<LRESULT> frmMain::keepOneSize(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        // Whatever maximised it (another program's ShowWindow), the window
        // goes back to its one size.
        if (wParam == SIZE_MAXIMIZED)
            ShowWindow(hwnd_, SW_SHOWNORMAL);
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_SIZE)
            return 0;
        break;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMaxSize = info->ptMinTrackSize =
            info->ptMaxTrackSize = {frameSize_.cx, frameSize_.cy};
        return 0;
    }
    }
    return std::nullopt;
}

// The strip's bands are painted when the window first shows and when it is
// restored from the task bar, never on an ordinary repaint.
void frmMain::paintStripWhenShown(UINT message, WPARAM wParam)
{
    if (message == WM_SHOWWINDOW) {
        if (wParam && !shown_) {
            shown_ = true;
            strip_->paint();
        }
    } else if (wParam == SIZE_MINIMIZED) {
        minimised_ = true;
    } else if (wParam == SIZE_RESTORED && (minimised_ || (!shown_ && IsWindowVisible(hwnd_)))) {
        // Restored, or shown for the first time by a show that sent no
        // WM_SHOWWINDOW (a start minimised or maximised).
        minimised_ = false;
        shown_ = true;
        strip_->paint();
    }
}

// The focus comes back to the control that had it when the window was left.
std::optional<LRESULT> frmMain::keepFocus(UINT message, WPARAM wParam)
{
    if (message == WM_ACTIVATE) {
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(hwnd_, focus))
                lastFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            SetFocus(lastFocus_);
        }
        return 0;
    }
    SetFocus(lastFocus_);
    return 0;
}

// What the dialog manager asks of the window: cmdFind is the default button,
// and a focus move follows the window's tab order.
std::optional<LRESULT> frmMain::dialogKeys(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == DM_GETDEFID)
        return MAKELRESULT(ID_CMDFIND, DC_HASDEFID);
    if (LOWORD(lParam))
        SetFocus(reinterpret_cast<HWND>(wParam));
    else
        moveFocus(GetFocus(), wParam == 0);
    return 0;
}

// Which member and control id each row of the table is.
struct frmMain::Binding {
    std::string_view name;
    int id;
    HWND Controls::*slot;
};

const frmMain::Binding frmMain::BINDINGS[] = {
    {"Pic", ID_PIC, &Controls::Pic},
    {"picLeftPane", ID_PICLEFTPANE, &Controls::picLeftPane},
    {"picTopPane", ID_PICTOPPANE, &Controls::picTopPane},
    {"picPaneBottom", ID_PICPANEBOTTOM, &Controls::picPaneBottom},
    {"lblFind", ID_LBLFIND, &Controls::lblFind},
    {"txtFind", ID_TXTFIND, &Controls::txtFind},
    {"chkSearchDescrs", ID_CHKSEARCHDESCRS, &Controls::chkSearchDescrs},
    {"chkMatchCase", ID_CHKMATCHCASE, &Controls::chkMatchCase},
    {"cmdFind", ID_CMDFIND, &Controls::cmdFind},
    {"lstSmileys", ID_LSTSMILEYS, &Controls::lstSmileys},
    {"lblCountFound", ID_LBLCOUNTFOUND, &Controls::lblCountFound},
    {"lblStatus", ID_LBLSTATUS, &Controls::lblStatus},
    {"lstDescrs", ID_LSTDESCRS, &Controls::lstDescrs},
    {"lstCategories", ID_LSTCATEGORIES, &Controls::lstCategories},
};

const frmMain::Binding* frmMain::bindingOf(std::string_view name)
{
    for (const Binding& b : BINDINGS)
        if (b.name == name)
            return &b;
    return nullptr;
}

HWND frmMain::windowOf(const FormControl& row, int k) const
{
    if (row.name == "lblCategories")
        return controls_.lblCategories.at(static_cast<std::size_t>(k));
    const Binding* b = bindingOf(row.name);
    return b ? controls_.*(b->slot) : nullptr;
}

HWND frmMain::controlNamed(std::string_view name, int k) const
{
    return windowOf(FormRow(MAIN_FORM, name), k);
}

// Every row of the table, parents before children; the panes, the strip and
// the links' captions as their own branches.
void frmMain::createControls()
{
    Controls& c = controls_;
    for (const FormControl& row : MAIN_FORM.controls) {
        const HWND parent =
            row.parent.empty() ? hwnd_ : windowOf(FormRow(MAIN_FORM, row.parent), 0);
        const Binding* b = bindingOf(row.name);
        switch (row.kind) {
        case FormKind::Pane:
            c.*(b->slot) = CreatePane(parent, b->id, TwipsRect(row.box));
            break;
        case FormKind::Strip:
            strip_ = std::make_unique<StripPane>(hwnd_, b->id, TwipsRect(row.box));
            c.Pic = strip_->hwnd();
            break;
        case FormKind::Image:
            break;  // the logo: drawn by the strip over its bands
        case FormKind::Link:
            for (int k = 0; k < row.count; ++k) {
                tags_[k] = CATEGORY_NAMES[k];
                c.lblCategories[k] = CreateFormControl(row, parent, ID_LBLCATEGORIES + k, k,
                                                       CATEGORY_NAMES[k], LookOf(row));
            }
            break;
        case FormKind::Label:
            if (row.name == "lblFind") {
                // The buddy label: its "&" marks the access key of the text box.
                LabelLook look = LookOf(row);
                look.accessKey = true;
                c.lblFind = CreateFormControl(row, parent, b->id, 0, row.caption, look);
                break;
            }
            [[fallthrough]];
        default:
            c.*(b->slot) = CreateFormControl(row, parent, b->id);
            break;
        }
    }
    // No key or description is near this long, so a longer text would find
    // nothing; beyond it a pasted megabyte makes every key crawl.
    SendMessageW(c.txtFind, EM_SETLIMITTEXT, SEARCH_TEXT_LIMIT, 0);
    AddLeftPaneKeys(c.picLeftPane, c.lblCategories);
    AddCopyMenu(c.lstSmileys, *this);
    const auto lookup = [this](const FormControl& row, int k) { return windowOf(row, k); };
    StackByLayer(MAIN_FORM.controls, lookup);
    tabOrder_ = TabOrderOf(MAIN_FORM.controls, lookup);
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
    // F10 and a tap of Alt pass through to DefWindowProc, which opens the
    // menu in its own loop, so that their Return never reaches cmdFind.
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
