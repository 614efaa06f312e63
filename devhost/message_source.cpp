#include "devhost/message_source.h"

#include <algorithm>

namespace qelmar::devhost {
namespace {

const MessageSource* current = nullptr;

// A text that just fills the buffer has no terminator: the engine goes by the length.
int32_t AnswerMessage(uint32_t messageId, wchar_t* buffer, int32_t bufferUnits) noexcept {
    const auto found = current->texts.find(messageId);
    if (found == current->texts.end()) return current->answerWithoutText;
    const std::wstring& text = found->second;
    std::copy_n(text.c_str(), std::min<size_t>(text.size() + 1, std::max(bufferUnits, 0)), buffer);
    return static_cast<int32_t>(text.size());
}

}  // namespace

MessageSource::MessageSource(ComponentCommandFunction engine) : engine_(engine) {
    current = this;
    engine_(ComponentCommand::SetMessageCallback, reinterpret_cast<intptr_t>(&AnswerMessage));
}

MessageSource::~MessageSource() {
    engine_(ComponentCommand::SetMessageCallback, 0);
    current = nullptr;
}

}  // namespace qelmar::devhost
