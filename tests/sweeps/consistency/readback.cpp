#include "tests/sweeps/consistency/readback.h"

#include "devhost/script/line.h"

namespace qelmar::sweeps {

Values ReadValues(devhost::Program& program, const std::wstring& chart, int32_t series, int32_t points) {
    Values values;
    for (int32_t point = 1; point <= points; ++point) {
        values.labels.push_back(program.Call("CategoryLabel", chart, point).value.AsText());
    }
    for (int32_t number = 1; number <= series; ++number) {
        std::vector<double>& row = values.bySeries.emplace_back();
        for (int32_t point = 1; point <= points; ++point) {
            row.push_back(program.Call("ValueAt", chart, number, point).value.AsReal());
        }
    }
    return values;
}

std::string Normalised(const devhost::Outcome& outcome) {
    return outcome.level != ErrorLevel::None ? "refused" : Normalised(outcome.value);
}

std::string Normalised(const devhost::Value& value) {
    switch (value.Type()) {
        case ValueType::Boolean: return value.AsBool() ? "1" : "0";
        case ValueType::Text:
        case ValueType::HeapText: return devhost::Literal(value);
        default: return devhost::Literal(devhost::Value(value.AsReal()));
    }
}

}  // namespace qelmar::sweeps
