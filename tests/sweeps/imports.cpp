#include "tests/sweeps/imports.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <stdexcept>

#include "tests/sweeps/round.h"

namespace qelmar::sweeps {
namespace {

BOOL WINAPI ChooseBoldFont(CHOOSEFONTW* dialog) {
    dialog->lpLogFont->lfWeight = FW_BOLD;
    return TRUE;
}

BOOL WINAPI ChooseScratchFile(OPENFILENAMEW* dialog) {
    lstrcpynW(dialog->lpstrFile, (ScratchFolder() / L"chosen.bmp").c_str(), dialog->nMaxFile);
    return TRUE;
}

BOOL WINAPI ChooseNoPrinter(PRINTDLGW*) { return FALSE; }

int WINAPI Acknowledge(HWND, const wchar_t*, const wchar_t*, UINT) { return IDOK; }

HMODULE WINAPI LoadNothing(const wchar_t*, HANDLE, DWORD) { return nullptr; }

template <class T>
T* At(HMODULE module, uintptr_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

void** FindImport(HMODULE module, std::string_view name) {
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

void Redirect(HMODULE module, std::string_view name, auto* replacement) {
    void** address = FindImport(module, name);
    DWORD protection = 0;
    VirtualProtect(address, sizeof *address, PAGE_READWRITE, &protection);
    *address = reinterpret_cast<void*>(replacement);
    VirtualProtect(address, sizeof *address, protection, &protection);
}

}  // namespace

void AnswerDialogs(const devhost::Library& library) {
    Redirect(library.Handle(), "ChooseFontW", ChooseBoldFont);
    Redirect(library.Handle(), "GetSaveFileNameW", ChooseScratchFile);
    Redirect(library.Handle(), "PrintDlgW", ChooseNoPrinter);
    Redirect(library.Handle(), "MessageBoxW", Acknowledge);
}

void WithholdDirect3D(const devhost::Library& library) { Redirect(library.Handle(), "LoadLibraryExW", LoadNothing); }

}  // namespace qelmar::sweeps
