// SPDX-License-Identifier: MIT
// Saves pictures of the main window for the README:
//   screenshots OUTDIR
// Under a real X server (xvfb-run with a window manager) the shots include the
// title bar; elsewhere they are grabs of the client area.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "ui/common/qt/fonts.h"
#include "ui/common/qt/pictures.h"
#include "ui/main/qt/frmMain.h"

namespace {

QPixmap Shot(QWidget& w)
{
    QApplication::processEvents();
    QTest::qWait(300);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QRect frame = w.frameGeometry();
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
    return 0;
}
