// The back end for metafiles and printers: plain GDI records. GDI cannot blend, so a translucent colour is drawn as it
// would look on white paper, and a gradient in bands.

#include <map>
#include <utility>

#include "devhost/painter/backend.h"
#include "devhost/painter/scan_converter.h"
#include "devhost/painter/stroker.h"
#include "devhost/painter/typesetter.h"

namespace qelmar::devhost {
namespace {

constexpr int32_t kMaxBands = 48;
constexpr int32_t kMaxPictureSide = 1024;
// A WMF record counts its points in 16 bits.
constexpr size_t kMaxPointsPerRecord = 8000;

Colour OnPaper(Ink ink) { return ColourOf(PixelOf(ink.colour, ink.alpha)); }

bool IsDrawable(const Shape& shape) { return Hull(PixelsOf(BoundsOf(shape)), kDrawableArea) == kDrawableArea; }

Shape DrawablePart(const Shape& shape) {
    return IsDrawable(shape) ? shape : CutToConvex(shape, RectangleShape(Real(kDrawableArea))[0]);
}

// GDI's coordinates are integers. While this lives they count fractions of a pixel, so that curves stay smooth when
// the picture is enlarged; a WMF has no transform to do that with.
class FineGrid {
public:
    explicit FineGrid(HDC context) : context_(context) {
        if (GetObjectType(context) == OBJ_METADC) return;
        previousMode_ = SetGraphicsMode(context, GM_ADVANCED);
        if (Scale(1.0f / kStepsPerPixel)) steps_ = kStepsPerPixel;
    }
    FineGrid(const FineGrid&) = delete;
    ~FineGrid() {
        if (steps_ > 1) Scale(kStepsPerPixel);
        if (previousMode_) SetGraphicsMode(context_, previousMode_);
    }

    int32_t LengthOf(double pixels) const { return NearestPixel(pixels * steps_); }

    // GDI rounds to a pixel's corner when it fills and to its centre when it strokes: a quarter lies between.
    std::vector<POINT> PointsOf(const Figure& figure) const {
        std::vector<POINT> points;
        for (const PointF point : figure.points) points.push_back({LengthOf(point.x - 0.25), LengthOf(point.y - 0.25)});
        return points;
    }

private:
    static constexpr int32_t kStepsPerPixel = 16;

    bool Scale(float factor) const {
        const XFORM scaling = {factor, 0, 0, factor, 0, 0};
        return ModifyWorldTransform(context_, &scaling, MWT_LEFTMULTIPLY);
    }

    HDC context_;
    int previousMode_ = 0;
    int32_t steps_ = 1;
};

// The only pen that every metafile can hold is round at its ends and corners, which shows on all but thin lines.
bool SuitsPlainPen(const Shape& line, const Pen& pen) {
    const bool hasEnds = !std::ranges::all_of(line, &Figure::closed);
    return pen.width <= 2 || (pen.join == LineJoin::Round && (pen.cap == LineCap::Round || !hasEnds));
}

// The positions that a gradient takes on a shape, cut into equal bands.
struct Bands {
    double first;
    double step;
    int32_t count;

    Bands(const Gradient& gradient, const Shape& shape) {
        double low = gradient.radial ? 0 : kFar, high = -kFar;
        for (const Figure& figure : shape) {
            for (const PointF point : figure.points) {
                const double position = Limit(gradient.PositionAt(point), -kFar, kFar);
                low = std::min(low, position);
                high = std::max(high, position);
            }
        }
        if (gradient.spread == GradientSpread::Pad) {
            low = Limit(low, 0, 1);
            high = Limit(high, low, 1);
        }
        const RectF bounds = BoundsOf(shape);
        count = CeilPixel(Limit(std::max(bounds.width, bounds.height) / 2, 1, kMaxBands));
        first = low;
        step = (high - low) / count;
    }

    double Edge(int32_t band) const { return first + band * step; }
};

// The part of a shape where a gradient's position is below `position`.
Shape PartBelow(const Shape& shape, const Gradient& gradient, double position) {
    const PointF axis = gradient.to - gradient.from, at = gradient.from + axis * position;
    Shape part = Transformed(shape, gradient.fromDevice);
    if (gradient.radial) {
        const double radius = gradient.fromRadius + (gradient.toRadius - gradient.fromRadius) * position;
        if (!(radius > 0)) return {};
        part = CutToConvex(std::move(part), EllipseShape(SquareAround(at, radius))[0]);
    } else {
        part = CutToHalfPlane(part, axis * -1, -Dot(at, axis));
    }
    return Transformed(std::move(part), gradient.toDevice);
}

class VectorBackend final : public Backend {
public:
    explicit VectorBackend(HDC target) : context_(target) {}

