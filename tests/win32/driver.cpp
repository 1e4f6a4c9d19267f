// SPDX-License-Identifier: MIT
#include "driver.h"

#include <shellapi.h>

#include <cstdlib>

#include "ui/common/win32/message_loop.h"
#include "ui/common/win32/wide_text.h"

namespace grinmark::test {

// Injects keyboard and mouse input through the system, pumps this thread's messages so that its
// windows handle it, and reads windows and the screen back. Press, Type, Click and MoveMouse end
// in Settle, so their effect can be checked on return; Input::send does not, which leaves the
// queued input to whoever pumps next. Settle wants three empty polls in a row, 10 ms apart, and
// gives up after two seconds, so a window that keeps posting messages cannot hang it.
// RecordShellExecute writes to the one record that LastShellCall hands out.
void Settle()
{
    // SendInput reaches the queue through the window system; wait until it
    // has stopped arriving.
    int quiet = 0;
    const DWORD start = GetTickCount();
    while (quiet < 3 && GetTickCount() - start < 2000) {
        if (GetQueueStatus(QS_ALLINPUT) == 0) {
            ++quiet;
            Sleep(10);
        } else {
            quiet = 0;
        }
        PumpMessages();
    }
}

// The condition is tested after each pump and before the timeout, so it is tried at least once
// even with a timeout of 0.
bool WaitFor(const std::function<bool()>& done, int milliseconds)
{
    const DWORD start = GetTickCount();
    for (;;) {
        PumpMessages();
        if (done())
            return true;
        // The unsigned difference stays right when the tick count wraps round to zero.
        if (static_cast<int>(GetTickCount() - start) > milliseconds)
            return false;
        Sleep(5);
    }
}

// Only appends one key transition; nothing reaches the system before send(). A press needs a
// matching release, or the key stays down for later input.
Input& Input::key(WORD key, bool down)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = key;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    events.push_back(in);
    return *this;
}

// wVk stays 0, as KEYEVENTF_UNICODE requires. The unit is one UTF-16 code unit, so a character
// outside the BMP takes two calls.
Input& Input::character(char16_t c, bool down)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wScan = c;
    in.ki.dwFlags = KEYEVENTF_UNICODE | (down ? 0 : KEYEVENTF_KEYUP);
    events.push_back(in);
    return *this;
}

