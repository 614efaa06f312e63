/*
 * Holds pictures as pixels in memory and serves them to the engine through two tables, one for the
 * picture and one for its bitmap. The ways of loading all end in Load, which swaps the pixels and
 * drops the GDI bitmap made from the old ones. GetHandle makes that bitmap when it is first asked
 * for. Picture tools change the pixels of the picture they belong to, while turning and copying
 * give new pictures.
 */
#include "devhost/painter/picture.h"

#include "devhost/painter/image_file.h"
#include "devhost/painter/painter.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

// The effect is fixed when the tools are made. A setter that belongs to another effect does
// nothing, so the engine may call either one on any tools.
class PictureTools : public IPictureTools, public CountedObject<PictureTools> {
public:
    PictureTools(Picture& picture, PictureEffect effect)
        : CountedObject("picture tools"), picture_(Share(&picture)), effect_(effect) {
        static const auto kTable = Table<PictureTools, 37>()
                                       .AddCounting<IPictureTools>()
                                       .Add(picture_tools::SetColour, Method<&PictureTools::SetColour>)
                                       .Add(picture_tools::SetLevel, Method<&PictureTools::SetLevel>)
                                       .Add(picture_tools::pTurn, Method<&PictureTools::NewTurned>)
                                       .Add(picture_tools::nGetMainColour, Method<&PictureTools::MainColour>);
        table = kTable.Slots();
    }

private:
    // Takes only the colour from the ink and not its alpha, as the strength alone says how much to
    // tint.
    void SetColour(Colour colour, double strength, void*) {
        if (effect_ == PictureEffect::Tint) picture_->EditImage().Tint(InkOf(colour, kOpaque).colour, strength);
    }

    // Works on the pixels as they now are, not as they were loaded, so a second call comes on top
    // of the first.
    void SetLevel(double level) {
        if (effect_ == PictureEffect::Opacity) picture_->EditImage().Fade(level);
    }

    // Leaves the source picture as it is. The angle changes its sign on the way: 90 from the
    // engine reaches Turned as -90.
    IPicture* NewTurned(double degrees, Colour background, int32_t, int32_t, int32_t, void*) const {
        const Ink ink = InkOf(background, kOpaque);
        return HandOut<Picture>(picture_->GetImage().Turned(-degrees, PixelOf(ink.colour, ink.alpha)));
    }

    Colour MainColour() const { return picture_->GetImage().MainColour(); }

    HostRef<Picture> picture_;
    PictureEffect effect_;
};

}  // namespace

Picture::Picture(Image image) : CountedObject("picture"), image_(std::move(image)) {
    // pGetBitmap answers the picture itself under its other interface, whereas pCopy and
    // pConvertLike hand out new pictures.
    static const auto kPicture =
        Table<Picture, 62>()
            .AddCounting<IPicture>()
            .Add(picture::bLoadFromValue,
                 [](Picture& self, const wchar_t* path, auto...) { return self.LoadFile(path); })
            .Add(picture::pLoadImage,
                 [](Picture& self, void*, const wchar_t* path, auto...) { return self.LoadFile(path); })
            .Add(picture::bLoadModuleImage, Method<&Picture::LoadModuleImage>)
            .Add(picture::bLoadHostImage, Method<&Picture::LoadHostImage>)
            .Add(picture::nGetWidth, [](Picture& self) { return self.image_.size.width; })
            .Add(picture::nGetHeight, [](Picture& self) { return self.image_.size.height; })
            .Add(picture::nGetBitsPerPixel, Answer<32>)
            .Add(picture::bIsScalable, Answer<0>)
            .Add(picture::pGetBitmap, [](Picture& self) { return &self; })
            .Add(picture::pCopy, Method<&Picture::NewCopy>)
            .Add(picture::pConvertLike, [](Picture& self, auto...) { return HandOut<Picture>(self.image_); })
            .Add(picture::pGetImageTools,
                 [](Picture& self, PictureEffect effect, auto...) { return HandOut<PictureTools>(self, effect); });
    static const auto kBitmap = Table<Picture, 14>().Add(picture_bitmap::GetHandle, Method<&Picture::GetHandle>);
    // Both bases have a member named table, so each must be named with its base.
    IPicture::table = kPicture.Slots();
    IPictureBitmap::table = kBitmap.Slots();
}

// A failed load leaves the former pixels and bitmap in place. The ledger is asked only when there
// is an image to take.
Bool Picture::Load(std::optional<Image> image) {
    if (!image || TheLedger().Fails()) return false;
    image_ = std::move(*image);
    // Without this GetHandle would go on answering the bitmap of the former pixels. A handle
    // fetched before the load is not to be used after it.
    bitmap_.reset();
    return true;
}

Bool Picture::LoadFile(const wchar_t* path) { return path && Load(ReadImageFile(path)); }

Bool Picture::LoadModuleImage(const void*, void* module, int32_t imageId, int32_t, void*) {
    // Width and height 0 without LR_DEFAULTSIZE ask for the size that the resource has. The bitmap
    // is only a step on the way and goes when the method returns, after its pixels were read.
    const GdiOwner<HANDLE> bitmap(
        LoadImageW(static_cast<HINSTANCE>(module), MAKEINTRESOURCEW(imageId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    return bitmap && Load(ImageOfBitmap(static_cast<HBITMAP>(bitmap.get())));
}

Bool Picture::LoadHostImage(IHostImage* image, Interface* call) {
    size_t size = 0;
    const auto* content = static_cast<const uint8_t*>(host_image::pGetContent(image, call, &size));
    return content && Load(DecodeImage({content, size}));
}

IPicture* Picture::NewCopy(IPainter*, const Size* size, PictureCopy, void*) const {
    // Nothing can be resized here, so an unloaded picture gives null, unlike pConvertLike, which
    // copies it as it is.
    if (image_.pixels.empty()) return nullptr;
    // A copy of the same size skips the resampling and keeps each pixel exact.
    return HandOut<Picture>(*size == image_.size ? image_ : image_.Resized(image_.Bounds(), *size));
}

// The picture keeps the ownership, and repeated calls give the same handle until the next
// successful load.
HBITMAP Picture::GetHandle() {
    if (!bitmap_) bitmap_ = BitmapOf(image_);
    return bitmap_.get();
}

// The cast is unchecked: the picture must be one made here, not another IPicture. The answer
// points into the picture and lasts no longer than it does.
const Image* ImageOf(const IPicture* picture) {
    const Image* image = picture ? &static_cast<const Picture*>(picture)->GetImage() : nullptr;
    return image && !image->pixels.empty() ? image : nullptr;
}

}  // namespace qelmar::devhost
