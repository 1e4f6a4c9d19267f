// SPDX-License-Identifier: MIT
// The pictures of the Qt resource, at the size the screen needs.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace grinmark {

// The program's icon with an image for every size it is drawn in, so the
// window, the task bar and the switcher each get one drawn for their size.
QIcon ProgramIcon();

// The picture of a resource such as ":/grinmark/logo.png"; on a screen of more
// than one device pixel a logical pixel, its twice-as-large drawing
// ("logo@2x.png" beside it), which keeps the same logical size.
QPixmap Picture(const QString& resource);

}  // namespace grinmark
