/*
 * Draws one picture as a column by stacking horizontal bands of it, each cut from its own tinted
 * copy. Paint clears the stored segments, fits the picture into the plot and hands it to
 * FillColumn, where a ColumnCutter takes one band per drawn category from the bottom up. The bands
 * are stored as they are painted, so HitTest answers for the last drawing and finds nothing when
 * that ended before the first band.
 */
#include "charts2d/shapes/column_graph.h"

#include "charts2d/shapes/column_layout.h"
#include "drawing/painting.h"
#include "drawing/picture_desc.h"
#include "presentation/chart_frame.h"

namespace qelmar {
namespace {

constexpr double kDefaultWhole = 100;
constexpr double kFullTint = 1;
// An animation lets the categories in one after the other, this many over its whole length.
constexpr int64_t kCategoriesPerAnimation = 100;

Size SizeOf(IPicture* image) { return {picture::nGetWidth(image), picture::nGetHeight(image)}; }

// A scalable picture asks for the whole plot and takes its proportions. Another keeps its own,
// scaled with the chart, and FitPicture may still shrink it.
Size WantedSize(const CGraph& graph, IPicture* image, const Rect& plot) {
    if (picture::bIsScalable(image)) return {plot.Width(), plot.Height()};
    const Size own = SizeOf(image);
    return {graph.ScaleX(own.width), graph.ScaleY(own.height)};
}

// An effect changes its picture, so each band needs a copy of its own. Null when the host cannot make one.
HostRef<IPicture> CopyFor(IPainter* target, IPicture* image, const Rect& column) {
    const Size size{column.Width(), column.Height()};
    return Adopt(picture::pCopy(image, target, &size, PictureCopy::ForPainter, nullptr));
}

HostRef<IPictureTools> EffectOn(IPicture* copy, PictureEffect effect) {
    return Adopt(picture::pGetImageTools(copy, effect, true, nullptr));
}

void DrawBand(IPainter* target, IPicture* copy, const PictureBand& band) {
    CPictureDesc desc(PictureKind::Part, PictureMode::Stretch);
    const CRectXYWH source = ToBox(band.source);
    const CRectXYWH place = ToBox(band.place);
    painter::DrawPicturePart(target, copy, &desc, &source, &place);
}

}  // namespace

void CStackColumnGraph::Paint() {
    segments_.clear();
    if (!BeginChartFrame(*this)) return;
    DrawColumn();
    DrawFloatingTitleAndLegend(*this);
}

void CStackColumnGraph::DrawColumn() {
    const HostRef<IPicture> image = working.imageFill.pGetImage(pGetMainPainter(), HostObject());
    if (!image) return;
    const Rect column = FitPicture(WantedSize(*this, image, layout.plot), layout.plot);
    if (column.IsEmpty()) return;
    layout.plot = column;
    FillColumn(image, column);
}

void CStackColumnGraph::FillColumn(IPicture* image, const Rect& column) {
    // Only a copy tells the size at which the painter keeps the picture.
    std::optional<ColumnCutter> cutter;
    const auto nextCopy = [&] {
        const double whole = working.chart.fullValue > 0 ? working.chart.fullValue : kDefaultWhole;
        HostRef<IPicture> copy = CopyFor(Painter(), image, column);
        if (copy && !cutter) cutter.emplace(column, SizeOf(copy), whole);
        return copy;
    };

    for (const CategoryItem& item : ItemsToDraw()) {
        const HostRef<IPicture> copy = nextCopy();
        if (!copy) continue;
        if (const auto tint = EffectOn(copy, PictureEffect::Tint)) {
            picture_tools::SetColour(tint, item.colour, kFullTint, nullptr);
        }
        // The cutter exists here, because nextCopy makes it along with the first copy that
        // succeeds.
        const PictureBand band = cutter->Cut(*item.value);
        DrawBand(Painter(), copy, band);
        segments_.push_back({item.category, *item.value, band.place});
        // With a whole of 100, the values 60, 50 and 20 get 60, 40 and 0 percent of the height:
        // the third is not drawn, and no rest is left to fade.
        if (cutter->IsFull()) return;
    }

    const double opacity = working.imageFill.dGetOpacity();
    if (opacity <= 0 || animation.IsRunning()) return;
    if (const HostRef<IPicture> copy = nextCopy()) {
        if (const auto fade = EffectOn(copy, PictureEffect::Opacity)) picture_tools::SetLevel(fade, opacity);
        DrawBand(Painter(), copy, cutter->Rest());
    }
}

std::vector<CategoryItem> CStackColumnGraph::ItemsToDraw() const {
    std::vector<CategoryItem> items = ViewCategories(*this);
    if (animation.IsRunning()) {
        // Step 10 of 50 lets in 10 * 100 / 50 + 1 = 21 categories. The 1 shows the first one
        // already at step 0.
        const int64_t letIn = animation.step * kCategoriesPerAnimation / animation.stepCount + 1;
        items.resize(std::min(items.size(), Saturate<size_t>(letIn)));
    }
    // The negated test also drops a missing value and NaN, so FillColumn can dereference each
    // value. As it follows the cut above, dropped categories still use up their turn in the
    // animation.
    std::erase_if(items, [](const CategoryItem& item) { return !(item.value > 0); });
    return items;
}

CPointInfo CStackColumnGraph::HitTest(Point pixel, int32_t) {
    for (const Segment& segment : segments_) {
        if (segment.place.Contains(pixel)) return CategoryHit(segment.category, segment.value);
    }
    return {};
}

// With 3 visible categories, 0 leads to 3, then come 2, 1 and -1 for the end. The 64 bits keep the
// lowest rank from overflowing.
int32_t CStackColumnGraph::nGetNextCategory(int32_t rank) const {
    const int32_t count = nGetVisibleCategoryCount();
    const int64_t next = rank == 0 ? count : int64_t{rank} - 1;
    return next >= 1 && next <= count ? Saturate(next) : -1;
}

}  // namespace qelmar
