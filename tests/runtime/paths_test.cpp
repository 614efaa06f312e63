#include "runtime/paths.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace qelmar {
namespace {

TEST(Paths, SplitAtAnyLength) {
    const std::wstring longFolder = L"\\" + std::wstring(300, L'f') + L"\\";
    const struct {
        std::wstring drive, folder, name, extension;
    } cases[] = {
        {L"C:", L"\\charts\\", L"sales.2024", L".bmp"},
        {L"\\\\server\\share", L"\\", L"a", L".emf"},
        {L"//server/share", L"", L"", L""},
        {L"", L"\\\\", L"server", L""},
        {L"", L"old.d/", L"name", L""},
        {L"C:", longFolder, L"a", L".wmf"},
    };
    for (const auto& row : cases) {
        const std::wstring path = row.drive + row.folder + row.name + row.extension;
        const PathParts parts = SplitPath(path);
        EXPECT_EQ(parts.drive, row.drive);
        EXPECT_EQ(parts.folder, row.folder);
        EXPECT_EQ(parts.extension, row.extension);
        EXPECT_EQ(ExtractFolder(path), row.drive + row.folder);
    }
    EXPECT_TRUE(bIsFolder(ExtractFolder(L"bare.bmp")));
}

TEST(Paths, TakeTheLongPrefixWhenTheyNeedIt) {
    const std::wstring local = L"C:\\" + std::wstring(247, L'x');
    EXPECT_EQ(CFilePath(local).Text(), local);
    EXPECT_EQ(CFilePath(local, CFilePath::Use::NewFolder).Text(), L"\\\\?\\" + local);

    const std::wstring share = L"server\\share\\" + std::wstring(250, L'x');
    EXPECT_EQ(CFilePath(L"\\\\" + share).Text(), L"\\\\?\\UNC\\" + share);
    EXPECT_EQ(CFilePath(L"\\\\?\\UNC\\" + share).Text(), L"\\\\?\\UNC\\" + share);
    EXPECT_FALSE(CFilePath(L"").bIsFull());
}

TEST(Folders, AreCreatedWithTheirParents) {
    const std::wstring top = bGetTempFolder().value() + L"qelmar-folders-" + std::to_wstring(GetTickCount());
    const std::wstring middle = top + L"\\" + std::wstring(150, L'm');
    const std::wstring bottom = middle + L"/" + std::wstring(150, L'b');
    EXPECT_FALSE(bIsFolder(top));
    EXPECT_TRUE(bCreateFolderPath(bottom + L"\\"));
    EXPECT_TRUE(bCreateFolderPath(bottom));
    EXPECT_TRUE(bIsFolder(bottom));
    for (const auto& folder : {bottom, middle, top}) EXPECT_TRUE(RemoveDirectoryW(CFilePath(folder).pszGet()));
}

TEST(Folders, AreRefusedWithTheReasonInTheLastError) {
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const struct {
        std::wstring path;
        DWORD error;
    } cases[] = {
        {L"C:", ERROR_ACCESS_DENIED},
        {L"C:\\", ERROR_ACCESS_DENIED},
        {L"\\\\server", ERROR_ACCESS_DENIED},
        {program, ERROR_ALREADY_EXISTS},
        {std::wstring(program) + L"\\below", ERROR_ALREADY_EXISTS},
    };
    const UINT errorMode = GetErrorMode();
    for (const auto& row : cases) {
        EXPECT_FALSE(bCreateFolderPath(row.path));
        EXPECT_EQ(GetLastError(), row.error);
    }
    EXPECT_EQ(GetErrorMode(), errorMode);
    EXPECT_FALSE(bCreateFolderPath(L""));
    EXPECT_FALSE(bIsFolder(program));
}

}  // namespace
}  // namespace qelmar
