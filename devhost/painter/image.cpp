/*
 * Does the painter's pixel arithmetic on the CPU, on premultiplied pixels. Resized and Turned walk
 * over the new image and fetch each pixel from the old one through Sample, which blends
 * neighbours. The remaining methods work pixel by pixel in place or gather statistics. Weights and
 * opacities pass through FactorOf, which makes them whole numbers from 0 to 255.
 */
#include "devhost/painter/image.h"

#include <new>

#include "devhost/painter/shape.h"

namespace qelmar::devhost {
namespace {

constexpr int64_t kMaxPixels = 48'000'000;

uint8_t FactorOf(double fraction) { return static_cast<uint8_t>(NearestPixel(Limit(fraction, 0, 1) * 255)); }

// The two weights add up to 255, and a channel's two products cannot both round upward past it.
Pixel Blend(Pixel from, Pixel to, uint8_t weight) { return Faded(from, 255 - weight) + Faded(to, weight); }

// Averages pixels channel by channel, alpha included. Value divides by the count, so at least one
// pixel has to be added before it is called.
class PixelMean {
public:
    void Add(Pixel pixel) {
        for (size_t i = 0; i < sums_.size(); ++i) sums_[i] += pixel >> 8 * i & 0xFF;
        ++count_;
    }

    uint64_t Count() const { return count_; }

    Pixel Value() const {
        Pixel mean = 0;
        // Half the count is added to round to the nearest: a sum of 5 over 2 pixels gives 3.
        for (size_t i = 0; i < sums_.size(); ++i) mean |= static_cast<Pixel>((sums_[i] + count_ / 2) / count_) << 8 * i;
        return mean;
    }

private:
    std::array<uint64_t, 4> sums_ = {};
    uint64_t count_ = 0;
};

}  // namespace

bool IsBitmapSize(Size size) {
    // The sides are checked first, and the product is taken in 64 bits so that it cannot overflow.
    return size.width > 0 && size.height > 0 && size.width <= kMaxSide && size.height <= kMaxSide &&
           int64_t{size.width} * size.height <= kMaxPixels;
}

Image::Image(Size size, Pixel fill) : size(size) {
    if (!IsBitmapSize(size)) throw std::bad_alloc();
    pixels.assign(static_cast<size_t>(size.width) * size.height, fill);
}

bool Image::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return AlphaOf(pixel) == kOpaque; });
}

Pixel Image::Sample(PointF point, const Rect& part) const {
    // Pixel centres lie at halves, so 0.5 is taken off to count from centre to centre. A point at
    // 1.25 becomes 0.75, which blends columns 0 and 1 with a weight of 191 for the latter.
    const double x = Limit(point.x - 0.5, part.left, part.right - 1),
                 y = Limit(point.y - 0.5, part.top, part.bottom - 1);
    // On the last column or row the neighbour is the pixel itself, so nothing outside `part` is
    // read.
    const int32_t left = FloorPixel(x), right = std::min(left + 1, part.right - 1);
    const int32_t top = FloorPixel(y), bottom = std::min(top + 1, part.bottom - 1);
    const uint8_t across = FactorOf(x - left);
    return Blend(Blend(At(left, top), At(right, top), across), Blend(At(left, bottom), At(right, bottom), across),
                 FactorOf(y - top));
}

Image Image::Resized(const Rect& part, Size newSize) const {
    Image resized(newSize);
    // Shrinking takes as many samples as there are old pixels under a new one.
    const PointF step = {1.0 * part.Width() / newSize.width, 1.0 * part.Height() / newSize.height};
    // Going from 100 pixels to 40 makes a step of 2.5 and so 3 samples across; enlarging makes a
    // step below 1 and takes a single sample.
    const int32_t columns = CeilPixel(step.x), rows = CeilPixel(step.y);
    for (int32_t y = 0; y < newSize.height; ++y) {
        for (int32_t x = 0; x < newSize.width; ++x) {
            PixelMean mean;
            for (int32_t i = 0; i < columns * rows; ++i) {
                const PointF within = {(i % columns + 0.5) / columns, (i / columns + 0.5) / rows};
                mean.Add(Sample({part.left + (x + within.x) * step.x, part.top + (y + within.y) * step.y}, part));
            }
            resized.At(x, y) = mean.Value();
        }
    }
    return resized;
}

Image Image::Turned(double degrees, Pixel background) const {
    const RectF whole = Real(Bounds());
    const RectF extent = BoundsOf(Transformed(RectangleShape(whole), Rotation(degrees * kRadiansPerDegree)));
    Image turned({NearestPixel(extent.width), NearestPixel(extent.height)}, background);
    // Undoes the turn for a point of the new image: it is first moved to where the turned extent
    // begins, then rotated back about the origin.
    const Matrix3 back = Rotation(-degrees * kRadiansPerDegree) * Translation({extent.x, extent.y});
    for (int32_t y = 0; y < turned.size.height; ++y) {
        for (int32_t x = 0; x < turned.size.width; ++x) {
            const PointF point = back * PointF{x + 0.5, y + 0.5};
            if (Bounds().Contains({FloorPixel(point.x), FloorPixel(point.y)}))
                turned.At(x, y) = Sample(point, Bounds());
        }
    }
    return turned;
}

Colour Image::MainColour() const {
    // Colours are counted by the upper three bits of each channel.
    const auto binOf = [](Pixel pixel) { return (pixel >> 15 & 0700) | (pixel >> 10 & 0070) | (pixel >> 5 & 0007); };
    // There are 512 bins, and the last, 0777, takes the pixels with all channels at 224 or more.
    // Since pixels are sorted by how they look on white, transparent ones land there too and go
    // with it in pop_back. For example, 0xFF2080FF falls into bin 0147.
    std::vector<PixelMean> bins(binOf(kOpaqueWhite) + 1);
    for (const Pixel pixel : pixels) bins[binOf(Over(pixel, kOpaqueWhite))].Add(pixel);
    bins.pop_back();
    const PixelMean& fullest = *std::ranges::max_element(bins, {}, &PixelMean::Count);
    return fullest.Count() > 0 ? ColourOf(fullest.Value()) : kWhite;
}

void Image::Tint(Colour colour, double strength) {
    // A picture without transparency has its figure on white paper, which has to stay white.
    const bool onPaper = IsOpaque();
    // On paper the darkest channel decides: black turns into the full colour and white stays as it
    // is. Otherwise the pixel's alpha alone shapes the tinted figure.
    for (Pixel& pixel : pixels) {
        const auto paleness = static_cast<uint8_t>(std::min({pixel & 0xFF, pixel >> 8 & 0xFF, pixel >> 16 & 0xFF}));
        const Pixel tinted = onPaper ? Blend(PixelOf(colour), kOpaqueWhite, paleness) : PixelOf(colour, AlphaOf(pixel));
        pixel = Blend(pixel, tinted, FactorOf(strength));
    }
}

void Image::Fade(double opacity) {
    for (Pixel& pixel : pixels) pixel = Faded(pixel, FactorOf(opacity));
}

// Matches exactly, and only opaque pixels, as PixelOf gives the key full alpha.
void Image::LeaveOut(Colour key) { std::ranges::replace(pixels, PixelOf(key), Pixel{0}); }

}  // namespace qelmar::devhost
