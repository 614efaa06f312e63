#pragma once

#include <string>
#include <vector>

#include "devhost/application.h"
#include "devhost/locale_services.h"
#include "qelmar/format_object.h"
#include "qelmar/module.h"

namespace qelmar::devhost {

// What kind of host the stand-in plays. The engine reads these when it starts.
struct HostSettings {
    uint32_t kind = 0;
    uint32_t mode = 0;
    uint64_t flags = 0;
    int32_t level = kHostVersion;
    CLanguagePair language = {language::kEnglish, 1};
    int32_t localeVersion = 5;  // 0: no locale services at all
    bool designTime = false;    // the component instance is never opened
    std::wstring settingsFile;  // where the settings of end users are kept; empty: in memory
};

// All that the host's export "Execution" answers, for as long as this lives. There is one at a time.
class Services {
public:
    explicit Services(const HostSettings& settings = {});
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    intptr_t Answer(HostService service);

    HostSettings settings;  // a change takes effect when the engine starts again
    LocaleServices locale;
    Application application;
    IExchangeRate exchangeRate;         // without currencies until they are given
    std::vector<HostService> requests;  // in the order in which they came
};

}  // namespace qelmar::devhost
