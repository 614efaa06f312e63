// From the host's call to a body and back: finds the chart, reads the arguments, hands the result over.
#pragma once

#include <cstring>
#include <optional>
#include <tuple>
#include <type_traits>

#include "host/functions/call.h"
#include "host/functions/form.h"
#include "model/graph_slot.h"
#include "qelmar/barrier.h"
#include "runtime/text/text_helpers.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {

template <class Result>
constexpr TypeCode ResultCode() {
    using namespace type_code;
    // Types not listed, enumerations among them, are handed over as kInteger. A result wider than
    // four bytes therefore needs a line of its own.
    if (std::is_same_v<Result, bool>) return kBoolean;
    if (std::is_same_v<Result, double>) return kReal;
    if (std::is_same_v<Result, CHostString>) return kHostString;
    if (std::is_same_v<Result, CHostStringA>) return kHostString8;
    if (std::is_same_v<Result, CDynamicValue>) return kDynamic;
    if (std::is_same_v<Result, ObjectResult>) return kObjectResult;
    return std::is_void_v<Result> ? kNone : kInteger;
}

// Whether a C++ parameter can take what the host passes under `code`.
template <class Argument>
constexpr bool Takes(TypeCode code) {
    using namespace type_code;
    switch (Base(code)) {
        case kBoolean: return std::is_same_v<Argument, bool>;
        // This admits enumerations and also bool, which Next converts from the host's Bool.
        case kInteger: return std::is_scalar_v<Argument> && sizeof(Argument) <= sizeof(int32_t);
        case kReal: return std::is_same_v<Argument, double>;
        case kDuration: return std::is_same_v<Argument, int64_t>;
        case kDynamic: return std::is_same_v<Argument, const CDynamicValue&>;
        case kHostString:
        case kText:
        case kFileName:
        case kName: return std::is_same_v<Argument, std::wstring_view>;
        // Other codes, such as pictures, fonts and windows, reach the body as pointers.
        default: return std::is_pointer_v<Argument>;
    }
}

// Which of a form's overloads the host has called.
struct Overload {
    Locator locator = Locator::None;
    // The locator is not counted. Parameters at or beyond this position take their fallbacks.
    size_t given = 0;  // parameters after the chart
};

class Invocation {
public:
    Invocation(const FormRules& rules, Overload overload, CCallRecord& record, IComponent& instance,
               void* const* arguments) noexcept;
    Invocation(const Invocation&) = delete;
    ~Invocation();

    // The body's signature drives the call: each parameter type selects a branch of Next. For
    // AxisStep(CGraph&, double, Axis) with one argument given, the chart uses up no position, the
    // step is read at position 0 and the axis comes from the fallback at position 1.
    template <class Result, class... Args>
    void Run(Result (*body)(Args...)) noexcept {
        const auto work = [&]() -> Result {
            // Without a chart the body does not run and no further argument is read.
            if (!FindChart()) return Substitute<Result>();
            // Braces read the arguments from left to right.
            return std::apply(body, std::tuple<Args...>{Next<Args>()...});
        };
        const auto outOfMemory = [&]() -> Result {
            call_.Report(Status::NotStored);
            return Result();
        };
        if constexpr (std::is_void_v<Result>) {
            Guarded(work, outOfMemory);
            CheckStatus();
        } else {
            // The result is held until the status has been checked, and is handed over even if
            // that reported an error.
            const Result result = Guarded(work, outOfMemory);
            CheckStatus();
            HandOver(result);
        }
    }

private:
    bool FindChart();
    void CheckStatus();
    const void* NextArgument();
    void SetResult(const void* value, TypeCode code);

    template <class Result>
    Result Substitute() const {
        // Only a failed search leads here, so anything but a name means an empty handle.
        // PixelToXValue answers -1 for an unknown name this way.
        const Fallback fallback = overload_.locator == Locator::Name ? rules_.forUnknownName : rules_.forEmptyHandle;
        if constexpr (std::is_scalar_v<Result>) {
            return static_cast<Result>(fallback.number);
        } else if constexpr (std::is_same_v<Result, CDynamicValue>) {
            CDynamicValue zero;
            // A dynamic result takes only the type; fallback.number is not used.
            zero.vSetType(fallback.type);
            return zero;
        } else {
            return Result();
        }
    }

    // Call and chart parameters leave position_ alone, while each other type advances it by one.
    template <class Argument>
    Argument Next() {
        if constexpr (std::is_same_v<Argument, Call&>) {
            return call_;
        } else if constexpr (std::is_same_v<Argument, CGraph&> || std::is_same_v<Argument, const CGraph&>) {
            return *chart_->Graph();
        } else if constexpr (std::is_same_v<Argument, const CDynamicValue&>) {
            return CDynamicValue::Of(*static_cast<const DynamicValueRecord*>(NextArgument()));
        } else if constexpr (std::is_same_v<Argument, std::wstring_view>) {
            return TextOrEmpty(Next<const wchar_t*>());
        } else if constexpr (std::is_same_v<Argument, bool>) {
            return Next<Bool>() != 0;
        } else {
            // The host does not promise alignment.
            Argument value;
            // An omitted parameter is copied from an int32_t, so an optional one must not exceed
            // four bytes.
            std::memcpy(&value, NextArgument(), sizeof(Argument));
            return value;
        }
    }

    template <class Result>
    void HandOver(const Result& result) {
        if constexpr (std::is_same_v<Result, bool>) {
            // A C++ bool may be narrower than the host's Bool, so its address cannot be passed
            // directly.
            const Bool wide = result;
            SetResult(&wide, type_code::kBoolean);
        } else {
            SetResult(&result, ResultCode<Result>());
        }
    }

    const FormRules& rules_;
    const Overload overload_;
    CCallRecord& record_;
    // FindChart moves this past the locator.
    void* const* arguments_;
    size_t position_ = 0;
    const HostRef<CGraphManager> instance_;  // the host may destroy it from inside the call
    // Members are initialised in this order: the instance first, then the record, because call_
    // dereferences the manager's current record.
    const bool installsRecord_;
    Call call_;
    // Stays empty without a locator, so such a body must not ask for a CGraph&.
    std::optional<ChartInUse> chart_;
};

}  // namespace qelmar
