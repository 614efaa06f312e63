#pragma once

#include "qelmar/host_services.h"

namespace qelmar::devhost {

// Comparison and mapping fold case and accents alike, so texts that compare equal also hash alike.
struct LocaleServices : ILocaleServices {
    LocaleServices();

    int32_t version = 5;
    uint32_t characterSet = 0;
    uint32_t codePage = 1252;
    CLanguagePair language = {language::kEnglish, 1};
};

}  // namespace qelmar::devhost
