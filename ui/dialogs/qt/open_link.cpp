// SPDX-License-Identifier: MIT
#include "open_link.h"

#include <QDir>
#include <QProcess>
#include <QString>

#include "ui/common/qt/qt_text.h"

namespace grinmark {

void OpenLink(NativeWindowHandle, std::u16string_view link)
{
    // One argument and no shell, so the blank in the mail subject stays part of
    // the link. Whether xdg-open finds a browser or a mail program is not ours
    // to report, and whatever it or the browser prints is not our output: its
    // standard streams go to the null device.
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({ToQString(link)});
    opener.setWorkingDirectory(QDir::currentPath());
    opener.setStandardInputFile(QProcess::nullDevice());
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    opener.startDetached();
}

}  // namespace grinmark
