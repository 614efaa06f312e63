/*
 * Runs one engine instance and makes language calls on it. A call resolves to an overload, its
 * arguments are laid out as the engine's wrapper reads them, and the result, warnings and error
 * are then collected from the call interface and the error holder into an Outcome. Calls may nest,
 * and End may come from inside one, so Invoke puts back the state of the outer call and checks
 * that the instance still exists.
 */
#include "devhost/program.h"

#include <algorithm>

namespace qelmar::devhost {
namespace {

constexpr uint32_t kResultSlot = 3;  // any will do: the engine only hands it back

const CComponentDescriptor& DescriptorOf(const Library& library) {
    return *reinterpret_cast<const CComponentDescriptor*>(library[exports::InfoComposante](Selector::Descriptor, 0));
}

// An argument in the form in which its parameter is passed.
class PassedArgument {
public:
    // The address stays good while this and `value` live.
    void* Hold(const Value& value, TypeCode parameter) {
        using namespace type_code;
        // The union member filled here must match what the wrapper reads for that parameter type.
        switch (Base(parameter)) {
            // Passes the address of the caller's Value itself, with no copy, which is why `value`
            // has to outlive the call.
            case kDynamic: return const_cast<Value*>(&value);
            case kBoolean:
            case kInteger: word_.integer = value.impl.Load<int32_t>(); break;
            case kReal:
                // Other types are converted, so an integer 7 arrives as 7.0.
                word_.real = value.Type() == ValueType::Real ? value.impl.Load<double>() : value.AsReal();
                break;
            // The pointer leads into bytes_, so this object must not be moved or reused before the
            // call is over.
            case kText8: word_.text8 = (bytes_ = ToUtf8(value.AsText())).c_str(); break;
            // The payload of every other type is what the engine expects: a pointer, a handle or a duration.
            default: word_.wide = value.Type() == ValueType::Int32 ? value.AsInteger() : value.impl.Load<int64_t>();
        }
        return &word_;
    }

private:
    union {
        int32_t integer;
        double real;
        const char* text8;
        int64_t wide;
    } word_ = {};
    std::string bytes_;
};

}  // namespace

bool Outcome::Warned(Status warning) const { return std::ranges::count(warnings, warning, &Report::status) > 0; }

Program::Program(const Library& library, bool designTime)
    : language(DescriptorOf(library)),
      callInterface(MakeCounted<CallInterface>()),
      instance_(static_cast<IComponent*>(library[exports::pQueryProxy](Proxy::Component))) {
    if (!instance_) throw std::runtime_error("the engine made no component instance");
    // Set before bOpen, so that the call interface already knows the instance while it opens.
    callInterface->instance = instance_;
    if (!designTime) component::bOpen(instance_);
}

Program::~Program() { End(); }

// Does nothing the second time, so the destructor may follow an explicit End. The member is null
// before Destroy starts, so a nested End returns at once.
void Program::End() {
    if (!instance_) return;
    component::Close(instance_);
    callInterface->instance = nullptr;
    component::Destroy(std::exchange(instance_, nullptr));
}

Outcome Program::CallWith(std::string_view function, std::span<const Value> arguments) {
    return Invoke(language.Resolve(function, arguments), arguments);
}

// Needs at least as many arguments as the overload has parameters; the loop does not check.
Outcome Program::Invoke(const COverloadEntry& overload, std::span<const Value> arguments) {
    const auto parameters = ParametersOf(overload);
    // Sized in full beforehand, because the addresses point into the elements and growth would
    // move them.
    std::vector<PassedArgument> passed(parameters.size());
    std::vector<void*> addresses(parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) addresses[i] = passed[i].Hold(arguments[i], parameters[i]);
    if (overload.parameterWord & COverloadEntry::kTakesMore) {
        // Holds the texts of all arguments, not just those beyond the declared parameters.
        callInterface->argumentTexts.clear();
        for (const Value& argument : arguments) callInterface->argumentTexts.push_back(argument.AsText());
    }

    // A call may come from inside another, through a control that the engine has asked to redraw.
    auto earlierWarnings = std::exchange(callInterface->warnings, {});
    CCallRecord record{.callInterface = callInterface, .resultSlot = kResultSlot};
    // The record lives in this stack frame, so the previous one must be back in place before
    // returning.
    CCallRecord* previous = component::pSwapCallRecord(instance_, &record);
    overload.wrapper(&record, instance_, addresses.data());
    // The call ended the program: the instance is gone and must not be touched again.
    if (!instance_) return {};
    component::pSwapCallRecord(instance_, previous);

    // Braces evaluate from left to right. Each exchange empties its field for the next call, and
    // the last one gives the outer call its warnings back.
    return {TakeError(), std::exchange(callInterface->result, {}),
            std::exchange(callInterface->resultType, type_code::kNone),
            std::exchange(callInterface->warnings, std::move(earlierWarnings))};
}

Report Program::TakeError() {
    auto* holder = static_cast<ErrorRecord*>(component::pGetErrorHolder(instance_));
    const Report report = Report::Of(*holder);
    // Cleared once it has been read, or the next call would report the same error again.
    if (holder->level != ErrorLevel::None) {
        const ErrorRecord none;
        error_record::vCopyFrom(holder, &none);
    }
    return report;
}

}  // namespace qelmar::devhost
