// The two services that the host hands over at start-up and that all text goes through.
#pragma once

#include "qelmar/interface.h"
#include "qelmar/runtime_status.h"

namespace qelmar {

// Goes with every request for plain bytes, always with these values.
struct HostAllocRequest {
    uint32_t kind = 2;
    uint32_t padding = 0;
    uint64_t reserved[2] = {};
};
static_assert(sizeof(HostAllocRequest) == 24 && offsetof(HostAllocRequest, reserved) == 8);

struct IAllocator : Interface {};

namespace allocator {
template <size_t N, class Signature>
using Op = Operation<IAllocator, N, Signature>;
inline constexpr size_t kOperationCount = 10;

// String blocks (host_string.h), known by the address of their text. A block has room for two bytes beyond its
// capacity. Allocate gives it one reference; the caller writes the length. A failure leaves `*text` as it was.
// Reallocate keeps the header and the text, and is asked only of a block with one reference.
// The engine counts references in the header itself, and calls Free once it has taken the count to 0: Free frees the
// block, and never lowers a count.
inline constexpr Op<3, void(void* text)> Free;
inline constexpr Op<4, ERuntimeStatus(void** text, uint32_t bytes, uint32_t zero)> Allocate;
inline constexpr Op<5, ERuntimeStatus(void** text, uint32_t bytes, uint32_t zero)> Reallocate;

// Plain bytes, for the memory stream. Null is a refusal.
inline constexpr Op<7, void*(size_t bytes, const HostAllocRequest*)> AllocateBytes;
inline constexpr Op<8, void*(void* block, size_t bytes, const HostAllocRequest*)> ReallocateBytes;
inline constexpr Op<9, void(void* block, const HostAllocRequest*)> FreeBytes;
}  // namespace allocator

namespace language {
inline constexpr uint32_t kEnglish = 9;
inline constexpr uint32_t kSpanish = 10;
inline constexpr uint32_t kFrench = 12;
}  // namespace language

// The language of messages. {0, 0} stands for the one that the locale services give.
struct CLanguagePair {
    uint32_t language = 0;
    uint32_t variant = 0;
    bool operator==(const CLanguagePair&) const = default;
};
static_assert(sizeof(CLanguagePair) == 8);

struct ILocaleServices : Interface {};

namespace locale_services {
template <size_t N, class Signature>
using Op = Operation<ILocaleServices, N, Signature>;
inline constexpr size_t kOperationCount = 22;

inline constexpr uint32_t kUserLocale = 0x400;
inline constexpr uint32_t kFrenchLocale = 1036;
inline constexpr uint32_t kInvariantLocale = 127;
inline constexpr int32_t kToTerminator = -1;

// Modes of mapping; the last is also the flags of a comparison.
inline constexpr uint32_t kUpperCase = 1;
inline constexpr uint32_t kLowerCase = 256;
inline constexpr uint32_t kFoldCaseAndAccents = 3;

inline constexpr Op<1, int32_t()> nGetVersion;
// The GDI character set of the current locale, or kInvariantLocale.
inline constexpr Op<2, uint32_t()> nGetLocaleId;
inline constexpr Op<3, uint32_t(const char* text, int32_t length)> nGetCodePageOfText;
// The locale in which `character` is to be mapped.
inline constexpr Op<4, uint32_t(wchar_t* destination, wchar_t character)> nGetMappingLocale;
// Below, at or above 0 as `a` sorts before, with or after `b`.
inline constexpr Op<7, int32_t(uint32_t locale, uint32_t flags, const wchar_t* a, int32_t lengthA, const wchar_t* b,
                               int32_t lengthB)>
    nCompare;
inline constexpr Op<11,
                    int32_t(uint32_t mode, wchar_t* destination, int32_t room, const wchar_t* source, int32_t length)>
    nMapInCurrentLocale;
// The number of units written; 0 is a failure.
inline constexpr Op<13, int32_t(uint32_t locale, uint32_t mode, wchar_t* destination, int32_t room,
                                const wchar_t* source, int32_t length)>
    nMap;
// The object whose nCompare suits these two texts. It is not counted.
inline constexpr Op<18, ILocaleServices*(const wchar_t* a, uint32_t flags, const wchar_t* b)> pGetComparer;
inline constexpr Op<19, uint32_t()> nGetMessageLanguage;
// Fills the record and answers its address. Services older than version 5 lack it.
inline constexpr Op<21, CLanguagePair*(CLanguagePair*)> pGetMessageLanguagePair;
}  // namespace locale_services

}  // namespace qelmar
