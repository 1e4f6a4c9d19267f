// SPDX-License-Identifier: MIT
// Starts, shows one window, lets it paint, and quits: `startup_probe main` for
// the main window, `startup_probe bare` for an empty window of the same size,
// `startup_probe text` for that window with one line of text (it loads fonts).
// Timed from outside, e.g. hyperfine 'startup_probe bare' 'startup_probe main'.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstring>

#include "ui/common/qt/fonts.h"
#include "ui/main/qt/frmMain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "main";
    std::unique_ptr<QMainWindow> window;
    if (std::strcmp(mode, "main") != 0) {
        window = std::make_unique<QMainWindow>();
        window->resize(415, 362);
        if (std::strcmp(mode, "text") == 0)
            window->setCentralWidget(new QLabel(QStringLiteral("Найдено 516 смайликов")));
    } else {
        grinmark::RegisterFontSubstitutes();
        window = std::make_unique<grinmark::frmMain>();
    }
    window->show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
