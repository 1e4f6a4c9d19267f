// SPDX-License-Identifier: MIT
// Lets QTest compare and print UTF-16 strings.
#pragma once

#include <QString>
#include <QTest>
#include <string>

namespace grinmark {
inline QString Q(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace grinmark
