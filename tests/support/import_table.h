// The DLL's table of imports, where a test can put its own answer for one of the DLL's calls into Windows.
#pragma once

#include <windows.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qelmar {
namespace import_table {

template <class T>
T* At(HMODULE module, uintptr_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

}  // namespace import_table

// The slot of the DLL's table that holds the address it calls for NAME.
inline void** FindImport(HMODULE module, std::string_view name) {
    using import_table::At;
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
        void** address = At<void*>(module, library->FirstThunk);
        for (const auto* entry = At<uintptr_t>(module, library->OriginalFirstThunk); *entry; ++entry, ++address) {
            if (IMAGE_SNAP_BY_ORDINAL(*entry)) continue;
            if (name == At<char>(module, *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name))) return address;
        }
    }
    throw std::runtime_error("the DLL does not import " + std::string(name));
}

// Has the DLL call REPLACEMENT for NAME. Answers what it called before.
inline void* RedirectImport(HMODULE module, std::string_view name, void* replacement) {
    void** address = FindImport(module, name);
    DWORD protection = 0;
    VirtualProtect(address, sizeof *address, PAGE_READWRITE, &protection);
    void* const before = *address;
    *address = replacement;
    VirtualProtect(address, sizeof *address, protection, &protection);
    return before;
}

}  // namespace qelmar