Input& Input::mouse(HWND window, POINT client, DWORD buttons)
{
    ClientToScreen(window, &client);
    INPUT in{};
    in.type = INPUT_MOUSE;
    // Absolute coordinates span 65536 units across the primary screen. The +1 offsets rounding
    // down: x = 100 on a width of 1920 gives 3413, which maps back to 99.99, while 3414 maps back
    // to 100.02 and so to pixel 100.
    in.mi.dx = MulDiv(client.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    in.mi.dy = MulDiv(client.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    events.push_back(in);
    // The order of this list puts each press before its release, whatever the order of the bits:
    // RIGHTDOWN | RIGHTUP queues move, down, up.
    for (DWORD flag :
         {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP}) {
        if (buttons & flag) {
            INPUT button{};
            button.type = INPUT_MOUSE;
            button.mi.dwFlags = flag;
            events.push_back(button);
        }
    }
    return *this;
}

void Input::send()
{
    // One call for the whole batch keeps other input from falling between its events.
    SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
    events.clear();
}

void Press(WORD key, std::initializer_list<WORD> modifiers)
{
    Input in;
    for (WORD m : modifiers)
        in.key(m, true);
    in.key(key, true).key(key, false);
    // Modifiers are released in reverse, the last one pressed first, after the key itself is up.
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m)
        in.key(*m, false);
    in.send();
    Settle();
}

void Type(std::u16string_view text)
{
    Input in;
    for (char16_t c : text)
        in.character(c, true).character(c, false);
    in.send();
    Settle();
}

void AccessKey(char16_t letter)
{
    // Wine garbles the character of an Alt+VK_PACKET input (the Alt bit of
    // lParam lands in it), and the keyboard here types Latin letters; so the
    // WM_SYSCHAR that Alt with a Cyrillic key makes is posted to the focus.
    PostMessageW(GetFocus(), WM_SYSCHAR, letter, 0x20000001);
    Settle();
}

namespace {

// Any non-zero `buttons` means a left click; zero only moves the pointer.
void MouseTo(HWND window, POINT client, DWORD buttons)
{
    POINT screen = client;
    ClientToScreen(window, &screen);
    if (buttons) {
        static POINT lastSpot{-100, -100};
        static DWORD lastTime = 0;
        const DWORD since = GetTickCount() - lastTime;
        // A second click near the last one and soon after it would count as a double click. With a
        // double-click time of 500 ms and 120 ms gone, this sleeps 400 ms. The `since` test also
        // keeps the unsigned subtraction from wrapping.
        if (std::abs(screen.x - lastSpot.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
            std::abs(screen.y - lastSpot.y) <= GetSystemMetrics(SM_CYDOUBLECLK) &&
            since <= GetDoubleClickTime())
            Sleep(GetDoubleClickTime() - since + 20);
        lastSpot = screen;
        lastTime = GetTickCount();
    }
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT in[3]{};
    in[0].type = INPUT_MOUSE;
    in[0].mi.dx = MulDiv(screen.x, 65536, width) + 1;
    in[0].mi.dy = MulDiv(screen.y, 65536, height) + 1;
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    UINT count = 1;
    if (buttons) {
        in[1].type = in[2].type = INPUT_MOUSE;
        in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        count = 3;
    }
    SendInput(count, in, sizeof(INPUT));
    Settle();
}

}  // namespace

void Click(HWND window, POINT client) { MouseTo(window, client, 1); }

void Click(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    Click(window, POINT{r.right / 2, r.bottom / 2});
}

void MoveMouse(HWND window, POINT client) { MouseTo(window, client, 0); }

COLORREF ScreenPixel(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, client.x, client.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

bool ShowsColour(HWND window, COLORREF colour)
{
    RECT r;
    GetClientRect(window, &r);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, r.right, r.bottom);
    // The pixels are copied once and searched in memory, so the whole search sees one moment of
    // the screen. It reads the screen, so another window lying on top is searched too.
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, r.right, r.bottom, screen, origin.x, origin.y, SRCCOPY);
    bool found = false;
    for (int y = 0; y < r.bottom && !found; ++y)
        for (int x = 0; x < r.right && !found; ++x)
            found = GetPixel(copy, x, y) == colour;
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return found;
}

std::u16string Text(HWND window) { return WindowText(window); }

std::wstring ClassName(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

RECT RectIn(HWND window, HWND parent)
{
    RECT r;
    // This is the outer rectangle, borders included, in screen coordinates; both corners are then
    // mapped.
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

SIZE ClientSize(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

ShellCall& LastShellCall()
{
    // One record for the whole process: `calls` keeps counting from case to case unless a caller
    // resets it.
    static ShellCall call;
    return call;
}

HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                                    LPCSTR directory, INT show)
{
    ShellCall& call = LastShellCall();
    ++call.calls;
    call.owner = owner;
    // Null is recorded apart from the text, because the strings below hold "" for null and for
    // empty alike.
    call.operationNull = operation == nullptr;
    call.fileNull = file == nullptr;
    call.directoryNull = directory == nullptr;
    call.parametersNull = parameters == nullptr;
    call.operation = operation ? operation : "";
    call.file = file ? file : "";
    call.directory = directory ? directory : "";
    call.show = show;
    // What the shell answers when no program is registered for the link.
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_NOASSOC));
}

Box BoxIn(HWND window, HWND parent)
{
    const RECT r = RectIn(window, parent);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

LOGFONTW FontOf(HWND control)
{
    // Zeroed first, so a control that reports no font gives an all-zero LOGFONTW.
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    return lf;
}

}  // namespace grinmark::test
