#include "devhost/files.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qelmar::devhost {

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator(file), {});
}

TemporaryFile::TemporaryFile() {
    wchar_t folder[MAX_PATH], path[MAX_PATH];
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"qel", 0, path)) {
        throw std::runtime_error("cannot make a temporary file");
    }
    path_ = path;
}

TemporaryFile::~TemporaryFile() { DeleteFileW(path_.c_str()); }

}  // namespace qelmar::devhost
