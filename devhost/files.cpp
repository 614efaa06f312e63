/*
 * Reads files and the texts in enhanced metafiles, and keeps a temporary file on disk for as long
 * as its object lives.
 */
#include "devhost/files.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qelmar::devhost {

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    // Binary, or Windows would turn CR LF into LF and the bytes would no longer be those on disk.
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator(file), {});
}

std::vector<std::wstring> MetafileTexts(const std::wstring& path) {
    std::vector<std::wstring> texts;
    const HENHMETAFILE picture = GetEnhMetaFileW(path.c_str());
    if (!picture) return texts;
    // Answering 1 keeps the enumeration going; 0 would end it at this record.
    const auto collect = [](HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM into) -> int {
        if (record->iType != EMR_EXTTEXTOUTW) return 1;
        // offString counts bytes from the start of the record, hence the step through BYTE; nChars
        // counts characters and gives the length.
        const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const auto* start =
            reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
        reinterpret_cast<std::vector<std::wstring>*>(into)->emplace_back(start, text->emrtext.nChars);
        return 1;
    };
    EnumEnhMetaFile(nullptr, picture, collect, &texts, nullptr);
    DeleteEnhMetaFile(picture);
    return texts;
}

TemporaryFile::TemporaryFile() {
    wchar_t folder[MAX_PATH], path[MAX_PATH];
    // With 0 as its number, GetTempFileNameW picks an unused name and creates the file, so the
    // name is taken from here on.
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"qel", 0, path)) {
        throw std::runtime_error("cannot make a temporary file");
    }
    path_ = path;
}

TemporaryFile::~TemporaryFile() { DeleteFileW(path_.c_str()); }

}  // namespace qelmar::devhost