    void Fill(const Shape& shape, const Paint& paint, bool) override {
        const Shape drawable = DrawablePart(shape);
        if (!Shows(drawable)) return;
        const FineGrid grid(context_);
        const Selection pen(context_, GetStockObject(NULL_PEN));
        std::visit([&](const auto& kind) { FillWith(kind, drawable, grid); }, paint);
    }

    void Stroke(Shape line, const Pen& pen) override {
        if (visible_.IsEmpty()) return;
        const Shape dashes = VisibleDashes(std::move(line), pen, visible_);
        if (dashes.empty()) return;
        const FineGrid grid(context_);
        if (!SuitsPlainPen(dashes, pen)) return FillOutline(StrokeOutline(dashes, pen), pen.ink, grid);
        const GdiOwner<HPEN> gdiPen(CreatePen(PS_SOLID, grid.LengthOf(pen.width), OnPaper(pen.ink)));
        const Selection selectedPen(context_, gdiPen.get());
        const Selection brush(context_, GetStockObject(NULL_BRUSH));
        for (const Figure& figure : dashes) StrokeFigure(grid.PointsOf(figure), figure.closed);
    }

    void Write(const TextRun& run) override {
        if (Shows(run.box)) TheTypesetter().Record(context_, run, OnPaper(run.ink));
    }

    void Draw(const PlacedImage& placed) override {
        const Rect box = Overlap(PixelsOf(Inflated(BoundsOf(placed.box), -1e-6)), visible_);
        if (box.IsEmpty()) return;
        Image upright = Upright(placed, box);
        if (upright.IsOpaque()) return Blit(upright, box, SRCCOPY);

        // The oldest way to transparency: blacken the picture's place, then add its colours.
        constexpr uint8_t kFaintest = 24;
        Image stencil = upright;
        for (Pixel& pixel : stencil.pixels) pixel = AlphaOf(pixel) < kFaintest ? kOpaqueWhite : 0;
        for (Pixel& pixel : upright.pixels) pixel = AlphaOf(pixel) < kFaintest ? 0 : Over(pixel, kOpaqueWhite);
        Blit(stencil, box, SRCAND);
        Blit(upright, box, SRCPAINT);
    }

    void Clip(const Shape& shape, ClipMode mode) override {
        const Rect reach = Overlap(PixelsOf(BoundsOf(shape)), visible_);
        if (mode != ClipMode::Exclude) visible_ = reach;
        if (reach.IsEmpty()) return;
        if (mode != ClipMode::Exclude) {
            IntersectClipRect(context_, reach.left, reach.top, reach.right, reach.bottom);
            if (AsPixelRectangle(shape)) return;
        }
        // Taking out rows costs as much as a bitmap of them. In a metafile that large, the bounds must do.
        if (!IsBitmapSize({reach.Width(), reach.Height()})) return;
        // Either way an area is taken out: the shape, or what its bounds hold besides it.
        Shape unwanted = DrawablePart(shape);
        if (mode != ClipMode::Exclude) unwanted.push_back(RectangleShape(Real(reach))[0]);
        ExcludeRows(unwanted, reach);
    }

    void SaveClip() override {
        savedVisible_.push_back(visible_);
        SaveDC(context_);
    }

    void RestoreClip() override {
        RestoreDC(context_, -1);
        visible_ = savedVisible_.back();
        savedVisible_.pop_back();
    }

private:
    bool Shows(const Shape& shape) const { return !Overlap(PixelsOf(BoundsOf(shape)), visible_).IsEmpty(); }

    void FillWith(const Ink& ink, const Shape& shape, const FineGrid& grid) {
        std::vector<POINT> points;
        std::vector<INT> counts;
        for (const Figure& figure : shape) {
            if (figure.points.size() < 3) continue;
            std::ranges::copy(grid.PointsOf(figure), std::back_inserter(points));
            counts.push_back(static_cast<INT>(figure.points.size()));
        }
        if (counts.empty()) return;
        if (points.size() > kMaxPointsPerRecord) return FillInHalves(ink, shape, grid);
        const GdiOwner<HBRUSH> brush(CreateSolidBrush(OnPaper(ink)));
        const Selection selected(context_, brush.get());
        if (counts.size() == 1) {
            Polygon(context_, points.data(), counts[0]);
        } else {
            PolyPolygon(context_, points.data(), counts.data(), static_cast<int>(counts.size()));
        }
    }

    void FillInHalves(const Ink& ink, const Shape& shape, const FineGrid& grid) {
        const RectF bounds = BoundsOf(shape);
        if (std::min(bounds.width, bounds.height) < 1) return FillWith(ink, RectangleShape(bounds), grid);
        const double middle = CentreOf(bounds).x;
        FillWith(ink, CutToHalfPlane(shape, {1, 0}, middle), grid);
        FillWith(ink, CutToHalfPlane(shape, {-1, 0}, -middle), grid);
    }

