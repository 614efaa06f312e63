#pragma once

#include <string_view>

#include "qelmar/error_record.h"
#include "qelmar/host_ref.h"
#include "qelmar/status.h"
#include "runtime/errors/error_definitions.h"
#include "runtime/text/inserts.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {

// An error of the engine's making. The host is handed its ErrorRecord.
//
//     CXError warning(Status::AntialiasingOff, {chartName});
//     held->vSetError(Status::ValueNotAllowed, {value});
//
// It starts without references: one on the stack lives as long as its scope, one from Make until its last Release.
class CXError : public ErrorRecord {
public:
    CXError();
    explicit CXError(Status status, Inserts inserts = {});
    CXError(const CXError&) = delete;
    CXError& operator=(const CXError&) = delete;
    ~CXError();

    static HostRef<CXError> Make();
    uint32_t AddRef();
    uint32_t Release();

    bool bIsSet() const { return level != ErrorLevel::None; }
    const wchar_t* pszGetMessage() const { return message ? message : L""; }

    void vClear() noexcept;
    // ErrorLevel::None clears a set error.
    void vSetLevel(ErrorLevel newLevel);

    // Replaces the contents. The id and the level are set even when there is no memory for the texts, so that running
    // out of memory can itself be reported.
    void vSetError(Status status, Inserts inserts = {}, const CModuleIdentity& module = kModuleIdentity) noexcept;
    // Adds a message behind those that are there.
    void vSetFromResource(uint32_t messageId, Inserts inserts = {}, const CModuleIdentity& module = kModuleIdentity);

    // Each adds a line.
    void vAppendMessage(std::wstring_view text);
    void vAppendTechnical(std::wstring_view text);
    // With the conventions of FormatText.
    void vAppendTechnicalF(const wchar_t* format, auto... args) { vAppendTechnical(FormatText(format, args...)); }
    // `slot` is one of this error's texts.
    void vPrependText(wchar_t* ErrorRecord::*slot, std::wstring_view text);

    // The id decides what `value` is: a text, the address of a number, or an object. It replaces one of the same id.
    void vAddParam(uint32_t parameterId, const void* value);
    const ErrorParameter* pFindParam(uint32_t parameterId) const;

    // Unless `quiet`, the message of the first nested error is added to this one's.
    enum class Transfer { Copy, Move };
    CXError& pclAddNested(ErrorRecord& other, Transfer transfer, bool quiet);
    void vClearNested() noexcept;
    size_t nGetNestedCount() const;
    ErrorRecord* pclGetNested(size_t index) const;

    // The other may be the host's. A move leaves it empty.
    void vCopyFrom(const ErrorRecord& other);
    void vMoveFrom(ErrorRecord& other);

private:
    void TakeOver(CXError& other) noexcept;
    void SwapContents(CXError& other) noexcept;
};

// Sets an error record that the host handed over.
void vSetError(ErrorRecord& target, Status status, Inserts inserts = {});

}  // namespace qelmar
