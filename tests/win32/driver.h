// SPDX-License-Identifier: MIT
// Drives the real windows as a user would: keys and clicks through SendInput,
// handled by the program's own message loop; and reads back what is shown.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace grinmark::test {

// Handles what is queued, until nothing more arrives for a short while.
void Settle();
// Handles messages until `done` holds or `milliseconds` have passed.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 3000);

// A key pressed and released, with modifiers (VK_SHIFT, VK_MENU, ...) held.
void Press(WORD key, std::initializer_list<WORD> modifiers = {});
// Characters typed as they stand, whatever the keyboard layout.
void Type(std::u16string_view text);
// Alt with a letter: an access key.
void AccessKey(char16_t letter);
// Several inputs at once, for a modal loop (a menu) that reads them itself.
struct Input {
    std::vector<INPUT> events;
    Input& key(WORD key, bool down);
    Input& character(char16_t c, bool down);
    // The mouse moved to a point of the window's client area, with button
    // events (MOUSEEVENTF_RIGHTDOWN, ...) there.
    Input& mouse(HWND window, POINT client, DWORD buttons = 0);
    void send();
};

// A left click at a point of the window's client area, or at its centre. A
// click on the spot of the one before waits out the double-click time, so
// that it stays a click.
void Click(HWND window, POINT client);
void Click(HWND window);
void MoveMouse(HWND window, POINT client);

// What the screen shows at a point of the window's client area.
COLORREF ScreenPixel(HWND window, POINT client);
// Whether any pixel in the window's client area shows this colour.
bool ShowsColour(HWND window, COLORREF colour);

std::u16string Text(HWND window);
std::wstring ClassName(HWND window);
// The client rectangle of `window` in the client coordinates of `parent`.
RECT RectIn(HWND window, HWND parent);
SIZE ClientSize(HWND window);

// A control's place and size, comparable and printable.
struct Box {
    int left, top, width, height;
    friend bool operator==(const Box&, const Box&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Box& b)
    {
        return out << b.left << "," << b.top << " " << b.width << "x" << b.height;
    }
};
Box BoxIn(HWND window, HWND parent);
// The font a control draws with.
LOGFONTW FontOf(HWND control);

// The ShellExecuteA stand-in's record of its last call.
struct ShellCall {
    int calls = 0;
    HWND owner = nullptr;
    std::string operation, file, directory;
    bool parametersNull = false, operationNull = false, fileNull = false, directoryNull = false;
    int show = -1;
};
ShellCall& LastShellCall();
HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                                    LPCSTR directory, INT show);

}  // namespace grinmark::test
