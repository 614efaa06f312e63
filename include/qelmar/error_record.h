// Errors and messages as the host sees them.
#pragma once

#include "qelmar/host_services.h"
#include "qelmar/interface.h"
#include "qelmar/module.h"

namespace qelmar {

enum class ErrorLevel : uint32_t {
    None = 1,
    Error = 2,
    Fatal = 3,
    Warning = 0x10001,
    CallWarning = 0x10005,  // raised by a language function itself, not by a chart
};

// A list inside an error. Its storage belongs to the side that made it, and changes only through its operations.
struct ArrayRecord : Interface {
    uint32_t elementSize = 0;
    int32_t count = 0;
    int32_t capacity = 0;
    int32_t growthStep = 1;
    void* data = nullptr;
};

namespace array_record {
template <size_t N, class Signature>
using Op = Operation<ArrayRecord, N, Signature>;
inline constexpr size_t kOperationCount = 5;

inline constexpr Op<0, void()> vGrow;
inline constexpr Op<1, void(uint32_t flags)> vDestroyAndFree;
inline constexpr Op<2, void(const void* element, int32_t count)> vInitFilled;
inline constexpr Op<3, int32_t()> nFreeExtra;
inline constexpr Op<4, void(const void* element, int32_t count)> vInitFilledAgain;
}  // namespace array_record

// In the flags of a deleting destructor: free the object's own memory as well.
inline constexpr uint32_t kFreeObject = 1;

// The id decides what the payload is: a text, a number or an object.
struct ErrorParameter {
    uint32_t id = 0;
    uint32_t padding = 0;
    uint64_t payload = 0;
};

// Either side may make one. Each text is null or a block that only the record's own operations allocate and free.
// The "carried" fields are the host's: the engine clears, copies and moves them with the rest.
struct ErrorRecord : Interface {
    uint32_t references = 0;  // a holder adds its reference in place, atomically
    ErrorLevel level = ErrorLevel::None;
    uint32_t id = 0;
    uint32_t padding = 0;
    wchar_t* message = nullptr;
    wchar_t* technicalText = nullptr;
    wchar_t* carriedText1 = nullptr;
    wchar_t* moduleName = nullptr;
    wchar_t* moduleVersion = nullptr;
    uint8_t carriedByte = 0;
    uint8_t bytePadding[3] = {};
    uint32_t carriedValue1 = 0;
    ArrayRecord messageIds;  // of uint32_t, in the order of the message's lines
    ArrayRecord parameters;  // of ErrorParameter
    uint32_t carriedValue2 = 0;
    uint32_t valuePadding = 0;
    wchar_t* carriedText2 = nullptr;
    wchar_t* carriedText3 = nullptr;
    uint16_t carriedWord1 = 0;
    uint16_t carriedWord2 = 0;
    uint32_t wordPadding = 0;
    ArrayRecord* nested = nullptr;  // null, or of ErrorRecord*
    wchar_t* carriedText4 = nullptr;
    uint32_t moduleTag = 0;
    uint32_t carriedValue3 = 0;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // the only base is the table pointer
static_assert(sizeof(ArrayRecord) == 32 && offsetof(ArrayRecord, count) == 12 && offsetof(ArrayRecord, data) == 24);
static_assert(sizeof(ErrorParameter) == 16 && offsetof(ErrorParameter, payload) == 8);
static_assert(sizeof(ErrorRecord) == 192 && offsetof(ErrorRecord, references) == 8 &&
              offsetof(ErrorRecord, level) == 12 && offsetof(ErrorRecord, id) == 16 &&
              offsetof(ErrorRecord, message) == 24 && offsetof(ErrorRecord, messageIds) == 72 &&
              offsetof(ErrorRecord, nested) == 168 && offsetof(ErrorRecord, moduleTag) == 184);
#pragma GCC diagnostic pop

namespace error_record {
template <size_t N, class Signature>
using Op = Operation<ErrorRecord, N, Signature>;
inline constexpr size_t kOperationCount = 10;

inline constexpr Op<0, void(uint32_t flags)> vDestroyAndFree;
inline constexpr Op<1, uint32_t()> Release;
// The text operations answer the slot's new text, or null when memory is refused.
inline constexpr Op<2, wchar_t*(wchar_t** slot, const wchar_t* text)> pszDupText;
inline constexpr Op<3, wchar_t*(wchar_t** slot, int32_t length)> pReallocText;
inline constexpr Op<4, wchar_t*(wchar_t** slot, const wchar_t* text)> pszAssignText;
inline constexpr Op<5, wchar_t*(wchar_t** slot, const wchar_t* text)> pszAppendText;
inline constexpr Op<6, void(wchar_t** slot)> vFreeText;
inline constexpr Op<7, ErrorRecord*(ErrorRecord* other, Bool move, Bool quiet)> pclAddNested;
inline constexpr Op<8, void()> vClearNested;
// The only operation that the engine calls on a record of the host's.
inline constexpr Op<9, void(const ErrorRecord* other)> vCopyFrom;
}  // namespace error_record

// The commands of the export CommandeComposante(command, data).
enum class ComponentCommand : int32_t {
    SetMessageCallback = 2,  // data: a MessageCallback
    CopyMessage = 3,         // data: a MessageRequest; answers its length
    GetMessageFlags = 4,     // data: a message id; answers -1 for an unknown one
};
using ComponentCommandFunction = intptr_t (*)(ComponentCommand, intptr_t data);

// Lets the host supply the text of a message. Answers the text's whole length; 0 or less when it has none.
using MessageCallback = int32_t (*)(uint32_t messageId, wchar_t* buffer, int32_t bufferUnits);

struct MessageRequest {
    uint32_t size = sizeof(MessageRequest);
    uint32_t messageId = 0;
    wchar_t* buffer = nullptr;
    int32_t bufferUnits = 0;
    int32_t length = 0;  // out: the units copied, without the terminator
};
static_assert(sizeof(MessageRequest) == 24 && offsetof(MessageRequest, buffer) == 8 &&
              offsetof(MessageRequest, length) == 20);

enum class MessageEncoding : uint32_t { Unknown = 0, Utf8 = 1, Utf16 = 2 };

// A question to a module's own message table, and its answer: the text in packed form.
struct MessageLookup {
    uint32_t messageId = 0;
    CLanguagePair language;
    uint32_t padding = 0;
    const uint8_t* packed = nullptr;
    uint32_t packedLength = 0;
    MessageEncoding encoding = MessageEncoding::Unknown;
    int32_t flags = -1;
    uint32_t endPadding = 0;
};
static_assert(sizeof(MessageLookup) == 40 && offsetof(MessageLookup, packed) == 16);

struct ErrorDefinition {
    uint32_t id = 0;
    uint32_t messageId = 0;
    uint32_t reserved = 0;
    ErrorLevel level = ErrorLevel::Fatal;
};
static_assert(sizeof(ErrorDefinition) == 16);

// A module's exports, for a host that has nothing of it but its identity.
struct ModuleEntryPoints {
    decltype(exports::bExternalInitLibrary)::Function initLibrary = nullptr;
    decltype(exports::ExternalTermLibrary)::Function termLibrary = nullptr;
    uint64_t hostWord = 1;
    decltype(exports::pQueryProxy)::Function queryProxy = nullptr;
    const void* unused = nullptr;
    decltype(exports::InfoComposante)::Function readDescriptor = nullptr;
    decltype(exports::Execution)::Function runCommand = nullptr;
};

// Names a module to the error and message functions, and to the host's image loader.
struct CModuleIdentity {
    const ErrorDefinition* definitions = nullptr;
    uint32_t definitionCount = 0;
    uint32_t moduleTag = 0;
    const wchar_t* fileName = nullptr;
    const wchar_t* version = nullptr;
    Bool (*lookUpMessage)(MessageLookup*) = nullptr;
    ModuleEntryPoints entryPoints;
};
static_assert(sizeof(CModuleIdentity) == 96 && offsetof(CModuleIdentity, fileName) == 16 &&
              offsetof(CModuleIdentity, entryPoints) == 40 && offsetof(CModuleIdentity, entryPoints.queryProxy) == 64);

}  // namespace qelmar
