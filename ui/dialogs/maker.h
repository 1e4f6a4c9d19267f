// SPDX-License-Identifier: MIT
// The maker's addresses that both information dialogs link to.
#pragma once

#include <string_view>

namespace grinmark {

inline constexpr std::u16string_view MAKER_WEB_ADDRESS = u"http://www.example.com/";
inline constexpr std::u16string_view MAKER_EMAIL_ADDRESS = u"grin@example.com";
// Handed to the mail program as it stands: the subject is not percent-encoded.
inline constexpr std::u16string_view MAIL_LINK =
    u"mailto:grin@example.com?subject=Duzevaro vodododuv";
inline constexpr std::u16string_view MAKER_SIGNATURE = u"Вадим";

}  // namespace grinmark
