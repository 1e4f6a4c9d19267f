// SPDX-License-Identifier: MIT
// What the window tests share: a window shown and active as a user meets it,
// its controls by name, and the dark palette the links must stay readable on.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QTest>
#include <QWidget>

namespace grinmark::test {

// Shown, exposed and the active window, or false.
inline bool ShowActive(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    return QTest::qWaitFor([&] { return window.isActiveWindow(); });
}

// The control of that objectName under root; a test without it cannot go on.
template <typename T>
T* ControlNamed(const QObject& root, const char* name)
{
    T* w = root.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

inline QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return dark;
}

}  // namespace grinmark::test
