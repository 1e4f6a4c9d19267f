// SPDX-License-Identifier: MIT
// A small harness for the Windows tests: named cases, checks that report the
// place and both values and go on, requirements that end the case, and the
// closing line "N passed, N failed" (the exit code is non-zero on failure).
#pragma once

#include <windows.h>

#include <sstream>
#include <string>
#include <string_view>

namespace grinmark::test {

using CaseFunction = void (*)();

struct RegisterCase {
    RegisterCase(const char* name, CaseFunction run);
};

std::string Printable(std::u16string_view text);
inline std::string Printable(const std::u16string& text)
{
    return Printable(std::u16string_view(text));
}
inline std::string Printable(const char16_t* text) { return Printable(std::u16string_view(text)); }
inline std::string Printable(const std::string& text) { return '"' + text + '"'; }
inline std::string Printable(const char* text) { return Printable(std::string(text)); }
inline std::string Printable(bool value) { return value ? "true" : "false"; }
template <typename T>
std::string Printable(const T& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

void Fail(const char* file, int line, const std::string& what);
[[noreturn]] void Abort(const char* file, int line, const std::string& what);

// Runs every case; the cases named on the command line only, if any.
int RunCases(int argc, char** argv);

}  // namespace grinmark::test

#define TEST_CASE(name)                                                                            \
    static void name();                                                                            \
    static const ::grinmark::test::RegisterCase name##_case(#name, name);                          \
    static void name()

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::grinmark::test::Fail(__FILE__, __LINE__, "CHECK(" #condition ")");                   \
    } while (false)

#define CHECK_EQ(actual, expected)                                                                 \
    do {                                                                                           \
        const auto& actual_ = (actual);                                                            \
        const auto& expected_ = (expected);                                                        \
        if (!(actual_ == expected_))                                                               \
            ::grinmark::test::Fail(__FILE__, __LINE__,                                             \
                                   #actual " is " + ::grinmark::test::Printable(actual_) +         \
                                       ", expected " + ::grinmark::test::Printable(expected_));    \
    } while (false)

#define REQUIRE(condition)                                                                         \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::grinmark::test::Abort(__FILE__, __LINE__, "REQUIRE(" #condition ")");                \
    } while (false)

// Adds a note (a table row's name, say) to every failure reported in its scope.
#define GRINMARK_JOIN2(a, b) a##b
#define GRINMARK_JOIN(a, b) GRINMARK_JOIN2(a, b)
#define CONTEXT(text) ::grinmark::test::Context GRINMARK_JOIN(context_, __LINE__)(text)

namespace grinmark::test {
class Context {
public:
    explicit Context(std::string text);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
};
}  // namespace grinmark::test
