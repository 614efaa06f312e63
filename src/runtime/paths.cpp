#include "runtime/paths.h"

#include <windows.h>

#include <algorithm>
#include <ranges>
#include <vector>

namespace qelmar {
namespace {

constexpr std::wstring_view kSeparators = LR"(\/)";
constexpr std::wstring_view kNetworkPrefix = LR"(\\)";
constexpr std::wstring_view kDevicePrefix = LR"(\\.\)";
constexpr std::wstring_view kLongPrefix = LR"(\\?\)";
constexpr std::wstring_view kLongNetworkPrefix = LR"(\\?\UNC\)";

// Windows keeps room in a new folder's path for a short file name.
constexpr size_t kNewFolderLimit = 247;

class NoErrorBoxes {
public:
    NoErrorBoxes() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
    NoErrorBoxes(const NoErrorBoxes&) = delete;
    NoErrorBoxes& operator=(const NoErrorBoxes&) = delete;

    ~NoErrorBoxes() {
        const DWORD lastError = GetLastError();
        SetErrorMode(previous_);
        SetLastError(lastError);
    }

private:
    UINT previous_;
};

bool Refuse(DWORD error) {
    SetLastError(error);
    return false;
}

// Empty when Windows cannot make one.
std::wstring FullPath(const std::wstring& text) {
    std::wstring full(GetFullPathNameW(text.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length = GetFullPathNameW(text.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    full.resize(length < full.size() ? length : 0);
    return full;
}

std::wstring WithLongPrefix(std::wstring full) {
    if (full.starts_with(kLongPrefix) || full.starts_with(kDevicePrefix)) return full;
    if (full.starts_with(kNetworkPrefix)) return full.replace(0, kNetworkPrefix.size(), kLongNetworkPrefix);
    return full.insert(0, kLongPrefix);
}

bool IsDriveOrServer(std::wstring_view path) {
    const std::wstring_view parent = path.substr(0, path.rfind(L'\\') + 1);
    return path.ends_with(L':') || parent == kNetworkPrefix || parent == kLongNetworkPrefix;
}

std::wstring_view ParentOf(std::wstring_view path) {
    const size_t separator = path.rfind(L'\\');
    return path.substr(0, separator == path.npos ? 0 : separator);
}

bool CreateFolderTree(std::wstring_view path) {
    if (IsDriveOrServer(path)) return Refuse(ERROR_ACCESS_DENIED);

    std::vector<std::wstring_view> missing;
    for (; !path.empty() && !IsDriveOrServer(path); path = ParentOf(path)) {
        const DWORD attributes = GetFileAttributesW(std::wstring(path).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (attributes & FILE_ATTRIBUTE_DIRECTORY) break;
            return Refuse(ERROR_ALREADY_EXISTS);
        }
        missing.push_back(path);
    }
    return std::ranges::all_of(std::views::reverse(missing), [](std::wstring_view folder) {
        return CreateDirectoryW(std::wstring(folder).c_str(), nullptr) != FALSE;
    });
}

std::wstring_view DriveOf(std::wstring_view path) {
    if (path.size() >= 2 && path[1] == L':') return path.substr(0, 2);
    if (!path.starts_with(kNetworkPrefix) && !path.starts_with(L"//")) return {};
    const size_t serverEnd = path.find_first_of(kSeparators, kNetworkPrefix.size());
    if (serverEnd == path.npos) return {};
    return path.substr(0, path.find_first_of(kSeparators, serverEnd + 1));
}

}  // namespace

CFilePath::CFilePath(std::wstring_view text, Use use) : text_(text) {
    std::wstring full = FullPath(text_);
    isFull_ = !full.empty();
    if (!isFull_) return;
    const size_t limit = use == Use::NewFolder ? kNewFolderLimit : MAX_PATH;
    text_ = full.size() < limit ? std::move(full) : WithLongPrefix(std::move(full));
}

void CFilePath::vRemoveTrailingSeparator() {
    if (text_.ends_with(L'\\') || text_.ends_with(L'/')) text_.pop_back();
}

bool bCreateFolderPath(std::wstring_view path) {
    const NoErrorBoxes quiet;
    // Made full, a bare drive would name its current folder.
    if (path.ends_with(L':')) return Refuse(ERROR_ACCESS_DENIED);
    CFilePath folder(path, CFilePath::Use::NewFolder);
    folder.vRemoveTrailingSeparator();
    return !folder.Text().empty() && CreateFolderTree(folder.Text());
}

std::optional<uint32_t> bGetFileAttributes(std::wstring_view path) {
    const NoErrorBoxes quiet;
    const DWORD attributes = GetFileAttributesW(CFilePath(path).pszGet());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

bool bIsFolder(std::wstring_view path) { return bGetFileAttributes(path).value_or(0) & FILE_ATTRIBUTE_DIRECTORY; }

std::optional<std::wstring> bGetTempFolder() {
    const NoErrorBoxes quiet;
    wchar_t folder[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return std::wstring(folder, length);
}

PathParts SplitPath(std::wstring_view path) {
    PathParts parts{.drive = DriveOf(path)};
    path.remove_prefix(parts.drive.size());
    parts.folder = path.substr(0, path.find_last_of(kSeparators) + 1);
    path.remove_prefix(parts.folder.size());
    parts.extension = path.substr(std::min(path.rfind(L'.'), path.size()));
    return parts;
}

std::wstring ExtractFolder(std::wstring_view path) {
    const PathParts parts = SplitPath(path);
    const std::wstring folder = std::wstring(parts.drive).append(parts.folder);
    return folder.empty() ? L"." : folder;
}

}  // namespace qelmar
