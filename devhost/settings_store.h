#pragma once

#include <map>
#include <string>

#include "devhost/ledger.h"
#include "qelmar/settings_store.h"

namespace qelmar::devhost {

// The host's store of settings. Its file has a line for each text, in UTF-8: key, name and text, between tabs.
class SettingsStore : public ISettingsStore, public CountedObject<SettingsStore> {
public:
    // Without a file, the texts last as long as the store. Lines that cannot be read are dropped.
    explicit SettingsStore(std::wstring file);

    std::map<std::pair<std::wstring, std::wstring>, std::string> texts;  // by key and name

private:
    bool Write(const wchar_t* key, const wchar_t* name, const char* text, uint32_t codePage);
    char* Read(const wchar_t* key, const wchar_t* name, uint32_t codePage) const;
    bool WriteFile() const;

    std::wstring file_;
};

}  // namespace qelmar::devhost
