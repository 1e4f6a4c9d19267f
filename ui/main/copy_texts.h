// SPDX-License-Identifier: MIT
// The emoticon list's copy commands and the short notes that confirm them.
#pragma once

#include <string_view>

namespace grinmark {

inline constexpr std::u16string_view COPY_EMOTICON_CAPTION = u"Копировать смайлик";
inline constexpr std::u16string_view COPY_DESCRIPTION_CAPTION = u"Копировать описание";
inline constexpr std::u16string_view COPIED_EMOTICON_TIP = u"Смайлик скопирован";
inline constexpr std::u16string_view COPIED_DESCRIPTION_TIP = u"Описание скопировано";

}  // namespace grinmark
