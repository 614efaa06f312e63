/*
 * Keeps values of several kinds in the 64-bit payload of an error parameter and lets them go
 * again. The id is looked up in kPayloads on each call, and the kind found there decides whether
 * MakeParameter copies, counts a reference or just stores the pointer, and what ReleaseParameter
 * has to undo. The functions must agree on each kind: ValueOf gives back what MakeParameter
 * accepts, so a parameter can be copied by making a new one from it.
 */
#include "runtime/errors/error_parameters.h"

#include <atomic>
#include <bit>
#include <cstring>

#include "qelmar/dynamic_value.h"
#include "qelmar/host_ref.h"
#include "runtime/errors/error_texts.h"

namespace qelmar {
namespace {

// Text, ModuleObject and HostObject own something that has to be released. The numbers lie in the
// payload itself, and a Pointer is only borrowed.
enum class Payload { None, Text, Value32, Value64, ModuleObject, HostObject, Pointer };

// Both ends of a range belong to it. Ids 0, 34, 35, 44 and those above 48 lie in no range and so
// count as unknown. Changing the kind of an id changes how its payload is made, read and released
// all at once.
constexpr struct {
    uint32_t firstId;
    uint32_t lastId;
    Payload payload;
} kPayloads[] = {
    {1, 11, Payload::Text},        {12, 12, Payload::Value64}, {13, 14, Payload::Text},
    {15, 17, Payload::Value32},    {18, 20, Payload::Text},    {21, 21, Payload::ModuleObject},
    {22, 28, Payload::Text},       {29, 29, Payload::Pointer}, {30, 30, Payload::Value32},
    {31, 33, Payload::Text},       {36, 36, Payload::Value64}, {37, 37, Payload::Value32},
    {38, 38, Payload::HostObject}, {39, 40, Payload::Text},    {41, 42, Payload::Value32},
    {43, 43, Payload::HostObject}, {45, 47, Payload::Text},    {48, 48, Payload::HostObject},
};

// The ranges do not overlap, so the first match is the only one: id 16 falls into 15 to 17 and is
// a Value32.
Payload PayloadOf(uint32_t id) {
    for (const auto& range : kPayloads) {
        if (id >= range.firstId && id <= range.lastId) return range.payload;
    }
    return Payload::None;
}

template <class T>
T* PointerIn(const ErrorParameter& parameter) {
    // bit_cast compiles only between types of equal size, so this needs pointers of 64 bits.
    return std::bit_cast<T*>(parameter.payload);
}

}  // namespace

bool IsKnownParameter(uint32_t id) { return PayloadOf(id) != Payload::None; }

bool StaysInItsModule(uint32_t id) { return PayloadOf(id) == Payload::ModuleObject; }

// Texts, numbers and module objects are read through `value`, so it must not be null for them, and
// a text must end in a terminator. What is made here has to be given to ReleaseParameter once.
ErrorParameter MakeParameter(uint32_t id, const void* value) {
    // Starts as the pointer itself, which the object cases read back and the last two cases keep
    // as it is.
    ErrorParameter parameter{.id = id, .payload = std::bit_cast<uint64_t>(value)};
    switch (PayloadOf(id)) {
        case Payload::Text:
            parameter.payload = std::bit_cast<uint64_t>(NewText(static_cast<const wchar_t*>(value)));
            break;
        // Widened to 64 bits with a zero upper half: 7 is stored as 7. On a little-endian machine
        // the payload's address therefore still reads as the same 32-bit number, which ValueOf
        // relies on.
        case Payload::Value32: parameter.payload = *static_cast<const uint32_t*>(value); break;
        // Copies the raw bytes, so `value` may be the address of a double as well as of an
        // integer, and need not be aligned.
        case Payload::Value64: std::memcpy(&parameter.payload, value, sizeof(uint64_t)); break;
        // The count is a field of the object and is raised atomically, as other threads may hold
        // references too. ReleaseModuleObject is the counterpart.
        case Payload::ModuleObject: ++std::atomic_ref(PointerIn<IModuleObject>(parameter)->references); break;
        case Payload::HostObject:
            // Detach leaves the new reference to the payload, from which ReleaseParameter adopts
            // it again.
            parameter.payload = std::bit_cast<uint64_t>(Share(PointerIn<IQueriedObject>(parameter)).Detach());
            break;
        case Payload::Pointer:
        case Payload::None: break;
    }
    return parameter;
}

// The parameter is not changed, so its payload still holds the old pointer afterwards; the caller
// must drop it and not release it twice.
void ReleaseParameter(const ErrorParameter& parameter) noexcept {
    // An empty payload owns nothing. A stored number 0 leaves here too, with nothing to free.
    if (parameter.payload == 0) return;
    switch (PayloadOf(parameter.id)) {
        case Payload::Text: {
            // FreeText sets the pointer it is given to null, so it needs a variable that can be
            // written to, which the const parameter cannot offer.
            wchar_t* text = PointerIn<wchar_t>(parameter);
            return FreeText(text);
        }
        case Payload::ModuleObject: return ReleaseModuleObject(PointerIn<IModuleObject>(parameter));
        // Takes over the reference that MakeParameter detached, so that Reset drops that one.
        case Payload::HostObject: return Adopt(PointerIn<IQueriedObject>(parameter)).Reset();
        // Numbers lie in the payload, and a borrowed pointer is left to its owner.
        default: return;
    }
}

// For a number the answer points into `parameter` itself, so it is good only while that parameter
// exists and stays where it is. For the other kinds it is the stored pointer, and no reference is
// added.
const void* ValueOf(const ErrorParameter& parameter) {
    const Payload payload = PayloadOf(parameter.id);
    const bool isNumber = payload == Payload::Value32 || payload == Payload::Value64;
    return isNumber ? &parameter.payload : PointerIn<const void>(parameter);
}

}  // namespace qelmar
