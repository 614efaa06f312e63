/*
 * Fetches the text of a message from the first of several sources that has one: the host's
 * callback, a component's command function, then a module's packed table. The callback is the only
 * state kept here. RunComponentCommand sets it, and the loading and copying functions consult it
 * before anything else. A component is asked with the same CopyMessage request that AnswerRequest
 * serves on this side.
 */
#include "runtime/errors/messages.h"

#include "runtime/errors/message_packing.h"
#include "runtime/host_services.h"
#include "runtime/numeric.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr int32_t kUsualUnits = 256;
// Ends the growth of the buffer for a source that fills whatever it is given.
constexpr int32_t kMostUnits = 1 << 20;

constinit MessageCallback hostCallback = nullptr;

// A default-constructed pair stands for the current language. Without locale services that is the
// module's default language; if the service answers null, the pair is used as it stands.
CLanguagePair Resolve(CLanguagePair pair) {
    if (pair != CLanguagePair()) return pair;
    if (!Host().locale) return {nGetDefaultLanguage(), 1};
    const CLanguagePair* current = locale_services::pGetMessageLanguagePair(Host().locale, &pair);
    return current ? *current : pair;
}

// Ends the text at the first null within `length`, so the unused zeros of the buffer don't become
// part of it.
std::wstring FirstUnits(const std::wstring& buffer, int32_t length) {
    return buffer.substr(0, nWcsLenBounded(buffer.c_str(), length));
}

std::optional<std::wstring> AskHost(uint32_t messageId) {
    if (!hostCallback) return std::nullopt;
    std::wstring buffer(kUsualUnits, L'\0');
    const int32_t length = hostCallback(messageId, buffer.data(), kUsualUnits);
    if (length <= 0) return std::nullopt;
    // A length above the buffer's size is taken as the size needed: an answer of 300 leads to a
    // second call with 300 units.
    if (length > kUsualUnits) {
        buffer.assign(length, L'\0');
        if (hostCallback(messageId, buffer.data(), length) <= 0) return std::nullopt;
    }
    return FirstUnits(buffer, length);
}

std::optional<std::wstring> AskSource(ComponentCommandFunction source, uint32_t messageId) {
    if (!source) return std::nullopt;
    for (int32_t units = kUsualUnits;; units *= 2) {
        std::wstring buffer(units, L'\0');
        MessageRequest request{.messageId = messageId, .buffer = buffer.data(), .bufferUnits = units};
        const auto length =
            static_cast<int32_t>(source(ComponentCommand::CopyMessage, reinterpret_cast<intptr_t>(&request)));
        if (length <= 0) return std::nullopt;
        // A source that cuts the text to fit can answer no more than units - 1, so that length may
        // mean a cut text. With 256 units, 254 is accepted but 255 is asked again with 512.
        // Doubling reaches kMostUnits on the 13th call, whose answer is taken in any case.
        if (length < units - 1 || units >= kMostUnits) return FirstUnits(buffer, length);
    }
}

std::optional<MessageLookup> LookUp(const CModuleIdentity& module, uint32_t messageId, CLanguagePair pair) {
    MessageLookup lookup{.messageId = messageId, .language = Resolve(pair)};
    if (!module.lookUpMessage || !module.lookUpMessage(&lookup)) return std::nullopt;
    return lookup;
}

std::optional<std::wstring> AskTable(const CModuleIdentity& module, uint32_t messageId, CLanguagePair pair) {
    const auto entry = LookUp(module, messageId, pair);
    if (!entry) return std::nullopt;
    return UnpackMessage({entry->packed, entry->packedLength}, entry->encoding);
}

int32_t AnswerRequest(MessageRequest* request) {
    if (!request) return 0;
    // Cleared first, so that a request without a usable buffer still reports a length of 0.
    request->length = 0;
    if (!request->buffer || request->bufferUnits <= 0) return 0;
    const std::span buffer(request->buffer, static_cast<size_t>(request->bufferUnits));
    return request->length = nCopyMessageText(request->messageId, buffer);
}

}  // namespace

std::optional<std::wstring> bLoadMessage(uint32_t messageId, CLanguagePair pair, const CModuleIdentity& module,
                                         ComponentCommandFunction source) {
    // What counts is that a source answered, even if its text is empty. `pair` reaches only the
    // table; the host's callback is given no language.
    if (auto text = AskHost(messageId)) return text;
    if (auto text = AskSource(source, messageId)) return text;
    return AskTable(module, messageId, pair);
}

std::wstring MessageText(uint32_t messageId) { return bLoadMessage(messageId).value_or(L""); }

std::wstring MessageText(uint32_t messageId, Inserts inserts, const CModuleIdentity& module) {
    return FillInserts(bLoadMessage(messageId, {}, module).value_or(L""), inserts);
}

int32_t nCopyMessageText(uint32_t messageId, std::span<wchar_t> buffer, CLanguagePair pair) {
    if (buffer.empty()) return 0;
    if (hostCallback) {
        // The host writes straight into the caller's buffer, and there is no second call with a
        // larger one as in AskHost.
        const int32_t length = hostCallback(messageId, buffer.data(), Saturate(buffer.size()));
        if (length > 0) return length;
    }
    const auto text = AskTable(kModuleIdentity, messageId, pair);
    return text ? Saturate(nWcsCopyBounded(buffer, *text)) : 0;
}

// The command decides what `data` is: a function pointer, a pointer to a request or a message id.
// An unknown command answers 0.
intptr_t RunComponentCommand(ComponentCommand command, intptr_t data) {
    switch (command) {
        // A `data` of 0 removes the callback, and messages then come from the other sources.
        case ComponentCommand::SetMessageCallback: hostCallback = reinterpret_cast<MessageCallback>(data); return 1;
        case ComponentCommand::CopyMessage: return AnswerRequest(reinterpret_cast<MessageRequest*>(data));
        case ComponentCommand::GetMessageFlags:
            return LookUp(kModuleIdentity, static_cast<uint32_t>(data), {}).value_or(MessageLookup()).flags;
    }
    return 0;
}

}  // namespace qelmar
