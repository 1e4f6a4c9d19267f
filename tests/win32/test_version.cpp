// SPDX-License-Identifier: MIT
// What the built Grinmark.exe carries: the version block as Windows reads it
// back, and the pictures among its resources.
#include <cstdio>
#include <string>
#include <vector>

#include "check.h"
#include "ui/common/win32/resource_ids.h"

using namespace grinmark::test;

namespace {

// main fills this in before it hands over to RunCases. VersionBlock and the resource case read it,
// so it has to be set before a case starts.
std::wstring ProgramPath;

// ctest names the program by the build tree's Unix path; Wine shows / as Z:.
std::wstring WindowsPath(const char* path)
{
    std::wstring wide;
    // The bytes are widened one by one, with no decoding of multibyte characters. The cast through
    // unsigned char keeps a byte above 0x7F from being sign-extended.
    for (const char* p = path; *p; ++p)
        wide += *p == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(*p));
    // Only a leading slash brings in the drive: /b/Grinmark.exe becomes Z:\b\Grinmark.exe, while a
    // relative path just has its slashes turned.
    return path[0] == '/' ? L"Z:" + wide : wide;
}

// Gives an empty vector on failure, so callers test for that first. VerQueryValueW returns
// pointers into this buffer, which means the vector must outlive whatever is read from it.
std::vector<char> VersionBlock()
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(ProgramPath.c_str(), &handle);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(ProgramPath.c_str(), 0, size, block.data()))
        block.clear();
    return block;
}

}  // namespace

TEST_CASE(version_numbers_are_10_0_0_0)
{
    std::vector<char> block = VersionBlock();
    REQUIRE(!block.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    REQUIRE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    CHECK_EQ(fixed->dwSignature, 0xFEEF04BDul);
    // The high word holds the major number and the low word the minor one, so 10.0 is 10 << 16.
    // The LS half holds the last two numbers, both zero.
    CHECK_EQ(fixed->dwFileVersionMS, 10ul << 16);
    CHECK_EQ(fixed->dwFileVersionLS, 0ul);
    CHECK_EQ(fixed->dwProductVersionMS, 10ul << 16);
    CHECK_EQ(fixed->dwProductVersionLS, 0ul);
    CHECK_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_CASE(version_strings_read_back_in_russian)
{
    std::vector<char> block = VersionBlock();
    REQUIRE(!block.empty());
    struct Translation {
        WORD language, codePage;
    }* translations = nullptr;
    UINT length = 0;
    REQUIRE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                           reinterpret_cast<void**>(&translations), &length));
    // One language and code page pair takes 4 bytes. A second translation in the block would make
    // the length 8 and stop the case here.
    REQUIRE(length == sizeof(Translation));
    // 0x0419 is Russian and 1200 is UTF-16. In hex 1200 is 04B0, which gives the 041904B0 in the
    // query path below.
    CHECK_EQ(translations->language, 0x0419);
    CHECK_EQ(translations->codePage, 1200);

    struct Row {
        const wchar_t* name;
        std::u16string_view value;
    };
    const Row rows[] = {
        {L"FileVersion", u"10.00"},
        {L"ProductVersion", u"10.00"},
        {L"ProductName", u"Grinmark 10.0.0 (14.04.2004)"},
        {L"FileDescription", u"Главный исполняемый файл программы Grinmark"},
        {L"InternalName", u"Grinmark"},
        {L"OriginalFilename", u"Grinmark.exe"},
        {L"LegalTrademarks", u""},
        {L"CompanyName", u"Вадим"},
        {L"LegalCopyright", u"© 2004 Вадим"},
    };
    for (const Row& row : rows) {
        const std::wstring query = L"\\StringFileInfo\\041904B0\\" + std::wstring(row.name);
        CONTEXT(Printable(std::u16string(reinterpret_cast<const char16_t*>(row.name))));
        wchar_t* value = nullptr;
        UINT chars = 0;
        const bool found =
            VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &chars);
        CHECK(found);
        // The value is read only after a successful query; a missing string is recorded by the
        // CHECK above and the loop goes on to the next row.
        if (found)
            CHECK_EQ(std::u16string(reinterpret_cast<const char16_t*>(value)),
                     std::u16string(row.value));
    }
}

TEST_CASE(program_carries_its_icon_cursor_and_pictures)
{
    // Loaded as a data file, the program is mapped for its resources and none of its code runs.
    HMODULE program = LoadLibraryExW(ProgramPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    REQUIRE(program);
    auto* icon = static_cast<HICON>(
        LoadImageW(program, MAKEINTRESOURCEW(IDI_GRINMARK), IMAGE_ICON, 32, 32, 0));
    REQUIRE(icon);
    // GetIconInfo makes new bitmaps for the colours and the mask, and the caller has to delete
    // both.
    ICONINFO info{};
    REQUIRE(GetIconInfo(icon, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    CHECK_EQ(colour.bmWidth, 32);
    CHECK_EQ(colour.bmHeight, 32);
    CHECK(info.hbmMask != nullptr);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    // The application icon is the first icon group, the one Explorer shows.
    CHECK(FindResourceW(program, MAKEINTRESOURCEW(IDI_GRINMARK), RT_GROUP_ICON) != nullptr);

    auto* cursor = static_cast<HCURSOR>(
        LoadImageW(program, MAKEINTRESOURCEW(IDC_LINK_CURSOR), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    REQUIRE(cursor);
    ICONINFO hotSpot{};
    REQUIRE(GetIconInfo(cursor, &hotSpot));
    // The same pair that tools/draw_images.cpp gives to makeCur, so the two change together.
    CHECK_EQ(hotSpot.xHotspot, 11ul);
    CHECK_EQ(hotSpot.yHotspot, 4ul);
    DeleteObject(hotSpot.hbmColor);
    DeleteObject(hotSpot.hbmMask);
    DestroyCursor(cursor);

    struct Picture {
        int id, width, height;
    };
    for (const Picture& p : {Picture{IDB_LOGO, 21, 122}, Picture{IDB_ABOUT, 426, 466}}) {
        CONTEXT("bitmap " + std::to_string(p.id));
        // Zero width and height without LR_DEFAULTSIZE ask for the size stored in the resource,
        // which is what the checks below need.
        auto* bitmap = static_cast<HBITMAP>(
            LoadImageW(program, MAKEINTRESOURCEW(p.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        REQUIRE(bitmap);
        BITMAP size{};
        GetObjectW(bitmap, sizeof size, &size);
        CHECK_EQ(size.bmWidth, p.width);
        CHECK_EQ(size.bmHeight, p.height);
        DeleteObject(bitmap);
    }
    for (int id : {IDI_PROGRAM1, IDI_PROGRAM2, IDI_PROGRAM3})
        CHECK(FindResourceW(program, MAKEINTRESOURCEW(id), RT_GROUP_ICON) != nullptr);
    FreeLibrary(program);
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::printf("usage: test_version PATH-OF-Grinmark.exe [CASE...]\n");
        return 2;
    }
    ProgramPath = WindowsPath(argv[1]);
    // Shifted by one, the path takes the slot of the program name and the case names follow it.
    return RunCases(argc - 1, argv + 1);
}
