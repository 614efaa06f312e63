// The component descriptor: how the host learns of the module's functions, constants and types, and calls them.
//
// Fields called "host word" have values that matter to the host alone; the module never reads them.
#pragma once

#include <cstddef>

#include "qelmar/component.h"

namespace qelmar {

// The type of a parameter or a result. The low byte says how the value is passed; the other bits are the host's.
using TypeCode = uint32_t;

namespace type_code {

inline constexpr TypeCode kNone = 0;
inline constexpr TypeCode kBoolean = 0x01;       // 32 bits
inline constexpr TypeCode kInteger = 0x08;       // 32 bits
inline constexpr TypeCode kReal = 0x0C;          // 64 bits
inline constexpr TypeCode kWindow = 0x0F;        // a window handle
inline constexpr TypeCode kText8 = 0x12;         // a pointer to 8-bit text
inline constexpr TypeCode kHostString8 = 0x13;   // a counted 8-bit string
inline constexpr TypeCode kDuration = 0x1B;      // 64 bits of milliseconds
inline constexpr TypeCode kPicture = 0x1E;       // a pointer to a host object
inline constexpr TypeCode kDynamic = 0x1F;       // the argument pointer is the dynamic value itself
inline constexpr TypeCode kImageControl = 0x39;  // a pointer to a host object
inline constexpr TypeCode kFont = 0x41;          // a pointer to a font description
inline constexpr TypeCode kPlainText = 0x6E;     // a pointer to UTF-16 text
inline constexpr TypeCode kObject = 0x6F;        // a pointer to a host object
inline constexpr TypeCode kHostString = 0x79;    // a counted string; this and the next four are null when empty
inline constexpr TypeCode kText = 0x7A;
inline constexpr TypeCode kFileName = 0x7F;
inline constexpr TypeCode kName = 0x83;
inline constexpr TypeCode kTypedObject = 0x7C;

inline constexpr TypeCode kChartHandle = 0x20000 | kTypedObject;  // the host face of a chart interface
inline constexpr TypeCode kDrawingObject = 0x10000 | kTypedObject;
inline constexpr TypeCode kObjectResult = 0x10000 | kObject;

constexpr TypeCode Base(TypeCode code) { return code & 0xFF; }

}  // namespace type_code

// `arguments` holds one pointer for each parameter, to the value as the host holds it. A result goes back through
// call::SetResult and a failure into the instance's error holder; the wrapper itself always answers 0.
using OverloadWrapper = int32_t (*)(CCallRecord*, IComponent*, void* const* arguments);

struct COverloadEntry {
    static constexpr uint64_t kCountMask = 0x7F;
    static constexpr uint64_t kTakesMore = 0x80;  // further arguments may follow, which call::pszGetArgument reads

    OverloadWrapper wrapper = nullptr;
    uint64_t reserved = 0;
    const TypeCode* signature = nullptr;  // the result, each parameter, then 0; padded to a multiple of 8 bytes
    uint64_t parameterWord = 0;
};
static_assert(sizeof(COverloadEntry) == 32 && offsetof(COverloadEntry, signature) == 16);

struct CFunctionRecord {
    uint32_t id = 0;
    uint32_t reserved[5] = {};
    uint32_t flagWord = 0;   // host word
    uint32_t classWord = 0;  // host word
    uint16_t index = 0;
    uint8_t moduleTag = 0;
    uint8_t overloadCount = 0;
    uint32_t padding = 0;
    const COverloadEntry* overloads = nullptr;
};
static_assert(sizeof(CFunctionRecord) == 48 && offsetof(CFunctionRecord, flagWord) == 24 &&
              offsetof(CFunctionRecord, overloadCount) == 35 && offsetof(CFunctionRecord, overloads) == 40);

struct CConstantRecord {
    union Value {
        int64_t integer;
        const double* real;
        const wchar_t* text;
    };