    // Each band is painted over the one before, so that none can part from its neighbour.
    void FillWith(const Gradient& gradient, const Shape& shape, const FineGrid& grid) {
        const Bands bands(gradient, shape);
        std::optional<Colour> showing;
        for (int32_t band = bands.count; band > 0; --band) {
            const Ink ink = gradient.InkAt(gradient.Spread(bands.Edge(band) - bands.step / 2));
            if (showing == OnPaper(ink)) continue;
            FillWith(ink, showing ? PartBelow(shape, gradient, bands.Edge(band)) : shape, grid);
            showing = OnPaper(ink);
        }
    }

    void FillWith(const CornerInks& corners, const Shape& shape, const FineGrid& grid) {
        FillWith(corners.Mean(), shape, grid);
    }

    void FillOutline(const Shape& outline, Ink ink, const FineGrid& grid) {
        const Selection pen(context_, GetStockObject(NULL_PEN));
        SetPolyFillMode(context_, WINDING);
        FillWith(ink, outline, grid);
        SetPolyFillMode(context_, ALTERNATE);
    }

    void StrokeFigure(std::span<const POINT> points, bool closed) {
        if (points.size() < 2) return;
        if (closed && points.size() <= kMaxPointsPerRecord) {
            Polygon(context_, points.data(), static_cast<int>(points.size()));
            return;
        }
        for (size_t first = 0; first + 1 < points.size(); first += kMaxPointsPerRecord - 1) {
            Polyline(context_, &points[first], static_cast<int>(std::min(points.size() - first, kMaxPointsPerRecord)));
        }
        if (closed) StrokeFigure(std::array{points.back(), points.front()}, false);
    }

    // Rectangles are the only clip that every kind of metafile scales with the picture. A run that continues one of
    // the row above lengthens its rectangle, so that a straight edge costs one rectangle and not one a row.
    void ExcludeRows(const Shape& shape, const Rect& reach) {
        std::map<std::pair<int32_t, int32_t>, Rect> open;
        const auto exclude = [&](const Rect& rect) {
            ExcludeClipRect(context_, rect.left, rect.top, rect.right, rect.bottom);
        };
        const auto addRun = [&](Point first, std::span<const uint8_t> coverage) {
            const Rect run = {first.x, first.y, first.x + static_cast<int32_t>(coverage.size()), first.y + 1};
            const auto [place, added] = open.try_emplace({run.left, run.right}, run);
            if (added) return;
            if (place->second.bottom == run.top) {
                place->second.bottom = run.bottom;
            } else {
                exclude(std::exchange(place->second, run));
            }
        };
        ScanConverter().Convert(shape, FillRule::EvenOdd, false, reach, addRun);
        for (const auto& [ends, rect] : open) exclude(rect);
    }

    // The picture as it lies in `box`, turned and all.
    static Image Upright(const PlacedImage& placed, const Rect& box) {
        Image upright({std::min(box.Width(), kMaxPictureSide), std::min(box.Height(), kMaxPictureSide)});
        const Matrix3 toDevice =
            Translation(Real(Point{box.left, box.top})) *
            Scaling(1.0 * box.Width() / upright.size.width, 1.0 * box.Height() / upright.size.height);
        const bool turned = placed.fromDevice.m[1] != 0;
        for (int32_t y = 0; y < upright.size.height; ++y) {
            for (int32_t x = 0; x < upright.size.width; ++x) {
                const PointF point = toDevice * PointF{x + 0.5, y + 0.5}, source = placed.fromDevice * point;
                if (turned && !placed.part.Contains({FloorPixel(source.x), FloorPixel(source.y)})) continue;
                upright.At(x, y) = placed.PixelAt(point);
            }
        }
        return upright;
    }

    // With three bytes a pixel and from the bottom up: the one form that every reader of metafiles knows.
    void Blit(const Image& image, const Rect& box, DWORD operation) {
        const auto [width, height] = image.size;
        std::vector<uint8_t> bytes;
        for (int32_t y = height - 1; y >= 0; --y) {
            for (int32_t x = 0; x < width; ++x) {
                for (const int shift : {0, 8, 16}) bytes.push_back(static_cast<uint8_t>(image.At(x, y) >> shift));
            }
            while (bytes.size() % sizeof(DWORD) != 0) bytes.push_back(0);
        }
        BITMAPINFO format = PixelFormatOf({width, -height});
        format.bmiHeader.biBitCount = 24;
        format.bmiHeader.biSizeImage = static_cast<DWORD>(bytes.size());
        StretchDIBits(context_, box.left, box.top, box.Width(), box.Height(), 0, 0, width, height, bytes.data(),
                      &format, DIB_RGB_COLORS, operation);
    }

    HDC context_;
    Rect visible_ = kDrawableArea;  // the bounds of the clip
    std::vector<Rect> savedVisible_;
};

}  // namespace

std::unique_ptr<Backend> MakeVectorBackend(HDC target) { return std::make_unique<VectorBackend>(target); }

}  // namespace qelmar::devhost
