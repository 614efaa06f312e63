/*
 * Runs the font, save and message dialogs through System(). Choosing a font and saving both take
 * the slot rather than a graph, and ask it again once the dialog returns, since the earlier graph
 * may be gone by then. Saving uses one table of formats twice: first to build the dialog's filter,
 * then to find the export function for the name that came back.
 */
#include "presentation/end_user/dialogs.h"

#include <bit>

#include "model/graph.h"
#include "model/graph_slot.h"
#include "presentation/end_user/system_calls.h"
#include "presentation/export.h"
#include "runtime/errors/error.h"
#include "runtime/errors/messages.h"
#include "runtime/paths.h"
#include "runtime/scope_exit.h"

namespace qelmar {
namespace {

struct FileFormat {
    std::wstring_view name;
    const wchar_t* extension;
    bool (*write)(CGraph&, const std::wstring&);
};

// The order counts: a Direct3D chart is offered the first entry alone, and the dialog's filter
// index selects by position.
constexpr FileFormat kFormats[] = {
    {L"Bitmap", L".bmp", bExportBMP},
    {L"WMF", L".wmf", bExportWMF},
    {L"EMF", L".emf", bExportEMF},
};

// Direct3D draws pixels only.
std::span<const FileFormat> FormatsOf(CGraph& graph) {
    return std::span(kFormats).first(graph.pGetDirect3DGraph() ? 1 : std::size(kFormats));
}

// Each format becomes two null-ended strings, a label and a pattern, such as "Bitmap (*.bmp)" and
// "*.bmp". The list must end with one more null, which c_str() supplies.
std::wstring FilterOf(std::span<const FileFormat> formats) {
    std::wstring filter;
    for (const FileFormat& format : formats) {
        const std::wstring pattern = std::wstring(L"*") + format.extension;
        filter += std::wstring(format.name) + L" (" + pattern + L')' + L'\0' + pattern + L'\0';
    }
    return filter;
}

// By the name's extension, else by the filter, which counts from 1.
const FileFormat& ChosenFormat(std::wstring_view fileName, size_t filter) {
    // Copied into a string because the comparison, given a length of -1, reads up to a null.
    const std::wstring extension(SplitPath(fileName).extension);
    const auto* named = std::ranges::find_if(kFormats, [&](const FileFormat& format) {
        return CompareStringOrdinal(extension.c_str(), -1, format.extension, -1, /*bIgnoreCase=*/TRUE) == CSTR_EQUAL;
    });
    // The clamp keeps the index inside the table: "chart.xyz" with filter 2 gives WMF, and filter
    // 0 counts as 1.
    return named != std::end(kFormats) ? *named : kFormats[std::clamp<size_t>(filter, 1, std::size(kFormats)) - 1];
}

}  // namespace

bool bChooseFont(CGraphSlot& slot, HWND owner, FontRole role) {
    const CFontRecord& current = slot.Graph()->working.Font(role);
    auto font = std::bit_cast<LOGFONTW>(current.font);
    // The name sits in a fixed array and might lack its null. Giving up the last character keeps
    // the dialog from reading past the end.
    std::end(font.lfFaceName)[-1] = L'\0';
    CHOOSEFONTW dialog{.lStructSize = sizeof dialog,
                       .hwndOwner = owner,
                       .lpLogFont = &font,
                       .Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS,
                       .rgbColors = current.colour};
    if (!System().chooseFont(&dialog) || !slot.Graph()) return false;
    slot.Graph()->SetFont(std::bit_cast<LogFont>(font), role);
    slot.Graph()->stored.Font(role).colour = dialog.rgbColors;
    return true;
}

void SaveAsDialog(CGraphSlot& slot, HWND owner) {
    // The dialog moves the process to the folder that the user browses.
    wchar_t folder[MAX_PATH];
    // The length is 0 on failure, and the size needed when the buffer is too small. In both cases
    // there is no path to go back to.
    const DWORD folderLength = GetCurrentDirectoryW(MAX_PATH, folder);
    const ScopeExit restoreFolder([&] {
        if (folderLength > 0 && folderLength < MAX_PATH) SetCurrentDirectoryW(folder);
    });

    const std::wstring filter = FilterOf(FormatsOf(*slot.Graph()));
    const std::wstring title = MessageText(message::kSaveAsTitle);
    wchar_t fileName[MAX_PATH + 1] = {};
    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = owner,
                         .lpstrFilter = filter.c_str(),
                         .nFilterIndex = 1,
                         .lpstrFile = fileName,
                         .nMaxFile = std::size(fileName),
                         .lpstrTitle = title.c_str(),
                         .Flags = OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_ENABLESIZING,
                         .lpstrDefExt = L"BMP"};
    if (!System().chooseFile(&dialog) || !slot.Graph()) return;

    CGraph& graph = *slot.Graph();
    if (ChosenFormat(fileName, dialog.nFilterIndex).write(graph, fileName)) return;
    // The user is told, and the program has not asked.
    graph.status = Status::Ok;
    ShowError(owner, Status::NoTarget);
}

void ShowError(HWND owner, Status status) {
    System().showMessage(owner, CXError(status).pszGetMessage(), L"", MB_ICONERROR);
}

}  // namespace qelmar
