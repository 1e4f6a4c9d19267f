// SPDX-License-Identifier: MIT
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/common/qt/fonts.h"
#include "ui/common/qt/pictures.h"
#include "ui/main/qt/frmMain.h"

namespace {

QString startupWarning;

// Without a display Qt would abort with a core dump; say it in one line instead.
// Warnings while connecting are held back: the first one names the display.
void ReportStartup(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        if (startupWarning.isEmpty())
            startupWarning = message;
        return;
    }
    const QString reason = startupWarning.isEmpty()
        ? message.section(QLatin1Char('\n'), 0, 0)
        : startupWarning.section(QLatin1String(": "), -1);
    std::fprintf(stderr, "grinmark: cannot open a window: %s\n", qPrintable(reason));
    std::_Exit(1);
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "grinmark: no display to show the window on (DISPLAY is not set)\n");
        return 1;
    }
    qInstallMessageHandler(ReportStartup);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    if (!startupWarning.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(startupWarning));
    QApplication::setApplicationName(QStringLiteral("Grinmark"));
    QApplication::setApplicationVersion(QStringLiteral(GRINMARK_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(GRINMARK_APP_ID));
    QApplication::setWindowIcon(grinmark::ProgramIcon());
    grinmark::RegisterFontSubstitutes();

    grinmark::frmMain window;
    window.show();
    return app.exec();
}
