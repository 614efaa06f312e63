/*
 * Indexes the descriptor's functions and constants by name and chooses the overload for a call.
 * Resolve adds up what each overload would cost for the given arguments and takes the cheapest.
 * The maps hold views of the name table and pointers to the records, so the descriptor must
 * outlive the Language.
 */
#include "devhost/language.h"

#include <algorithm>

namespace qelmar::devhost {
namespace {

// What it costs to pass a value for a parameter.
enum Cost { kExact = 0, kWidened = 1, kBoxed = 2, kReinterpreted = 4, kImpossible = 1000 };

bool IsObject(ValueType type) { return type == ValueType::Object || type == ValueType::Object124; }

Cost ExactIf(bool fits) { return fits ? kExact : kImpossible; }

Cost CostOf(ValueType given, TypeCode parameter) {
    using namespace type_code;
    // For an Int32, a kReal parameter costs 1, kDynamic 2 and kBoolean 4, so a real overload wins
    // over a dynamic one, and that over a boolean one.
    switch (Base(parameter)) {
        case kDynamic: return kBoxed;
        case kBoolean: return given == ValueType::Int32 ? kReinterpreted : ExactIf(given == ValueType::Boolean);
        case kInteger: return given == ValueType::Boolean ? kReinterpreted : ExactIf(given == ValueType::Int32);
        case kReal: return given == ValueType::Int32 ? kWidened : ExactIf(given == ValueType::Real);
        case kDuration: return ExactIf(given == ValueType::Duration);
        case kWindow: return ExactIf(given == ValueType::Int32 || given == ValueType::Int64);
        case kPicture:
        case kImageControl:
        case kFont:
        case kTypedObject: return ExactIf(IsObject(given));
        // A type code not named above takes text only.
        default: return ExactIf(given == ValueType::Text);
    }
}

int CostOf(std::span<const Value> arguments, const COverloadEntry& overload) {
    const auto parameters = ParametersOf(overload);
    const bool takesMore = overload.parameterWord & COverloadEntry::kTakesMore;
    // Too few arguments are refused even by an overload that takes more; the surplus ones add
    // nothing to the cost.
    if (arguments.size() < parameters.size() || (arguments.size() > parameters.size() && !takesMore))
        return kImpossible;
    int total = 0;
    // One impossible argument lifts the sum to 1000 or more, which Resolve tests for; possible
    // ones add at most 4 each.
    for (size_t i = 0; i < parameters.size(); ++i) total += CostOf(arguments[i].Type(), parameters[i]);
    return total;
}

}  // namespace

std::span<const TypeCode> ParametersOf(const COverloadEntry& overload) {
    // The first code of a signature is not a parameter, so it is skipped.
    return {overload.signature + 1, overload.parameterWord & COverloadEntry::kCountMask};
}

Language::Language(const CComponentDescriptor& descriptor) {
    // The functions' names lie end to end in the order of the records, each closed by a zero:
    // after "Pie" the next name starts 4 characters on. Constants carry an offset instead, so
    // their order does not matter.
    const char* nextName = descriptor.nameTable;
    for (const CFunctionRecord& function : std::span(descriptor.functions, descriptor.functionCount)) {
        const std::string_view name = nextName;
        functions_[name] = &function;
        nextName += name.size() + 1;
    }
    for (const CConstantRecord& constant : std::span(descriptor.constants, descriptor.constantCount)) {
        constants_[descriptor.nameTable + constant.nameOffset] = &constant;
    }
}

std::optional<Value> Language::Constant(std::string_view name) const {
    const auto found = constants_.find(name);
    if (found == constants_.end()) return std::nullopt;
    const CConstantRecord& constant = *found->second;
    switch (constant.type) {
        case type_code::kReal: return *constant.value.real;
        case type_code::kText: return constant.value.text;
        default: return static_cast<int32_t>(constant.value.integer);
    }
}

const COverloadEntry& Language::Resolve(std::string_view function, std::span<const Value> arguments) const {
    const auto found = functions_.find(function);
    if (found == functions_.end()) throw BadCall("there is no function " + std::string(function));

    const auto cost = [&](const COverloadEntry& overload) { return CostOf(arguments, overload); };
    const std::span overloads(found->second->overloads, found->second->overloadCount);
    // Of equally cheap overloads, min_element returns the first, so the descriptor's order decides
    // a tie.
    const COverloadEntry& best = *std::ranges::min_element(overloads, {}, cost);
    if (cost(best) >= kImpossible) throw BadCall("no overload of " + std::string(function) + " takes these arguments");
    return best;
}

}  // namespace qelmar::devhost
