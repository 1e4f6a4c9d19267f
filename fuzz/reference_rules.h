// SPDX-License-Identifier: MIT
// Plain models of the text comparison, the count line and a category's rows,
// written from the rules and not from browse/: slow, obvious loops that the
// fuzz targets hold the real code to.
#pragma once

#include <QChar>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The models are not what is being fuzzed: no coverage feedback from them, so
// that new paths count only in the code under test.
#if defined(__clang__)
#define GRINMARK_MODEL __attribute__((no_sanitize("coverage")))
#else
#define GRINMARK_MODEL
#endif

namespace grinmark::reference {

// The letters that ignoring case pairs up: each upper-case (or title-case)
// Latin or Cyrillic letter of the BMP with its one-unit lower-case form, as
// Qt's Unicode tables give them.
class CasePairs {
public:
    CasePairs()
    {
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            lower_[c] = char16_t(c);
            upper_[c] = char16_t(c);
        }
        // Descending, so a lower-case letter with two capitals (k: K and the
        // Kelvin sign) keeps the lower-numbered one as its partner.
        for (char32_t c = 0xFFFF; c > 0; --c) {
            const QChar::Script script = QChar::script(c);
            if (script != QChar::Script_Latin && script != QChar::Script_Cyrillic)
                continue;
            const char32_t lower = QChar::toLower(c);
            if (lower == c || lower > 0xFFFF)
                continue;
            lower_[c] = char16_t(lower);
            upper_[lower] = char16_t(c);
        }
    }

    // A unit matches itself, and a capital and its lower-case form match each
    // other; two capitals with one lower-case form do not match each other.
    GRINMARK_MODEL bool same(char16_t a, char16_t b) const
    {
        return a == b || lower_[a] == b || lower_[b] == a;
    }

    // The same letter in the other case, or the unit itself.
    GRINMARK_MODEL char16_t otherCase(char16_t c) const
    {
        return lower_[c] != c ? lower_[c] : upper_[c];
    }

private:
    std::array<char16_t, 0x10000> lower_{};
    std::array<char16_t, 0x10000> upper_{};
};

// Tries every start position; an empty text holds nothing, not even an empty
// sought text, and an empty sought text is in every other text.
GRINMARK_MODEL inline bool Contains(std::u16string_view text, std::u16string_view sought,
                                    bool ignoreCase, const CasePairs& pairs)
{
    if (text.empty())
        return false;
    for (std::size_t at = 0; at + sought.size() <= text.size(); ++at) {
        std::size_t j = 0;
        while (j < sought.size() &&
               (ignoreCase ? pairs.same(text[at + j], sought[j]) : text[at + j] == sought[j]))
            ++j;
        if (j == sought.size())
            return true;
    }
    return false;
}

// "Найден 1 смайлик", "Найдено 2 смайлика", "Найдено 5 смайликов"; 11 to 14 of
// every hundred take the last form.
GRINMARK_MODEL inline std::u16string CountLine(int n)
{
    std::u16string number;
    for (const char c : std::to_string(n))
        number += char16_t(c);
    const int units = n % 10, tens = n % 100 / 10;
    if (tens != 1 && units == 1)
        return u"Найден " + number + u" смайлик";
    if (tens != 1 && units >= 2 && units <= 4)
        return u"Найдено " + number + u" смайлика";
    return u"Найдено " + number + u" смайликов";
}

// Prints what differed and stops the run: libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what, std::u16string_view a = {},
                              std::u16string_view b = {})
{
    std::fprintf(stderr, "wrong answer: %s\n", what);
    for (std::u16string_view s : {a, b}) {
        std::fprintf(stderr, "  [%zu]", s.size());
        for (std::size_t i = 0; i < s.size() && i < 64; ++i)
            std::fprintf(stderr, " %04X", unsigned(s[i]));
        std::fprintf(stderr, s.size() > 64 ? " ...\n" : "\n");
    }
    std::abort();
}

}  // namespace grinmark::reference
