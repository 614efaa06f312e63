// Where the system breaks a promise on purpose. Every check that is passed over names its entry here.
#pragma once

#include <string_view>

namespace qelmar::sweeps {

struct Exception {
    std::string_view name;
    int promise;  // 1 to 9
    std::string_view reason;
};

// The whole table, for the record.
const Exception* ExceptionsBegin();
const Exception* ExceptionsEnd();

// The entry of that name. Naming one that is not in the table ends the process: no check is passed over silently.
const Exception& Excuse(std::string_view name);

}  // namespace qelmar::sweeps
