#pragma once

#include <map>
#include <string>

#include "qelmar/error_record.h"

namespace qelmar::devhost {

// The host's own texts for the engine's messages. For as long as this lives, the engine asks it before its own table.
// There is one at a time.
class MessageSource {
public:
    // `engine` is the engine's export CommandeComposante.
    explicit MessageSource(ComponentCommandFunction engine);
    MessageSource(const MessageSource&) = delete;
    MessageSource& operator=(const MessageSource&) = delete;
    ~MessageSource();

    std::map<uint32_t, std::wstring> texts;
    int32_t answerWithoutText = 0;  // a host may as well answer a negative number

private:
    ComponentCommandFunction engine_;
};

}  // namespace qelmar::devhost
