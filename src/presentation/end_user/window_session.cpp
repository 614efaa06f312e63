/*
 * Keeps one engine session for the process and turns each window operation into a call of an entry
 * point looked up in the host's module. Opening makes the session's record, starts the engine and
 * then opens the library, in that order. Operations go through the free Send, which answers
 * kNoEntryPoint until the engine has started. Those that need a value push it first and stop at
 * the push's answer if that is not success.
 */
#include "presentation/end_user/window_session.h"

#include <array>
#include <memory>

#include "qelmar/find_export.h"
#include "runtime/host_services.h"

namespace qelmar {
namespace {

constexpr int32_t kSuccess = 0;

// The record points into the session's own buffers, so a copied or moved Session would still point
// into the old one. Moving the unique_ptr leaves the object where it is.
struct Session {
    explicit Session(HMODULE engine) : engine(engine) {
        record.firstBuffer = firstBuffer.data();
        record.secondBuffer = secondBuffer.data();
    }

    template <class Signature>
    int32_t Send(const Export<Signature>& entryPoint, auto... arguments) {
        const auto function = FindExport(engine, entryPoint);
        return function ? function(&record, arguments...) : kNoEntryPoint;
    }

    HMODULE engine;
    alignas(std::max_align_t) CModuleRecord record;
    alignas(std::max_align_t) std::array<std::byte, CModuleRecord::kFirstBufferSize> firstBuffer = {};
    alignas(std::max_align_t) std::array<std::byte, CModuleRecord::kSecondBufferSize> secondBuffer = {};
    bool started = false;
    bool libraryOpen = false;
};

// Its destructor only frees memory: the host must not be called while the process ends.
constinit std::unique_ptr<Session> session;

int32_t Send(const auto& entryPoint, auto... arguments) {
    return session && session->started ? session->Send(entryPoint, arguments...) : kNoEntryPoint;
}

template <class Value>
int32_t PushAndSend(Value value, const auto& entryPoint, auto... arguments) {
    // The engine gets the address and size of this local copy. For a string that is the size of
    // the pointer, not of its characters; for an int16_t it is 2.
    const int32_t pushed = Send(engine_exports::Push, &value, uint32_t{sizeof value});
    return pushed == kSuccess ? Send(entryPoint, arguments...) : pushed;
}

}  // namespace

void OpenModuleSessionOnce() {
    if (session && session->libraryOpen) return;
    CloseModuleSession();
    const HMODULE engine = Host().hostModule;
    // End is looked up before anything starts, because CloseModuleSession calls it without
    // checking for null.
    if (!engine || !FindExport(engine, engine_exports::Start) || !FindExport(engine, engine_exports::End)) return;

    session = std::make_unique<Session>(engine);
    const CEngineStartBlock start;
    session->started = session->Send(engine_exports::Start, &start, &session->record) == kSuccess;
    const CLibraryOpenBlock library{.module = Host().thisModule};
    // If Start failed, Send answers kNoEntryPoint here, so libraryOpen stays false and the next
    // call begins again.
    session->libraryOpen = Send(engine_exports::OpenLibrary, &library) == kSuccess;
}

void CloseModuleSession() {
    // Ending the engine closes its windows, whose charts must already find the session gone.
    const std::unique_ptr<Session> ending = std::move(session);
    if (!ending) return;
    if (ending->started) FindExport(ending->engine, engine_exports::End)(&ending->record);
    // The global is already empty, so this goes through the session itself, even when the engine
    // did not start.
    ending->Send(engine_exports::Manage, engine_exports::kForgetRecord);
}

int32_t nSessionSetParent(HWND window) { return Send(engine_exports::SetParent, window); }

int32_t nSessionPushAndCall(const std::wstring& window) {
    return PushAndSend(window.c_str(), engine_exports::Call, 1, 2, 1, 1);
}

int32_t nSessionWriteElementValue(const std::wstring& window, const std::wstring& title) {
    return PushAndSend(title.c_str(), engine_exports::WriteProperty, window.c_str(), WindowPropertyId::Title);
}

int32_t SessionWriteElementProperty(const std::wstring& window, WindowPropertyId property, int16_t value) {
    return PushAndSend(value, engine_exports::WriteProperty, window.c_str(), property);
}

}  // namespace qelmar
