// The compiler's half of a host: finds functions and constants in the descriptor, and the overload for a call.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "devhost/value.h"
#include "qelmar/descriptor.h"

namespace qelmar::devhost {

// A call that a host's compiler would refuse.
struct BadCall : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::span<const TypeCode> ParametersOf(const COverloadEntry& overload);

class Language {
public:
    explicit Language(const CComponentDescriptor& descriptor);

    const std::map<std::string_view, const CFunctionRecord*>& Functions() const { return functions_; }
    std::optional<Value> Constant(std::string_view name) const;

    // The overload that needs the fewest conversions. Throws BadCall when there is none.
    const COverloadEntry& Resolve(std::string_view function, std::span<const Value> arguments) const;

private:
    std::map<std::string_view, const CFunctionRecord*> functions_;
    std::map<std::string_view, const CConstantRecord*> constants_;
};

}  // namespace qelmar::devhost
