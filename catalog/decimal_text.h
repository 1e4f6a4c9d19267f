// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace grinmark {

// A whole number in plain decimal digits: no sign for zero or more, no padding,
// no separators.
inline std::u16string DecimalText(int n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace grinmark
