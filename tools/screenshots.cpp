// SPDX-License-Identifier: MIT
// Saves pictures of the main window and the two dialogs for the README:
//   screenshots OUTDIR
// Under a real X server (xvfb-run with a window manager) the shots include the
// title bar; elsewhere they are grabs of the client area.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "tests/shown_window.h"
#include "ui/common/qt/fonts.h"
#include "ui/common/qt/pictures.h"
#include "ui/main/qt/frmMain.h"

namespace {

// A popup open over the window is taken in too, where it runs past the frame.
QPixmap Shot(QWidget& w)
{
    QApplication::processEvents();
    QTest::qWait(300);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QRect frame = w.frameGeometry();
        if (const QWidget* popup = QApplication::activePopupWidget())
            frame |= popup->frameGeometry().marginsAdded(QMargins(0, 0, 8, 8));
        return w.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    }
    return w.grab();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QApplication::setWindowIcon(grinmark::ProgramIcon());
    grinmark::RegisterFontSubstitutes();

    grinmark::frmMain window;
    window.move(40, 40);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    Shot(window).save(out.filePath(QStringLiteral("main.png")));

    // A search with a hit picked: the hit's category link turns red.
    auto* find = window.findChild<QLineEdit*>(QStringLiteral("txtFind"));
    find->setText(QStringLiteral(":-)"));
    window.findChild<QPushButton*>(QStringLiteral("cmdFind"))->click();
    auto* list = window.findChild<QListView*>(QStringLiteral("lstSmileys"));
    list->setCurrentIndex(list->model()->index(17, 0));
    list->setFocus();
    Shot(window).save(out.filePath(QStringLiteral("main-search.png")));

    // The left pane from the keyboard: the mark on the fourth link, the third
    // one browsed with Space.
    auto* pane = window.findChild<QWidget*>(QStringLiteral("picLeftPane"));
    pane->setFocus(Qt::TabFocusReason);
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space, Qt::Key_Down})
        QTest::keyClick(pane, Qt::Key(key));
    Shot(window).save(out.filePath(QStringLiteral("main-focus-mark.png")));

    // The copy menu on a row, as a right click opens it.
    list->setCurrentIndex(list->model()->index(4, 0));
    list->setFocus();
    const QPoint at = list->visualRect(list->model()->index(4, 0)).center() - QPoint(60, 0);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &rightClick);
    Shot(window).save(out.filePath(QStringLiteral("main-copy-menu.png")));
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();

    // The two dialogs, opened from the menu as the user would.
    const std::pair<const char*, const char*> dialogs[] = {{"miAbout", "frmAbout"},
                                                           {"miOthers", "frmOthers"}};
    for (const auto& [item, name] : dialogs) {
        window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
        auto* dialog = window.findChild<QDialog*>(QString::fromLatin1(name));
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return 1;
        const QString file = QString::fromLatin1(name) == QLatin1String("frmAbout")
            ? QStringLiteral("about.png")
            : QStringLiteral("others.png");
        Shot(*dialog).save(out.filePath(file));
        dialog->close();
    }

    // A dark palette: the links take lighter shades of their hues.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(grinmark::test::DarkPalette());
    window.findChild<QPushButton*>(QStringLiteral("cmdFind"))->click();
    list->setCurrentIndex(list->model()->index(17, 0));
    list->setFocus();
    Shot(window).save(out.filePath(QStringLiteral("main-dark.png")));
    return 0;
}
