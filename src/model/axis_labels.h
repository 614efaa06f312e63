#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "qelmar/axis_labels.h"
#include "runtime/text/host_string.h"

namespace qelmar {

// Texts that replace tick labels, by axis and value. Values closer than 1e-5 match, and the earliest label wins.
// The secondary axis, like any unknown one, shares the labels of the category axis.
class CAxisLabels : public IAxisLabels {
public:
    CAxisLabels();

    // An empty text is ignored.
    void vAdd(Axis axis, double value, std::wstring_view text);
    void vRemove(Axis axis, double value);
    void vClearAxis(Axis axis) { Of(axis).clear(); }
    void vClearAll() { lists_ = {}; }

    bool bHasLabels(Axis axis) const { return !Of(axis).empty(); }
    std::optional<std::wstring_view> bFindText(Axis axis, double value) const;

private:
    // The host reads it as a CAxisLabelRecord.
    struct Label {
        CHostString text;
        double value = 0;
    };
    using List = std::vector<Label>;

    static size_t ListIndex(Axis axis) { return axis == Axis::Value ? 1 : axis == Axis::Depth ? 2 : 0; }
    List& Of(Axis axis) { return lists_[ListIndex(axis)]; }
    const List& Of(Axis axis) const { return lists_[ListIndex(axis)]; }
    List::const_iterator Find(Axis axis, double value) const;
    const CAxisLabelRecord* GetEntry(Axis axis, int32_t index, CAxisLabelRecord* out) const;

    std::array<List, 3> lists_;
};

}  // namespace qelmar
