// SPDX-License-Identifier: MIT
#include "pictures.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace grinmark {

// Loads pictures from paths built by naming rules: the icon from one file per size, other pictures
// from a double-size file when one exists and the screen is dense.
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(
            QStringLiteral(":/grinmark/icons/%1x%1/apps/com.example.Grinmark.png").arg(size),
            QSize(size, size));
    }
    return icon;
}

QPixmap Picture(const QString& resource)
{
    // This is the highest ratio among the screens, so one dense screen is enough to pick the large
    // drawing.
    if (qGuiApp->devicePixelRatio() > 1.0) {
        const QFileInfo file(resource);
        const QString large = file.path() + QLatin1Char('/') + file.completeBaseName() +
            QLatin1String("@2x.") + file.suffix();
        // QImageReader gives a picture named "@2x" its device pixel ratio of 2.
        if (QFileInfo::exists(large))
            return QPixmap(large);
    }
    return QPixmap(resource);
}

}  // namespace grinmark
