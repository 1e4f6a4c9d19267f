// SPDX-License-Identifier: MIT
#include "menu_bar_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace grinmark {
namespace {

class EnterInMenuBar final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Accepting the override keeps window shortcuts off the key, which then
        // comes to the menu bar as a plain key press.
        if (event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* bar = static_cast<QMenuBar*>(watched);
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && bar->hasFocus() &&
                bar->activeAction())
                event->accept();
        }
        return false;
    }
};

// While a screen reader listens to keys, Qt holds each key event back, asks
// the reader, then delivers a copy: not spontaneous and without a time stamp.
// A bare Alt delivered twice would make the menu bar active and at once
// inactive again (or the other way round), so the copies of Alt are dropped.
class AltOnlyOnce final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            return key->key() == Qt::Key_Alt && !event->spontaneous() && key->timestamp() == 0;
        }
        default:
            return false;
        }
    }
};

}  // namespace

void KeepEnterInActiveMenuBar(QMenuBar* menuBar)
{
    menuBar->installEventFilter(new EnterInMenuBar(menuBar));
    QCoreApplication::instance()->installEventFilter(new AltOnlyOnce(menuBar));
}

}  // namespace grinmark
