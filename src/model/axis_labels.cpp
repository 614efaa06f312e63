/*
 * Keeps replacement texts in one list per axis group and serves them to C++ callers directly and
 * to the host through a table of operations. Adding appends without looking for duplicates.
 * Removal and lookup share one linear search, so removing the earliest match uncovers the next
 * one.
 */
#include "model/axis_labels.h"

#include <algorithm>
#include <cmath>

#include "qelmar/table.h"

namespace qelmar {
namespace {

constexpr double kMatchTolerance = 1e-5;

}  // namespace

CAxisLabels::CAxisLabels() {
    static const auto kTable =
        Table<CAxisLabels, axis_labels::kOperationCount>()
            .Add(axis_labels::nGetCount,
                 [](CAxisLabels& self, Axis axis) { return static_cast<int32_t>(self.Of(axis).size()); })
            .Add(axis_labels::GetEntry, Method<&CAxisLabels::GetEntry>);
    table = kTable.Slots();
}

void CAxisLabels::vAdd(Axis axis, double value, std::wstring_view text) {
    if (!text.empty()) Of(axis).push_back({CHostString(text), value});
}

void CAxisLabels::vRemove(Axis axis, double value) {
    const auto found = Find(axis, value);
    if (found != Of(axis).end()) Of(axis).erase(found);
}

std::optional<std::wstring_view> CAxisLabels::bFindText(Axis axis, double value) const {
    const auto found = Find(axis, value);
    if (found == Of(axis).end()) return std::nullopt;
    return found->text.Text();
}

CAxisLabels::List::const_iterator CAxisLabels::Find(Axis axis, double value) const {
    return std::ranges::find_if(Of(axis),
                                [&](const Label& label) { return std::abs(label.value - value) < kMatchTolerance; });
}

const CAxisLabelRecord* CAxisLabels::GetEntry(Axis axis, int32_t index, CAxisLabelRecord* out) const {
    static_assert(sizeof(Label) == sizeof(CAxisLabelRecord));
    // The cast turns a negative index into a huge one, so this one comparison refuses both ends.
    if (static_cast<size_t>(index) >= Of(axis).size()) return nullptr;
    const Label& label = Of(axis)[index];
    if (out) {
        // The record's old text is read and taken over here, so `out` must come in initialised.
        const auto previous = CHostString::Adopt(out->text);
        *out = {CHostString(label.text).Detach(), label.value};
    }
    // This points into the vector: adding or removing labels of that axis can invalidate it.
    return reinterpret_cast<const CAxisLabelRecord*>(&label);
}

}  // namespace qelmar
