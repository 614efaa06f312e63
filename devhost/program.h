// A running program: one component instance, and language calls made on it as a host makes them.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "devhost/call_interface.h"
#include "devhost/language.h"
#include "devhost/library.h"
#include "devhost/utf8.h"
#include "qelmar/chart.h"

namespace qelmar::devhost {

// What a call gave. The Report is its error: Status::Ok when there was none.
struct Outcome : Report {
    Value value;
    TypeCode type = type_code::kNone;  // of the result; kNone for a procedure
    std::vector<Report> warnings;

    bool Warned(Status warning) const;
};

// A C++ value as an argument. 8-bit text is UTF-8, enumerations and colours are integers, a chart interface is its
// handle, and nullptr is a null handle or object. Any other object must count with its operations 0 and 1.
template <class T>
Value ToValue(const T& given) {
    if constexpr (std::is_null_pointer_v<T>) {
        return Value::Of(ValueType::Object124, static_cast<void*>(nullptr));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return FromUtf8(given);
    } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
        return static_cast<int32_t>(given);
    } else if constexpr (std::is_convertible_v<T, IChart*>) {
        IChart* chart = given;
        return Value::Of(ValueType::Object124, chart ? chart + 1 : nullptr);
    } else if constexpr (std::is_convertible_v<T, Interface*>) {
        return Value::Of(ValueType::Object, static_cast<Interface*>(given));
    } else {
        return Value(given);
    }
}

class Program {
public:
    // The library must be started. A program at design time never opens its instance.
    Program(const Library& library, bool designTime);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Call("SeriesValue", "sales", 1, 42.5). Both throw BadCall when no overload fits.
    template <class... Args>
    Outcome Call(std::string_view function, const Args&... arguments) {
        const std::array<Value, sizeof...(Args)> values = {ToValue(arguments)...};
        return CallWith(function, values);
    }
    Outcome CallWith(std::string_view function, std::span<const Value> arguments);
    Outcome Invoke(const COverloadEntry& overload, std::span<const Value> arguments);

    // Destroys the instance, which may be done from inside a call. No call may follow.
    void End();
    IComponent* Instance() const { return instance_; }

    const Language language;
    const HostRef<CallInterface> callInterface;

private:
    Report TakeError();

    IComponent* instance_;
};

}  // namespace qelmar::devhost
