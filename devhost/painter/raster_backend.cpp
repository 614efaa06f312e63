// The back end for windows, bitmaps and layers: it blends pixels itself.

#include "devhost/painter/backend.h"
#include "devhost/painter/raster_target.h"
#include "devhost/painter/scan_converter.h"
#include "devhost/painter/stamp.h"
#include "devhost/painter/stroker.h"
#include "devhost/painter/typesetter.h"

namespace qelmar::devhost {
namespace {

// Scales a mask value as if it were a pixel with just its lowest byte in use, so masks and pixels
// fade by the same arithmetic.
uint8_t Product(uint8_t a, uint8_t b) { return static_cast<uint8_t>(Faded(a, b)); }
PointF CentreOfPixel(Point pixel) { return {pixel.x + 0.5, pixel.y + 0.5}; }

// How much shows of each pixel of a rectangle. Outside it everything does.
class Mask {
public:
    Mask(const Rect& box, uint8_t value) : box_(box), values_(static_cast<size_t>(box.Width()) * box.Height(), value) {}

    const Rect& Box() const { return box_; }
    uint8_t At(Point pixel) const { return box_.Contains(pixel) ? values_[IndexOf(pixel)] : 255; }
    // Unlike At this does not check: the pixel must lie in the box.
    void Set(Point pixel, uint8_t value) { values_[IndexOf(pixel)] = value; }

    // Pixels outside the other box keep their value, since the other mask counts as 255 there.
    // Where both are about half open, 128 and 128, about 64 is left.
    void MultiplyBy(const Mask& other) {
        const Rect both = Overlap(box_, other.box_);
        for (int32_t y = both.top; y < both.bottom; ++y) {
            for (int32_t x = both.left; x < both.right; ++x) Set({x, y}, Product(At({x, y}), other.At({x, y})));
        }
    }

private:
    size_t IndexOf(Point p) const { return static_cast<size_t>(p.y - box_.top) * box_.Width() + (p.x - box_.left); }

    Rect box_;
    std::vector<uint8_t> values_;
};

// What shows is the box, thinned by the mask. Saved states share their mask with the current one,
// so a mask is not changed once it is in a state; Clip builds a new one instead.
struct ClipState {
    Rect box;
    std::shared_ptr<const Mask> mask;  // null when the box says it all
};

// A shader answers the Pixel that a paint has at a Point.
auto ShaderOf(const Ink& ink, const Shape&) {
    return [pixel = PixelOf(ink.colour, ink.alpha)](Point) { return pixel; };
}

// Works out 256 shades beforehand, so that a pixel costs a position and a lookup rather than a
// search through the stops.
auto ShaderOf(const Gradient& gradient, const Shape&) {
    constexpr int32_t kLastShade = 255;
    std::array<Pixel, kLastShade + 1> shades;
    for (int32_t i = 0; i <= kLastShade; ++i) {
        const Ink ink = gradient.InkAt(1.0 * i / kLastShade);
        shades[i] = PixelOf(ink.colour, ink.alpha);
    }
    return [shades, &gradient](Point pixel) {
        // Spread has to answer 0 to 1, as the index is not checked. The middle, 0.5, gives 127.5
        // and so shade 128.
        return shades[NearestPixel(gradient.Spread(gradient.PositionAt(CentreOfPixel(pixel))) * kLastShade)];
    };
}

// Needs a shape whose first figure has three points. A pixel is written as the first corner plus a
// share of each of the two sides that leave it, and those shares weigh the colours.
auto ShaderOf(const CornerInks& corners, const Shape& triangle) {
    const std::vector<PointF>& points = triangle[0].points;
    const PointF second = points[1] - points[0], third = points[2] - points[0];
    // To the weights of the second and the third corner.
    const Matrix3 toWeights =
        Inverse({{second.x, third.x, points[0].x, second.y, third.y, points[0].y, 0, 0, 1}}).value_or(Matrix3());
    return [toWeights, &inks = corners.inks](Point pixel) {
        const PointF weights = toWeights * CentreOfPixel(pixel);
        Colour colour = 0;
        for (const int shift : {0, 8, 16}) {
            const auto channel = [&](size_t corner) {
                return static_cast<double>(inks[corner].colour >> shift & 0xFF);
            };
            // With corners (0, 0), (10, 0) and (0, 10), pixel (2, 3) has its centre at (2.5, 3.5)
            // and the weights 0.25 and 0.35. Channel values of 0, 100 and 200 then mix to 25 + 70
            // = 95.
            const double mixed = channel(0) + Dot(weights, {channel(1) - channel(0), channel(2) - channel(0)});
            // The centre of a pixel on the edge may lie outside the triangle, where the mix can
            // leave 0 to 255 and would spill into the next channel.
            colour |= static_cast<Colour>(Limit(mixed, 0, 255) + 0.5) << shift;
        }
        return PixelOf(colour, inks[0].alpha);
    };
}

class RasterBackend final : public Backend {
public:
    // The clip starts as the whole target, so target_ must stay declared before clip_.
    explicit RasterBackend(HDC target) : target_(target), clip_{target_.Bounds()} {}

    void Fill(const Shape& shape, const Paint& paint, bool antialias) override {
        if (VisiblePart(shape).IsEmpty()) return;
        const Ink* ink = std::get_if<Ink>(&paint);
        // Only a smooth fill in one ink can go by stamp. Gradients, hard edges and shapes that the
        // stamp refuses are converted afresh.
        if (ink && antialias && Print(fillStamp_, shape, nullptr, *ink)) return;
        std::visit([&](const auto& kind) { Shade(shape, FillRule::EvenOdd, antialias, ShaderOf(kind, shape)); }, paint);
    }

