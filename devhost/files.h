#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qelmar::devhost {

// None when the file cannot be opened.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// The texts that an enhanced metafile writes, in their order; none when it cannot be read.
std::vector<std::wstring> MetafileTexts(const std::wstring& path);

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
