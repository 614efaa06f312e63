#include "tests/sweeps/imports.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include "tests/support/import_table.h"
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

void Redirect(HMODULE module, std::string_view name, auto* replacement) {
    RedirectImport(module, name, reinterpret_cast<void*>(replacement));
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
