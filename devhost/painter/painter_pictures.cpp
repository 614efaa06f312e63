// Pictures: stretched, fitted, repeated, or stretched between fixed borders.

#include "devhost/painter/painter.h"
#include "devhost/painter/picture.h"

namespace qelmar::devhost {
namespace {

// The image's proportions in the middle of the box, at most `maxScale` times its own size.
RectF Fitted(const Image& image, const RectF& box, double maxScale = HUGE_VAL) {
    // The smaller ratio wins, so the whole image fits. A 200 by 100 image in a 100 by 100 box gets
    // scale 0.5 and becomes 100 by 50, starting 25 below the top of the box.
    const double scale = std::min({box.width / image.size.width, box.height / image.size.height, maxScale});
    const PointF size = {image.size.width * scale, image.size.height * scale}, corner = CentreOf(box) - size * 0.5;
    return {corner.x, corner.y, size.x, size.y};
}

// One side of a picture in three parts: where they begin and end in the picture and in the box.
struct Thirds {
    // Four cuts bound three parts: part i runs from entry i to entry i + 1.
    std::array<int32_t, 4> source;
    std::array<double, 4> target;

    Thirds(int32_t side, int32_t firstInset, int32_t lastInset, double start, double length) {
        // At least one pixel is left for the middle: side 10 with insets 8 and 5 gives 8 and 1.
        // The side must be at least 1, or the bounds of clamp would cross.
        const int32_t first = std::clamp(firstInset, 0, side - 1), last = std::clamp(lastInset, 0, side - 1 - first);
        // Borders longer than the box shrink together. Insets 8 and 4 in a length of 6 get scale
        // 0.5 and become 4 and 2; the middle is then empty, and Stretch passes over it.
        const double scale = first + last > length ? length / (first + last) : 1;
        source = {0, first, side - last, side};
        target = {start, start + first * scale, start + length - last * scale, start + length};
    }
};

}  // namespace

void Painter::Stretch(const Image& image, const Rect& part, const RectF& box) {
    if (part.IsEmpty() || !(box.width > 0 && box.height > 0)) return;

    // Sampling alone would skip pixels of a picture that is shown much smaller.
    const double magnification = MagnificationOf(transform_);
    // The size on the device, held between one pixel and the part's own size, so this step never
    // enlarges.
    const Size shown = {CeilPixel(Limit(box.width * magnification, 1, part.Width())),
                        CeilPixel(Limit(box.height * magnification, 1, part.Height()))};
    std::optional<Image> reduced;
    // Worth it once a side shrinks to half or less: 400 pixels shown as 200 are reduced first,
    // shown as 300 they are sampled directly.
    if (2 * shown.width <= part.Width() || 2 * shown.height <= part.Height()) reduced = image.Resized(part, shown);
    const Rect source = reduced ? reduced->Bounds() : part;

    // Read from right to left: the source corner moves to the origin, the source is scaled to the
    // box, moved to its place and then transformed.
    const Matrix3 toDevice = transform_ * Translation({box.x, box.y}) *
                             Scaling(box.width / source.Width(), box.height / source.Height()) *
                             Translation(Real(Point{-source.left, -source.top}));
    // The backend needs the way from device to image, so a transform that cannot be inverted draws
    // nothing.
    const std::optional<Matrix3> fromDevice = Inverse(toDevice);
    Shape place = Transformed(RectangleShape(box), transform_);
    if (fromDevice && !place.empty())
        backend_->Draw({reduced ? *reduced : image, source, *fromDevice, std::move(place)});
}

void Painter::StretchBetweenInsets(const Image& image, const CImageDrawOptions& options, const RectF& box) {
    const auto [left, right, top, bottom] = options.insets;
    const Thirds across(image.size.width, left, right, box.x, box.width);
    const Thirds down(image.size.height, top, bottom, box.y, box.height);
    // Cells go row by row: cell 5 has x = 2 and y = 1, the right end of the middle row. More than
    // nine flags would run past the cuts.
    for (size_t cell = 0; cell < options.flags.size(); ++cell) {
        const size_t x = cell % 3, y = cell / 3;
        if (!options.flags[cell]) continue;
        Stretch(image, {across.source[x], down.source[y], across.source[x + 1], down.source[y + 1]},
                {across.target[x], down.target[y], across.target[x + 1] - across.target[x],
                 down.target[y + 1] - down.target[y]});
    }
}

// Tiles as wide as an upright box go up from its foot; those as high as a lying one go to the right.
void Painter::Repeat(const Image& image, const RectF& box) {
    constexpr double kMaxTiles = 500;
    const bool upright = box.height >= box.width;
    const double length = upright ? box.height : box.width;
    // The length of a tile in the image's proportions: a 40 by 30 image in a box 20 wide and 100
    // high gives 15.
    const double natural =
        upright ? box.width * image.size.height / image.size.width : box.height * image.size.width / image.size.height;
    // A long box gets longer tiles instead of more of them: length 10000 with a natural 2 gives
    // 20, hence 500 tiles.
    const double step = std::ceil(std::max(natural, length / kMaxTiles));
    // A step of zero would never advance the loop below.
    if (!(step > 0)) return;

    // Resized once for all tiles, and never beyond the image's own size.
    const Image tile =
        image.Resized(image.Bounds(), {CeilPixel(Limit(upright ? box.width : step, 1, image.size.width)),
                                       CeilPixel(Limit(upright ? step : box.height, 1, image.size.height))});
    // The last tile may stick out of the box: seven tiles of 15 cover 105 of 100. The clip cuts it
    // off, and the group takes that clip away again.
    BeginGroup();
    Clip(RectangleShape(box), ClipMode::Intersect);
    for (double done = 0; done < length; done += step) {
        Stretch(tile, tile.Bounds(),
                upright ? RectF{box.x, box.y + length - done - step, box.width, step}
                        : RectF{box.x + done, box.y, step, box.height});
    }
    EndGroup();
}

void Painter::DrawPicturePart(IPicture* picture, IPictureDesc*, Box source, Box destination) {
    const Image* image = ImageOf(picture);
    // If the source misses the image, the overlap is empty and Stretch draws nothing.
    if (image) Stretch(*image, Overlap(PixelsOf(Real(*source)), image->Bounds()), Real(*destination));
}

void Painter::DrawPictureInBox(IPicture* picture, IPictureDesc* description, const RectF* box) {
    const Image* image = ImageOf(picture);
    if (!image) return;
    // Without a description the picture fills the box. In a 200 by 200 box a 50 by 50 image grows
    // to 200 when Enlarged, but stays at 50, centred, when Reduced.
    switch (description ? picture_desc::nGetKind(description) : PictureKind::Plain) {
        case PictureKind::Enlarged: return Stretch(*image, image->Bounds(), Fitted(*image, *box));
        case PictureKind::Reduced: return Stretch(*image, image->Bounds(), Fitted(*image, *box, 1));
        default: return Stretch(*image, image->Bounds(), *box);
    }
}

void Painter::DrawPicture(IPicture* picture, IPictureDesc* description, const CImageDrawOptions* options, Box box,
                          void*) {
    const Image* image = ImageOf(picture);
    if (!image) return;
    const RectF place = Normalised(Real(*box));
    switch (description ? picture_desc::nGetMode(description) : PictureMode::Stretch) {
        case PictureMode::Repeat: return Repeat(*image, place);
        case PictureMode::Proportional: return Stretch(*image, image->Bounds(), Fitted(*image, place));
        case PictureMode::ProportionalKeyed: {
            Colour key = kWhite;
            picture_desc::GetColourKey(description, &key);
            // A copy, because the image belongs to the picture and other calls may still draw it
            // with its key colour.
            Image keyed = *image;
            keyed.LeaveOut(key);
            return Stretch(keyed, keyed.Bounds(), Fitted(keyed, place));
        }
        // This case needs `options`, and is also the one taken when there is no description.
        default: return StretchBetweenInsets(*image, *options, place);
    }
}

}  // namespace qelmar::devhost
