#include "open_link.h"

#include <QDir>
#include <QProcess>
#include <QString>

namespace grinmark {

void OpenLink(NativeWindowHandle, std::u16string_view link)
{
    // One argument and no shell, so the blank in the mail subject stays part of
    // the link. Whether xdg-open finds a browser or a mail program is not ours
    // to report.
    QProcess::startDetached(QStringLiteral("xdg-open"),
                            {QString::fromUtf16(link.data(), static_cast<qsizetype>(link.size()))},
                            QDir::currentPath());
}

}  // namespace grinmark