    uint32_t id = 0;
    uint32_t padding = 0;
    uint32_t nameOffset = 0;  // into the name table
    uint32_t reserved[3] = {};
    uint32_t flagWord = 0;   // host word
    uint32_t classWord = 0;  // host word
    Value value = {};
    uint8_t moduleTag = 0;
    uint8_t type = 0;
    uint8_t tail[6] = {};
};
static_assert(sizeof(CConstantRecord) == 48 && offsetof(CConstantRecord, flagWord) == 24 &&
              offsetof(CConstantRecord, value) == 32 && offsetof(CConstantRecord, type) == 41);

struct CMemberRecord {
    uint32_t id = 0;
    uint32_t reserved[5] = {};
    uint32_t flagWord = 0;   // host word
    uint32_t classWord = 0;  // host word
    TypeCode type = 0;
    uint16_t index = 0;
    uint16_t moduleTag = 0;
};
static_assert(sizeof(CMemberRecord) == 40 && offsetof(CMemberRecord, type) == 32);

struct CCodeEntry {
    uint16_t before = 0;
    uint16_t code = 0;  // host word
    uint16_t after = 0;
};
static_assert(sizeof(CCodeEntry) == 6);

struct CVersionRecord {
    uint16_t product = 0;  // host word
    uint16_t edition = 0;  // host word
    uint32_t reserved[5] = {};
};
static_assert(sizeof(CVersionRecord) == 24);

// `object` is what the type's constructor answered.
struct CPropertyRecord {
    uint32_t id = 0;
    uint32_t padding = 0;
    uint32_t nameCode = 0;
    uint32_t reserved[3] = {};
    uint32_t flagWord = 0;   // host word
    uint32_t classWord = 0;  // host word
    uint64_t type = 0;
    int32_t (*get)(Interface* object, CCallRecord*) = nullptr;  // answers through call::SetPropertyResult
    uint64_t afterGetter = 0;
    int32_t (*set)(Interface* object, CCallRecord*, void* const* arguments) = nullptr;
    uint64_t afterSetter = 0;
    uint64_t accessWord = 0;  // host word
};
static_assert(sizeof(CPropertyRecord) == 80 && offsetof(CPropertyRecord, type) == 32 &&
              offsetof(CPropertyRecord, get) == 40 && offsetof(CPropertyRecord, set) == 56);

struct CConstructorEntry {
    Interface* (*construct)() = nullptr;
    uint64_t reserved = 0;
    const TypeCode* signature = nullptr;
    uint64_t parameterWord = 0;
};
static_assert(sizeof(CConstructorEntry) == sizeof(COverloadEntry));

// A type that the module adds to the host language.
struct CTypeRecord {
    uint32_t id = 0;
    uint32_t reserved[5] = {};
    const wchar_t* name = nullptr;
    uint32_t flagWord = 0;   // host word
    uint32_t classWord = 0;  // host word
    uint64_t kindWord = 0;   // host word
    void (*copy)(Interface* destination, Interface* source) = nullptr;
    void (*registerType)(void* typeHandle) = nullptr;
    uint64_t afterRegistration = 0;
    const CConstructorEntry* constructors = nullptr;
    uint64_t constructorCount = 0;
    uint64_t afterConstructors[6] = {};
    uint64_t propertyCount = 0;
    const CPropertyRecord* properties = nullptr;
    uint64_t afterProperties[6] = {};
    intptr_t (*query)() = nullptr;
    uint64_t afterQuery[3] = {};
    void (*reset)(Interface* object) = nullptr;
    uint64_t tail[2] = {};
};
static_assert(sizeof(CTypeRecord) == 256 && offsetof(CTypeRecord, copy) == 48 &&
              offsetof(CTypeRecord, constructors) == 72 && offsetof(CTypeRecord, propertyCount) == 136 &&
              offsetof(CTypeRecord, query) == 200 && offsetof(CTypeRecord, reset) == 232);

struct CComponentDescriptor {
    uint64_t size = sizeof(CComponentDescriptor);
    const CComponentDescriptor* next = nullptr;
    const wchar_t* const* firstNames = nullptr;   // kNamesPerTable texts
    const wchar_t* const* secondNames = nullptr;  // likewise
    const CFunctionRecord* functions = nullptr;
    const CConstantRecord* constants = nullptr;
    const void* variables = nullptr;
    const CMemberRecord* members = nullptr;
    const CCodeEntry* codes = nullptr;
    const CVersionRecord* const* versions = nullptr;
    const wchar_t* const* usedTypes = nullptr;
    const CTypeRecord* const* definedTypes = nullptr;
    // Ours: 8-bit names, each ended by a NUL. The functions' come first, in the order of their records.
    const char* nameTable = nullptr;
    const void* unused = nullptr;
    IComponent* (*createInstance)() = nullptr;
    int32_t moduleTag = 0;
    int32_t interfaceVersion = 0;  // host word
    int32_t build = 0;             // host word
    int32_t revision = 0;          // host word
    int32_t functionCount = 0;
    int32_t constantCount = 0;
    int32_t variableCount = 0;
    int32_t memberCount = 0;
    int32_t codeColumns = 0;
    int32_t versionCount = 0;
    int32_t usedTypeCount = 0;
    int32_t definedTypeCount = 0;
    int32_t nameTableSize = 0;
    int32_t padding = 0;
    uint64_t format = 0;
    uint64_t reserved[2] = {};
    const wchar_t* moduleName = nullptr;

    static constexpr int32_t kNamesPerTable = 3;
};
static_assert(sizeof(CComponentDescriptor) == 208 && offsetof(CComponentDescriptor, createInstance) == 112 &&
              offsetof(CComponentDescriptor, functionCount) == 136 &&
              offsetof(CComponentDescriptor, nameTableSize) == 168 && offsetof(CComponentDescriptor, format) == 176);

// What InfoComposante answers: a field of the descriptor. Any other number gives 0.
enum class Selector : int32_t {
    Format = 0,
    ModuleTag = 1,
    Build = 2,
    Revision = 3,
    SecondName = 4,  // by index
    Codes = 5,
    CodeColumns = 6,
    Constants = 13,
    ConstantCount = 14,
    Variables = 15,
    VariableCount = 16,
    DefinedTypes = 17,
    DefinedTypeCount = 18,
    UsedTypes = 19,
    UsedTypeCount = 20,
    Functions = 21,
    FunctionCount = 22,
    Members = 23,
    MemberCount = 24,
    Versions = 25,
    VersionCount = 26,
    FirstName = 27,  // by index
    NameTable = 28,
    NameTableSize = 29,
    InterfaceVersion = 32,
    Descriptor = 33,
};

}  // namespace qelmar
