// How a row of the function table describes a body to the host.
//
//     Checked<AxisStep>(kReal, Optional(kInteger, 1))
//
// stands for four overloads: by name and by handle, each with and without its last parameter. The body takes a Call&
// and a CGraph& if it wants them, then one C++ parameter for each code; its own result type gives the result code.
#pragma once

#include <array>
#include <cstdint>

#include "qelmar/descriptor.h"
#include "qelmar/dynamic_value.h"

namespace qelmar {

// A flag that the host wants on most parameters. It does not change how they are passed.
inline constexpr TypeCode kMarked = 0x8000;

struct Parameter {
    constexpr Parameter() = default;
    constexpr Parameter(TypeCode code) : code(code) {}

    TypeCode code = type_code::kNone;
    bool optional = false;
    int32_t fallback = 0;
};

constexpr Parameter Optional(TypeCode code, int64_t fallback) {
    Parameter parameter = code;
    parameter.optional = true;
    parameter.fallback = static_cast<int32_t>(fallback);
    return parameter;
}

// What the first argument of an overload is.
enum class Locator { Name, Handle, None };

// What a function answers when there is no chart to ask. The type matters to dynamic results only.
struct Fallback {
    int32_t number = 0;
    ValueType type = ValueType::None;
};

inline constexpr size_t kMaxParameters = 6;

// All of a form but its body.
struct FormRules {
    std::array<Parameter, kMaxParameters> parameters = {};
    size_t parameterCount = 0;
    bool checksStatus = false;
    TypeCode nameCode = kMarked | type_code::kText;
    bool byName = true;
    bool byHandle = true;
    bool takesMore = false;
    bool reportsUnknownName = true;
    Fallback forUnknownName;
    Fallback forEmptyHandle;

    constexpr bool Offers(Locator locator) const {
        return locator == Locator::Name ? byName : locator == Locator::Handle ? byHandle : !byName && !byHandle;
    }
    constexpr bool MayEndAfter(size_t count) const {
        return count == parameterCount || (count < parameterCount && parameters[count].optional);
    }
};

template <auto kBody>
struct Form {
    static constexpr auto body = kBody;
    FormRules rules;

    constexpr Form NamedBy(TypeCode code) const { return With(&FormRules::nameCode, code); }
    constexpr Form ByNameOnly() const { return With(&FormRules::byHandle, false); }
    constexpr Form ByHandleOnly() const { return With(&FormRules::byName, false); }
    // The body gets no chart, and every argument is its own.
    constexpr Form WithoutLocator() const { return ByNameOnly().ByHandleOnly(); }
    // The body reads further arguments from the host itself.
    constexpr Form TakingMore() const { return With(&FormRules::takesMore, true); }
    constexpr Form AcceptingUnknownName() const { return With(&FormRules::reportsUnknownName, false); }
    constexpr Form ForUnknownName(Fallback answer) const { return With(&FormRules::forUnknownName, answer); }
    constexpr Form ForEmptyHandle(Fallback answer) const { return With(&FormRules::forEmptyHandle, answer); }

private:
    template <class Field>
    constexpr Form With(Field FormRules::*field, Field value) const {
        Form changed = *this;
        changed.rules.*field = value;
        return changed;
    }
};

// After the body, a status that it or an earlier call left in the chart is reported.
template <auto kBody>
constexpr Form<kBody> Checked(auto... parameters) {
    return {{.parameters = {parameters...}, .parameterCount = sizeof...(parameters), .checksStatus = true}};
}

// The chart's status is left to the body, or to a later call.
template <auto kBody>
constexpr Form<kBody> Unchecked(auto... parameters) {
    return {{.parameters = {parameters...}, .parameterCount = sizeof...(parameters)}};
}

}  // namespace qelmar
