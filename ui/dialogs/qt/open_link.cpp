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
    // to report.
    QProcess::startDetached(QStringLiteral("xdg-open"), {ToQString(link)}, QDir::currentPath());
}

}  // namespace grinmark
