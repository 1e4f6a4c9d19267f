// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QStringList>

namespace grinmark {

void RegisterFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
}

QFont DialogFont(bool bold, bool underline)
{
    RegisterFontSubstitutes();
    // Asking for the stand-in first spares the start a failed lookup.
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif")});
    f.setPixelSize(11);
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::PreferMatch);
    return f;
}

}  // namespace grinmark
