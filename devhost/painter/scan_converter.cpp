/*
 * Turns a shape into runs of covered pixels, row by row, and hands them to a callback. Convert
 * picks between sampling at pixel centres, where a pixel is covered fully or not at all, and
 * Anti-Grain's rasterizer, which gives partial coverage. Both close open figures and cut their
 * output to the box. Their buffers live on between calls, so one converter can't run two
 * conversions at once.
 */
#include "devhost/painter/scan_converter.h"

#include <agg_rasterizer_scanline_aa_nogamma.h>
#include <agg_scanline_u.h>

#include <utility>

namespace qelmar::devhost {
namespace {

// Anti-Grain keeps a cell for each pixel that an edge touches, and silently drops those past about four million.
bool FitsSmoother(const Shape& shape, const Rect& box) {
    constexpr double kMaxCells = 4e6;
    double cells = 0;
    for (const Figure& figure : shape) {
        for (size_t i = 0; i < figure.points.size(); ++i) {
            const PointF along = figure.EndOfEdge(i) - figure.points[i];
            // An edge that runs 300 across and 40 down in a box of 200 by 100 counts as 200 + 40 +
            // 2 = 242 cells.
            cells += Limit(std::abs(along.x), 0, box.Width()) + Limit(std::abs(along.y), 0, box.Height()) + 2;
        }
    }
    return cells < kMaxCells;
}

// An edge by the rows whose centres it crosses.
struct Edge {
    int32_t firstRow;
    int32_t endRow;
    PointF top;
    double slope;
    int32_t winding;
};

void ListEdgesFromTheTop(const Shape& shape, const Rect& box, std::vector<Edge>& edges) {
    edges.clear();
    for (const Figure& figure : shape) {
        for (size_t i = 0; i < figure.points.size(); ++i) {
            PointF top = figure.points[i], bottom = figure.EndOfEdge(i);
            const int32_t winding = top.y < bottom.y ? 1 : -1;
            // Two shapes that share an edge must compute it alike, whichever way each runs along it.
            if (winding < 0) std::swap(top, bottom);
            // A row counts when its centre lies between the top, included, and the bottom,
            // excluded: 1.5 to 3.5 gives rows 1 and 2. Two edges that meet on a row's centre
            // therefore don't both claim it on the way down. Raising the first row to box.top lets
            // Convert pick up edges that start above the box.
            const int32_t firstRow = std::max(CeilPixel(top.y - 0.5), box.top);
            const int32_t endRow = std::min(CeilPixel(bottom.y - 0.5), box.bottom);
            // This drops level edges too, so the division below is never by zero.
            if (firstRow >= endRow) continue;
            edges.push_back({firstRow, endRow, top, (bottom.x - top.x) / (bottom.y - top.y), winding});
        }
    }
    std::ranges::sort(edges, {}, &Edge::firstRow);
}

}  // namespace

struct ScanConverter::CentreSampler {
    std::vector<Edge> edges;
    std::vector<Edge> crossing;
    std::vector<uint8_t> full;
    // The change of winding at each column, all zero between rows. The extra column takes
    // crossings beyond the right edge.
    std::vector<int32_t> windingSteps;

    void Convert(const Shape& shape, FillRule rule, const Rect& box, const Sink& sink);
};

void ScanConverter::CentreSampler::Convert(const Shape& shape, FillRule rule, const Rect& box, const Sink& sink) {
    ListEdgesFromTheTop(shape, box, edges);
    const int32_t width = box.Width();
    // An edge changes the winding by 1 or -1, so the lowest bit tells odd from even; the non-zero
    // rule looks at all bits.
    const int32_t insideBits = rule == FillRule::EvenOdd ? 1 : ~0;
    full.assign(width, 255);
    windingSteps.assign(width + 1, 0);
    crossing.clear();
    auto next = edges.begin();

    for (int32_t y = box.top; y < box.bottom; ++y) {
        for (; next != edges.end() && next->firstRow == y; ++next) crossing.push_back(*next);
        int32_t first = width, last = -1;
        for (const Edge& edge : crossing) {
            // Worked out from the edge's top for every row, so that rounding errors don't add up
            // on the way down.
            const double x = edge.top.x + (y + 0.5 - edge.top.y) * edge.slope;
            // The first pixel whose centre is at or right of the crossing: 2.5 gives column 2, 2.6
            // gives column 3. Crossings left of the box count at column 0, which keeps the winding
            // right inside it.
            const int32_t column = std::clamp(CeilPixel(x - 0.5) - box.left, 0, width);
            windingSteps[column] += edge.winding;
            first = std::min(first, column);
            last = std::max(last, column);
        }
        for (int32_t column = first, winding = 0, runStart = 0; column <= last; ++column) {
            if (windingSteps[column] == 0) continue;
            const bool wasInside = winding & insideBits;
            // Taking the step out leaves the array zero for the next row.
            winding += std::exchange(windingSteps[column], 0);
            if (!wasInside) {
                runStart = column;
            } else if (!(winding & insideBits)) {
                sink({box.left + runStart, y}, std::span(full).first(column - runStart));
            }
        }
        std::erase_if(crossing, [&](const Edge& edge) { return edge.endRow == y + 1; });
    }
}

struct ScanConverter::Smoother {
    agg::rasterizer_scanline_aa_nogamma<agg::rasterizer_sl_clip_dbl> rasterizer;
    agg::scanline_u8 scanline;

    void Convert(const Shape& shape, FillRule rule, const Rect& box, const Sink& sink) {
        rasterizer.reset();
        rasterizer.filling_rule(rule == FillRule::EvenOdd ? agg::fill_even_odd : agg::fill_non_zero);
        rasterizer.clip_box(box.left, box.top, box.right, box.bottom);
        for (const Figure& figure : shape) {
            if (figure.points.empty()) continue;
            rasterizer.move_to_d(figure.points[0].x, figure.points[0].y);
            for (const PointF point : std::span(figure.points).subspan(1)) rasterizer.line_to_d(point.x, point.y);
        }
        if (!rasterizer.rewind_scanlines()) return;
        scanline.reset(rasterizer.min_x(), rasterizer.max_x());
        while (rasterizer.sweep_scanline(scanline)) {
            for (const auto& span : std::span(scanline.begin(), scanline.num_spans())) {
                // Rounding may leave a trace just outside the box.
                const Rect run = Overlap({span.x, scanline.y(), span.x + span.len, scanline.y() + 1}, box);
                // Coverage is skipped along with the pixels: a span from -1 of length 5, in a box
                // that starts at 0, gives 4 pixels from covers + 1.
                if (!run.IsEmpty()) sink({run.left, run.top}, Elements(span.covers + (run.left - span.x), run.Width()));
            }
        }
    }
};

// Defined here, as the unique_ptrs need both structs complete to delete them.
ScanConverter::ScanConverter() : sampler_(std::make_unique<CentreSampler>()) {}
ScanConverter::~ScanConverter() = default;

void ScanConverter::Convert(const Shape& shape, FillRule rule, bool antialias, const Rect& box, const Sink& sink) {
    if (box.IsEmpty()) return;
    // A shape with too many cells loses its smoothing rather than parts of its outline.
    if (!antialias || !FitsSmoother(shape, box)) return sampler_->Convert(shape, rule, box, sink);
    if (!smoother_) smoother_ = std::make_unique<Smoother>();
    smoother_->Convert(shape, rule, box, sink);
}

}  // namespace qelmar::devhost
