#pragma once

#include <optional>
#include <string>

namespace qelmar::devhost {

// None when the file cannot be opened.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// A fresh, empty file, which is deleted with this.
class TemporaryFile {
public:
    TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const std::wstring& Path() const { return path_; }

private:
    std::wstring path_;
};

}  // namespace qelmar::devhost
