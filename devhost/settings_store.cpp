/*
 * Keeps texts under a key and a name in memory and, given a file, mirrors them there. The
 * constructor loads the file; Write changes the map and then has the whole file written anew,
 * while Read uses the map alone. Users of ISettingsStore reach these methods through the slot
 * table that the constructor sets.
 */
#include "devhost/settings_store.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devhost/allocator.h"
#include "devhost/files.h"
#include "devhost/utf8.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

bool FitsOnLine(std::string_view field) { return field.find_first_of("\t\n") == field.npos; }

}  // namespace

SettingsStore::SettingsStore(std::wstring file) : CountedObject("settings store"), file_(std::move(file)) {
    static const auto kTable =
        Table<SettingsStore, 5>()
            .AddCounting<ISettingsStore>()
            .Add(settings_store::bWrite, Method<&SettingsStore::Write>)
            .Add(settings_store::pszRead, Method<&SettingsStore::Read>)
            .Add(settings_store::ReleaseText, [](SettingsStore&, char* text) { ReleaseStringBlock(text); });
    table = kTable.Slots();

    std::istringstream lines(file_.empty() ? "" : ReadWholeFile(file_).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string key, name, text;
        // The third getline does not stop at a tab, so it takes the rest of the line.
        if (std::getline(fields, key, '\t') && std::getline(fields, name, '\t') && std::getline(fields, text)) {
            texts[{FromUtf8(key), FromUtf8(name)}] = text;
        }
    }
}

bool SettingsStore::Write(const wchar_t* key, const wchar_t* name, const char* text, uint32_t codePage) {
    // A tab or line break inside a field would shift the fields when the file is loaded again.
    if (codePage != CP_UTF8 || !FitsOnLine(ToUtf8(key) + ToUtf8(name) + text) || TheLedger().Fails()) return false;
    texts[{key, name}] = text;
    return file_.empty() || WriteFile();
}

char* SettingsStore::Read(const wchar_t* key, const wchar_t* name, uint32_t codePage) const {
    const auto found = texts.find({key, name});
    // Detach hands the block to the caller, who gives it back through ReleaseText.
    return found == texts.end() || codePage != CP_UTF8 ? nullptr : HostString8(found->second).Detach();
}

// Beside the file first, so that a failure leaves that as it was.
bool SettingsStore::WriteFile() const {
    std::error_code ignored;
    // An error here shows up later: without the folder the draft cannot be opened, and good() is
    // false.
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ignored);
    const std::wstring draft = file_ + L".new";
    std::ofstream out(draft.c_str(), std::ios::binary);
    for (const auto& [place, text] : texts) {
        out << ToUtf8(place.first) << '\t' << ToUtf8(place.second) << '\t' << text << '\n';
    }
    // Closing flushes the last bytes, so good() covers them too, and lets go of the draft before
    // it is moved.
    out.close();
    return out.good() && MoveFileExW(draft.c_str(), file_.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace qelmar::devhost
