// The pictures of the painting service.
#pragma once

#include "devhost/ledger.h"
#include "devhost/painter/gdi.h"
#include "qelmar/picture.h"

namespace qelmar::devhost {

class Picture : public IPicture, public IPictureBitmap, public CountedObject<Picture> {
public:
    // Without an image it waits to be loaded.
    explicit Picture(Image image = {});

    const Image& GetImage() const { return image_; }
    // For a change of the pixels, which a bitmap handed out earlier does not follow.
    Image& EditImage() { return image_; }

private:
    Bool Load(std::optional<Image> image);
    Bool LoadFile(const wchar_t* path);
    Bool LoadModuleImage(const void*, void* module, int32_t imageId, int32_t, void*);
    Bool LoadHostImage(IHostImage* image, Interface* call);
    IPicture* NewCopy(IPainter*, const Size* size, PictureCopy, void*) const;
    HBITMAP GetHandle();

    Image image_;
    GdiOwner<HBITMAP> bitmap_;
};

// Null for no picture and for one that is not loaded.
const Image* ImageOf(const IPicture* picture);

}  // namespace qelmar::devhost
