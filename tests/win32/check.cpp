// SPDX-License-Identifier: MIT
#include "check.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <vector>

namespace grinmark::test {
namespace {

// Keeps the list of test cases, runs them one after another and prints the results. RegisterCase
// fills the list, and RunCases walks it in that order. During a case, failures reach Report, which
// prints them with the notes of the open Context objects and sets currentFailed; RunCases clears
// that flag before each case and reads it after.
struct Case {
    const char* name;
    CaseFunction run;
};

// Thrown by Abort once the failure is printed, so its handler in RunCases has nothing left to do.
struct CaseAborted {};

std::vector<Case>& Cases()
{
    // Built on first use, because RegisterCase objects in other source files may be constructed
    // before this file's own globals.
    static std::vector<Case> cases;
    return cases;
}

std::vector<std::string>& Contexts()
{
    static std::vector<std::string> contexts;
    return contexts;
}

bool currentFailed = false;

void Report(const char* file, int line, const std::string& what)
{
    const char* base = std::strrchr(file, '/');
    std::string where = std::string(base ? base + 1 : file) + ":" + std::to_string(line) + ": ";
    for (const std::string& context : Contexts())
        where += "[" + context + "] ";
    std::printf("    %s%s\n", where.c_str(), what.c_str());
    std::fflush(stdout);
    currentFailed = true;
}

}  // namespace

RegisterCase::RegisterCase(const char* name, CaseFunction run) { Cases().push_back({name, run}); }

Context::Context(std::string text) { Contexts().push_back(std::move(text)); }
// Contexts live in nested scopes, so the last note is this object's own. Unwinding after Abort
// removes notes the same way.
Context::~Context() { Contexts().pop_back(); }

std::string Printable(std::u16string_view text)
{
    std::string utf8;
    // WideCharToMultiByte treats a length of 0 as an error, so empty text skips it. Otherwise the
    // first call measures and the second writes.
    if (!text.empty()) {
        const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
        const int length = static_cast<int>(text.size());
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
        utf8.resize(static_cast<std::size_t>(bytes));
        WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), bytes, nullptr, nullptr);
    }
    return "u\"" + utf8 + '"';
}

void Fail(const char* file, int line, const std::string& what) { Report(file, line, what); }

void Abort(const char* file, int line, const std::string& what)
{
    Report(file, line, what);
    throw CaseAborted{};
}

int RunCases(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);  // UTF-8 as it is, LF line ends
    int passed = 0, failed = 0;
    for (const Case& c : Cases()) {
        if (argc > 1) {
            bool chosen = false;
            for (int i = 1; i < argc; ++i)
                chosen = chosen || std::strcmp(argv[i], c.name) == 0;
            if (!chosen)
                continue;
        }
        std::printf("%s\n", c.name);
        // Flushed before the case runs, so its name is on record even if the process dies in it.
        std::fflush(stdout);
        currentFailed = false;
        const DWORD start = GetTickCount();
        try {
            c.run();
        } catch (const CaseAborted&) {
        } catch (const std::exception& e) {
            // The exception carries no place of its own, so this one is given. The case's contexts
            // are already gone by now.
            Report(__FILE__, __LINE__, std::string("exception: ") + e.what());
        }
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms.
        const unsigned long elapsed = GetTickCount() - start;
        if (currentFailed) {
            ++failed;
            std::printf("  FAILED %s (%lu ms)\n", c.name, elapsed);
        } else {
            ++passed;
            std::printf("  ok (%lu ms)\n", elapsed);
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}

}  // namespace grinmark::test
