// The DLL as Windows' loader sees it.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <set>
#include <span>

#include "devhost/library.h"

namespace qelmar {
namespace {

class Binary : public testing::Test {
protected:
    template <class T>
    const T* At(DWORD offset) const {
        // The module handle is the address at which the DLL is mapped, and the offsets in its
        // headers count from there, so no translation by section is needed as it would be for the
        // file on disk.
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(library.Handle()) + offset);
    }

    template <class T>
    const T* Directory(int entry) const {
        // The DOS header tells where the NT headers begin. The 64-bit layout is assumed; in a
        // 32-bit DLL the directories lie elsewhere.
        const auto* headers = At<IMAGE_NT_HEADERS64>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<T>(headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
    }

    devhost::Library library;
};

TEST_F(Binary, ExportsItsEntryPointsUndecoratedAndNothingElse) {
    const auto* directory = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::set<std::string> names;
    for (const DWORD name : std::span(At<DWORD>(directory->AddressOfNames), directory->NumberOfNames)) {
        names.insert(At<char>(name));
    }
    // Only a build whose path contains "release" is held to not exporting the probe; erasing an
    // absent name does nothing.
    if (devhost::LibraryPath().find(L"release") == std::wstring::npos) names.erase("AttachHeapProbe");

    EXPECT_EQ(names, (std::set<std::string>{"CheckVersion", "CommandeComposante", "DllMain", "Execution",
                                            "ExternalTermLibrary", "InfoComposante", "bExternalInitLibrary",
                                            "bInitZLConvFromVM", "pQueryProxy"}));
}

// Direct3D is not among them: a machine without it must still load the engine.
TEST_F(Binary, ImportsOnlyWindowsOwnLibraries) {
    const std::set<std::string> allowed = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",   "gdiplus.dll",
                                           "kernel32.dll", "msvcrt.dll",   "user32.dll",   "winspool.drv"};
    // A descriptor whose Name is zero ends the list. Delay-loaded libraries have a directory of
    // their own and are not seen here.
    for (const auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name;
         ++import) {
        std::string name = At<char>(import->Name);
        // Import names may be in any case, while the allowed ones are in lower case.
        CharLowerA(name.data());
        EXPECT_TRUE(allowed.contains(name)) << name;
    }
}

}  // namespace
}  // namespace qelmar