    void Stroke(Shape line, const Pen& pen) override {
        if (clip_.box.IsEmpty()) return;
        // The stamp must be tried before the line is moved away below.
        if (pen.antialias && Print(lineStamp_, line, &pen, pen.ink)) return;
        const Shape outline = StrokeOutline(VisibleDashes(std::move(line), pen, clip_.box), pen);
        // Pieces of an outline overlap at joins. NonZero keeps those places filled, where EvenOdd
        // would punch holes.
        Shade(outline, FillRule::NonZero, pen.antialias, ShaderOf(pen.ink, outline));
    }

    void Write(const TextRun& run) override {
        // Italics and accents reach out of the line's box.
        const double overhang = 2 + std::abs(run.font.lfHeight) / 3.0;
        // A font height of -30 widens the box by 2 + 10 = 12 pixels on each side before it is cut
        // to the clip.
        const Rect box = Overlap(PixelsOf(Inflated(BoundsOf(run.box), overhang)), clip_.box);
        if (box.IsEmpty()) return;
        BlendBox(box, TheTypesetter().Render(run, box), run.ink);
    }

    void Draw(const PlacedImage& placed) override {
        // Smoothing the edges of an upright picture would show seams between its tiles.
        const bool turned = placed.fromDevice.m[1] != 0;
        Shade(placed.box, FillRule::NonZero, turned, [&](Point pixel) { return placed.PixelAt(CentreOfPixel(pixel)); });
    }

    // Intersecting shrinks the box, and needs a mask only if the shape is no rectangle of whole
    // pixels. Excluding leaves the box alone and always works by mask.
    void Clip(const Shape& shape, ClipMode mode) override {
        const bool excluding = mode == ClipMode::Exclude;
        const Rect reach = VisiblePart(shape);
        if (!excluding) clip_.box = reach;
        // An intersection with nothing visible has just emptied the box, which stops later
        // drawing; an exclusion out of sight changes nothing.
        if (reach.IsEmpty() || (!excluding && AsPixelRectangle(shape))) return;

        // What lies outside a mask counts as open, so the new one must span the old one too.
        // Excluding pixels 20 to 30 beside a mask over 0 to 10 needs 0 to 30.
        const Rect box = clip_.mask ? Overlap(Hull(clip_.mask->Box(), reach), clip_.box) : reach;
        // Starts open when a shape is cut out, and closed when only the shape is to stay. Coverage
        // 200 then becomes 55 or 200.
        const auto mask = std::make_shared<Mask>(box, excluding ? 255 : 0);
        converter_.Convert(shape, FillRule::EvenOdd, true, reach, [&](Point pixel, std::span<const uint8_t> coverage) {
            for (const uint8_t covered : coverage) mask->Set({pixel.x++, pixel.y}, excluding ? 255 - covered : covered);
        });
        if (clip_.mask) mask->MultiplyBy(*clip_.mask);
        clip_.mask = mask;
    }

    void SaveClip() override { savedClips_.push_back(clip_); }

    // Needs a SaveClip before it that has not been restored yet.
    void RestoreClip() override {
        clip_ = std::move(savedClips_.back());
        savedClips_.pop_back();
    }

private:
    Rect VisiblePart(const Shape& shape) const { return Overlap(PixelsOf(BoundsOf(shape)), clip_.box); }

    template <class Shader>
    void Shade(const Shape& shape, FillRule rule, bool antialias, const Shader& shader) {
        const Rect box = VisiblePart(shape);
        if (box.IsEmpty()) return;
        target_.Open(box);
        converter_.Convert(shape, rule, antialias, box,
                           [&](Point first, std::span<const uint8_t> coverage) { Blend(first, coverage, shader); });
        target_.Close(box);
    }

    // False when the shape is not one for a stamp, or not wholly visible.
    bool Print(Stamp& stamp, const Shape& shape, const Pen* pen, const Ink& ink) {
        // Coverage is laid out in rows as wide as the stamp's box, so a stamp cut by the clip box
        // cannot be used. A mask is no obstacle, as Blend applies it.
        if (!stamp.Become(shape, pen, converter_) || Overlap(stamp.Box(), clip_.box) != stamp.Box()) return false;
        BlendBox(stamp.Box(), stamp.Coverage(), ink);
        return true;
    }

    // The coverage holds one byte for each pixel of the box, row after row from the top without
    // gaps.
    void BlendBox(const Rect& box, std::span<const uint8_t> coverage, const Ink& ink) {
        const auto shader = ShaderOf(ink, {});
        target_.Open(box);
        for (int32_t y = box.top; y < box.bottom; ++y, coverage = coverage.subspan(box.Width())) {
            Blend({box.left, y}, coverage.first(box.Width()), shader);
        }
        target_.Close(box);
    }

    template <class Shader>
    void Blend(Point at, std::span<const uint8_t> coverage, const Shader& shader) {
        const Mask* const mask = clip_.mask.get();
        Pixel* pixel = target_.At(at);
        for (uint8_t covered : coverage) {
            if (mask) covered = Product(covered, mask->At(at));
            if (covered > 0) {
                // The shader is asked only where something shows. An opaque result replaces the
                // pixel without mixing.
                const Pixel top = covered == 255 ? shader(at) : Faded(shader(at), covered);
                *pixel = AlphaOf(top) == kOpaque ? top : Over(top, *pixel);
            }
            ++pixel;
            ++at.x;
        }
    }

    RasterTarget target_;
    ScanConverter converter_;
    Stamp fillStamp_;
    Stamp lineStamp_;
    ClipState clip_;
    std::vector<ClipState> savedClips_;
};

}  // namespace

std::unique_ptr<Backend> MakeRasterBackend(HDC target) { return std::make_unique<RasterBackend>(target); }

}  // namespace qelmar::devhost
