#include "tests/sweeps/hostile/results.h"

#include "devhost/allocator.h"

namespace qelmar::sweeps {
namespace {

void Walk(ICategoryIterator* iterator, int32_t series) {
    for (; iterator && category_iterator::bIsValid(iterator); category_iterator::Next(iterator)) {
        double value = 0;
        int32_t from = 0, to = 0;
        category_iterator::nGetCategory(iterator);
        category_iterator::bGetValue(iterator, series, &value);
        category_iterator::bGetRange(iterator, &from, &to);
    }
}

}  // namespace

void Use(const wchar_t* text, Stage& stage, Arguments&) {
    constexpr std::wstring_view kFreedMemory = L"\xDDDD\xDDDD";
    if (text && std::wstring_view(text).starts_with(kFreedMemory)) stage.round.Report("the text has been freed");
}

void Use(IChart* chart, Stage& stage, Arguments&) { stage.charts.Keep(Adopt(chart)); }
void Use(IDataHandle* data, Stage& stage, Arguments&) { stage.data.Keep(Adopt(data)); }
void Use(IHostControl* control, Stage&, Arguments&) { Adopt(control).Reset(); }
void Use(IElementRef* element, Stage&, Arguments&) { Adopt(element).Reset(); }

void Use(IAxisLabels* labels, Stage&, Arguments& arguments) {
    if (!labels) return;
    const Axis axis{arguments.Integer()};
    CAxisLabelRecord label;
    axis_labels::nGetCount(labels, axis);
    axis_labels::GetEntry(labels, axis, arguments.Integer(), &label);
    devhost::ReleaseStringBlock(label.text);
}

void Use(IColourScale* scale, Stage&, Arguments& arguments) {
    CScaleStop stop;
    if (scale) colour_scale::GetStop(scale, arguments.Integer(), &stop);
}

void Use(IPointRunCache* cache, Stage& stage, Arguments& arguments) {
    if (!cache) return;
    const int32_t series = arguments.Integer(), first = arguments.Integer(), last = arguments.Integer();
    const int32_t room = arguments.Word(), grouping = arguments.Integer();
    stage.round.Step("the runs of " + Shown(series) + " from " + Shown(first) + " to " + Shown(last) + " in " +
                     Shown(room) + ", grouped by " + Shown(grouping));
    using namespace point_run_cache;
    Walk(Adopt(pNewReducedIterator(cache, nullptr, series, first, last, room, nullptr)), series);
    Walk(Adopt(pNewGroupedIterator(cache, Grouping{grouping}, nullptr, series, first, last, room)), series);
    if (arguments.OneIn(2)) Clear(cache);
}

}  // namespace qelmar::sweeps
