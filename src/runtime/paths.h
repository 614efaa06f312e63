// Paths of any length, and folders. No call here shows a system error box; a failure is in Windows' last error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qelmar {

// A path as Windows' file functions take it: made full, and with the long-path prefix when it needs one.
class CFilePath {
public:
    // A folder to be created needs the prefix sooner than a file does.
    enum class Use { File, NewFolder };

    // A text that cannot be made full is kept as it is.
    explicit CFilePath(std::wstring_view text, Use use = Use::File);

    bool bIsFull() const { return isFull_; }
    const std::wstring& Text() const { return text_; }
    const wchar_t* pszGet() const { return text_.c_str(); }

    void vRemoveTrailingSeparator();

private:
    std::wstring text_;
    bool isFull_ = false;
};

// With all its missing parents; true as well when it exists. A drive or a server is refused.
bool bCreateFolderPath(std::wstring_view path);
bool bIsFolder(std::wstring_view path);
std::optional<uint32_t> bGetFileAttributes(std::wstring_view path);

// With its final separator. Nothing when it is not an ordinary path's length.
std::optional<std::wstring> bGetTempFolder();

struct PathParts {
    std::wstring_view drive;      // "C:" or "\\server\share"
    std::wstring_view folder;     // up to and including the last separator
    std::wstring_view extension;  // with its point
};
PathParts SplitPath(std::wstring_view path);

// The drive and the folder of a file; the current folder for a bare name.
std::wstring ExtractFolder(std::wstring_view path);

}  // namespace qelmar
