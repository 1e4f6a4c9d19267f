// SPDX-License-Identifier: MIT
#include "menu_bar_keys.h"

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

}  // namespace

void KeepEnterInActiveMenuBar(QMenuBar* menuBar)
{
    menuBar->installEventFilter(new EnterInMenuBar(menuBar));
}

}  // namespace grinmark
