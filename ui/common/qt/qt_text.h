// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

namespace grinmark {

// The core's UTF-16 text as Qt holds it, code unit for code unit.
inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace grinmark
