/*
 * Builds, copies, moves and destroys error records that may pass between modules, each with its
 * own texts, message ids, parameters and nested errors. Setting and copying both fill a separate
 * CXError first and then swap it in through TakeOver, so a source lying inside the target stays
 * readable until the end. What a record owns is freed through the operation table of the module
 * that made it; the table and the module tag therefore stay with the object and take no part in
 * swaps. Nested errors form a tree that is copied and cleared recursively.
 */
#include "runtime/errors/error.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "qelmar/table.h"
#include "runtime/containers/xarray.h"
#include "runtime/errors/error_parameters.h"
#include "runtime/errors/error_texts.h"
#include "runtime/errors/messages.h"

namespace qelmar {
namespace {

constexpr int32_t kNestedGrowthStep = 10;
constexpr wchar_t kNoDefinition[] =
    L"##(CXError)-Pas de definition d'erreur dans gstErrorDef pour l'identifiant <%u>##";
constexpr wchar_t kNoMessage[] = L"##(CXError)-Ressource <%u> non chargée##";

// Clearing, copying and swapping all walk this list. An owned text slot of the record that is left
// out would be leaked by vClear and lost by vCopyFrom.
constexpr wchar_t* ErrorRecord::*kTexts[] = {
    &ErrorRecord::message,      &ErrorRecord::technicalText, &ErrorRecord::moduleName,   &ErrorRecord::moduleVersion,
    &ErrorRecord::carriedText1, &ErrorRecord::carriedText2,  &ErrorRecord::carriedText3, &ErrorRecord::carriedText4,
};

// Plain values only. The table, module tag, reference count and everything owned are left to the
// caller.
void CopyValues(ErrorRecord& to, const ErrorRecord& from) {
    to.level = from.level;
    to.id = from.id;
    to.carriedByte = from.carriedByte;
    to.carriedValue1 = from.carriedValue1;
    to.carriedValue2 = from.carriedValue2;
    to.carriedValue3 = from.carriedValue3;
    to.carriedWord1 = from.carriedWord1;
    to.carriedWord2 = from.carriedWord2;
}

// The list does not exist until the first error is nested, hence the empty span.
std::span<ErrorRecord*> NestedErrors(const ErrorRecord& error) {
    return error.nested ? ElementsOf<ErrorRecord*>(*error.nested) : std::span<ErrorRecord*>();
}

const ErrorDefinition* FindDefinition(const CModuleIdentity& module, uint32_t id) {
    const std::span definitions(module.definitions, module.definitionCount);
    const auto found = std::ranges::find(definitions, id, &ErrorDefinition::id);
    return found == definitions.end() ? nullptr : &*found;
}

void NameModule(ErrorRecord& error, const CModuleIdentity& module) {
    AssignText(error.moduleName, TextOrEmpty(module.fileName));
    AssignText(error.moduleVersion, TextOrEmpty(module.version));
}

void DestroyAndFree(CXError& error, uint32_t flags) {
    if (flags & kFreeObject) {
        delete &error;
    } else {
        // Without the flag the caller keeps the memory: the object is emptied and gives up its
        // module tag, but is not deleted.
        error.vClear();
        error.moduleTag = 0;
    }
}

const Slot* ErrorOperations() {
    using namespace error_record;
    // Built on the first call and shared by all errors of this module, which lets vMoveFrom
    // recognise its own kind by comparing table pointers.
    static const auto kTable =
        Table<CXError, kOperationCount>()
            .Add(vDestroyAndFree, [](CXError& self, uint32_t flags) { DestroyAndFree(self, flags); })
            .Add(Release, Method<&CXError::Release>)
            .Add(pszDupText,
                 [](CXError&, wchar_t** slot, const wchar_t* text) { return *slot = NewText(TextOrEmpty(text)); })
            .Add(pReallocText,
                 [](CXError&, wchar_t** slot, int32_t length) { return ResizeText(*slot, std::max(length, 0)); })
            .Add(pszAssignText,
                 [](CXError&, wchar_t** slot, const wchar_t* text) { return AssignText(*slot, TextOrEmpty(text)); })
            .Add(pszAppendText,
                 [](CXError&, wchar_t** slot, const wchar_t* text) { return AppendText(*slot, TextOrEmpty(text)); })
            .Add(vFreeText, [](CXError&, wchar_t** slot) { FreeText(*slot); })
            .Add(pclAddNested,
                 [](CXError& self, ErrorRecord* other, Bool move, Bool quiet) {
                     // Callers from outside pass plain flags and pointers, so a null error is
                     // answered with null here instead of reaching the reference parameter.
                     const auto transfer = move ? CXError::Transfer::Move : CXError::Transfer::Copy;
                     return other ? &self.pclAddNested(*other, transfer, quiet) : nullptr;
                 })
            .Add(vClearNested, Method<&CXError::vClearNested>)
            .Add(vCopyFrom, [](CXError& self, const ErrorRecord* other) {
                if (other) self.vCopyFrom(*other);
            });
    return kTable.Slots();
}

}  // namespace

CXError::CXError() {
    table = ErrorOperations();
    moduleTag = kModuleIdentity.moduleTag;
    CXArray::vInit(messageIds, sizeof(uint32_t), 1);
    CXArray::vInit(parameters, sizeof(ErrorParameter), 1);
}

// No recursion: vSetError builds its temporary with the default constructor.
CXError::CXError(Status status, Inserts inserts) : CXError() { vSetError(status, inserts); }

CXError::~CXError() { vClear(); }

HostRef<CXError> CXError::Make() { return Share(std::make_unique<CXError>().release()); }

uint32_t CXError::AddRef() { return ++std::atomic_ref(references); }

uint32_t CXError::Release() {
    const uint32_t left = --std::atomic_ref(references);
    // Only the call that brings the count to 0 gets here, as the decrement and its result are one
    // atomic step.
    if (left == 0) error_record::vDestroyAndFree(this, kFreeObject);
    return left;
}

void CXError::vClear() noexcept {
    for (const auto text : kTexts) FreeText(this->*text);
    CXArray(messageIds).vFree();
    // Parameters come before their array, because freeing the array drops the bytes without
    // releasing the payloads.
    for (const ErrorParameter& parameter : ElementsOf<ErrorParameter>(parameters)) ReleaseParameter(parameter);
    CXArray(parameters).vFree();
    vClearNested();
    // Resets level, id and carried values to the defaults of a fresh record. The reference count
    // stays, so holders may go on using the object.
    CopyValues(*this, ErrorRecord());
}

void CXError::vSetLevel(ErrorLevel newLevel) {
    // Level None on a set error wipes texts, parameters and nested errors too; any other level
    // changes just the level.
    if (newLevel == ErrorLevel::None && bIsSet()) vClear();
    level = newLevel;
}

void CXError::vSetError(Status status, Inserts inserts, const CModuleIdentity& module) noexcept {
    const auto code = static_cast<uint32_t>(status);
    const ErrorDefinition* definition = FindDefinition(module, code);

    // Built aside, because an insert may be one of this error's own texts.
    CXError built;
    // An unknown code gives id 0 and level Fatal, and the code itself goes into the technical
    // text. Both are set outside the guarded step, so they do not depend on memory for the texts.
    built.id = definition ? code : 0;
    built.level = definition ? definition->level : ErrorLevel::Fatal;
    Guarded([&] {
        NameModule(built, module);
        if (definition) {
            built.vSetFromResource(definition->messageId, inserts, module);
        } else {
            built.vAppendTechnicalF(kNoDefinition, code);
        }
    });
    // The old contents leave with the temporary, after the inserts have been used.
    TakeOver(built);
}

void CXError::vSetFromResource(uint32_t messageId, Inserts inserts, const CModuleIdentity& module) {
    // The first module to supply a message names the error; later messages from other modules do
    // not rename it.
    if (!moduleName) NameModule(*this, module);
    // The id is recorded even if no text is found for it; the technical text then reports the gap.
    CXArray(messageIds).pAdd(&messageId);
    if (const std::wstring text = MessageText(messageId, inserts, module); !text.empty()) {
        vAppendMessage(text);
    } else {
        vAppendTechnicalF(kNoMessage, messageId);
    }
}

void CXError::vAppendMessage(std::wstring_view text) { AppendLine(message, text); }

void CXError::vAppendTechnical(std::wstring_view text) { AppendLine(technicalText, text); }

void CXError::vPrependText(wchar_t* ErrorRecord::*slot, std::wstring_view text) { PrependLine(this->*slot, text); }

void CXError::vAddParam(uint32_t parameterId, const void* value) {
    if (!value || !IsKnownParameter(parameterId)) return;
    const auto held = ElementsOf<ErrorParameter>(parameters);
    if (const auto old = std::ranges::find(held, parameterId, &ErrorParameter::id); old != held.end()) {
        // The new parameter is made before the old one is released, so the value may come from the
        // old one, and a failure leaves the old one in place. Each id is thus held once.
        return ReleaseParameter(std::exchange(*old, MakeParameter(parameterId, value)));
    }
    // The place comes first: nothing may fail once the payload holds a reference.
    const ErrorParameter empty;
    auto* added = static_cast<ErrorParameter*>(CXArray(parameters).pAdd(&empty));
    *added = MakeParameter(parameterId, value);
}

const ErrorParameter* CXError::pFindParam(uint32_t parameterId) const {
    const auto held = ElementsOf<ErrorParameter>(parameters);
    const auto found = std::ranges::find(held, parameterId, &ErrorParameter::id);
    return found == held.end() ? nullptr : &*found;
}

// The child is filled completely before this error's list is touched. The caller gets a reference
// to a child that this error owns, valid until the nested errors are cleared or replaced.
CXError& CXError::pclAddNested(ErrorRecord& other, Transfer transfer, bool quiet) {
    auto child = std::make_unique<CXError>();
    // The tag is set before filling, because copying and moving compare it with the other's to
    // decide what may be taken over.
    child->moduleTag = moduleTag;
    if (transfer == Transfer::Move) {
        child->vMoveFrom(other);
    } else {
        child->vCopyFrom(other);
    }

    if (!nested) nested = CXArray::pMake(sizeof(ErrorRecord*), kNestedGrowthStep);
    // The array copies the pointer's bytes and is read back as ErrorRecord*, so the pointer must
    // have exactly that type, not CXError*.
    const ErrorRecord* record = child.get();
    CXArray(*nested).pAdd(&record);
    // Given up only after the pointer is stored; if pAdd throws, the unique_ptr still deletes the
    // child.
    CXError& added = *child.release();
    // Only the first nested error lends its message to this one; a second or third leaves the
    // message as it is.
    if (!quiet && nested->count == 1) vAppendMessage(added.pszGetMessage());
    return added;
}

void CXError::vClearNested() noexcept {
    // Each child is deleted through its own operation, then the list, which holds no more than
    // pointers.
    for (ErrorRecord* child : NestedErrors(*this)) error_record::vDestroyAndFree(child, kFreeObject);
    if (nested) array_record::vDestroyAndFree(std::exchange(nested, nullptr), kFreeObject);
}

size_t CXError::nGetNestedCount() const { return NestedErrors(*this).size(); }

ErrorRecord* CXError::pclGetNested(size_t index) const {
    return index < nGetNestedCount() ? NestedErrors(*this)[index] : nullptr;
}

// Any failure before the final TakeOver leaves this error as it was, since all the work is done on
// `copy`.
void CXError::vCopyFrom(const ErrorRecord& other) {
    if (&other == this) return;
    CXError copy;
    copy.moduleTag = moduleTag;
    CopyValues(copy, other);
    for (const auto text : kTexts) {
        // An empty text is skipped, so its slot stays null instead of holding an allocated empty
        // string.
        if (!TextOrEmpty(other.*text).empty()) AssignText(copy.*text, other.*text);
    }
    for (const uint32_t& messageId : ElementsOf<uint32_t>(other.messageIds)) CXArray(copy.messageIds).pAdd(&messageId);
    for (const ErrorParameter& parameter : ElementsOf<ErrorParameter>(other.parameters)) {
        // Some parameters have meaning only in the module that made them; those are dropped when
        // the other error bears a different tag.
        if (other.moduleTag == moduleTag || !StaysInItsModule(parameter.id))
            copy.vAddParam(parameter.id, ValueOf(parameter));
    }
    // Copies the whole tree, as each child is copied by this same method. Quiet, because the
    // message copied above may already include the first child's, which would otherwise be
    // appended again.
    for (ErrorRecord* child : NestedErrors(other)) copy.pclAddNested(*child, Transfer::Copy, true);
    TakeOver(copy);
}

void CXError::vMoveFrom(ErrorRecord& other) {
    if (&other == this) return;
    // Same table and same tag mean the same allocator, so the blocks can change hands by a swap
    // without copying.
    if (other.table == table && other.moduleTag == moduleTag) return TakeOver(static_cast<CXError&>(other));

    // Another module's blocks cannot be freed here, so they are copied and their owner is left to free them.
    CXError copy;
    copy.moduleTag = moduleTag;
    copy.vCopyFrom(other);
    const CXError empty;
    // Copying an empty error over the other makes its own module free its blocks, leaving it empty
    // as a move should.
    error_record::vCopyFrom(&other, &empty);
    TakeOver(copy);
}

// The other may be nested in this error, so what this one held is destroyed last.
void CXError::TakeOver(CXError& other) noexcept {
    CXError old;
    // Two swaps in turn: `old` gets this error's contents and this one is briefly empty, then it
    // gets the other's and the other is left empty. If the other was nested here, it now hangs
    // under `old` and is deleted with it.
    old.SwapContents(*this);
    SwapContents(other);
}

void CXError::SwapContents(CXError& other) noexcept {
    // A shallow copy whose pointers are never used; it serves just to carry the plain values
    // across the swap.
    const ErrorRecord own = *this;
    CopyValues(*this, other);
    CopyValues(other, own);
    for (const auto text : kTexts) std::swap(this->*text, other.*text);
    // The array records are exchanged whole, with their storage pointers and tables, so no element
    // is copied and nothing can fail.
    std::swap(messageIds, other.messageIds);
    std::swap(parameters, other.parameters);
    std::swap(nested, other.nested);
}

void vSetError(ErrorRecord& target, Status status, Inserts inserts) {
    const CXError error(status, inserts);
    // The target may belong to another module, so it copies the error through its own operation
    // and allocates its own blocks; the local error is then destroyed here.
    error_record::vCopyFrom(&target, &error);
}

}  // namespace qelmar
