// The images that a host program holds: those it passes to the engine, and those the engine draws for it.
#pragma once

#include <vector>

#include "devhost/ledger.h"
#include "devhost/painter/image.h"
#include "qelmar/host_control.h"
#include "qelmar/picture.h"

namespace qelmar::devhost {

// A picture as the argument of a language function.
class HostImage : public IHostImage, public CountedObject<HostImage> {
public:
    // The two ways in which an image may have its pixels ready.
    enum class Form { Picture, Bitmap };

    explicit HostImage(Image image, Form form = Form::Picture);
    // From the bytes of an image file, which the engine has the painting service decode.
    explicit HostImage(std::vector<uint8_t> content);

private:
    IPicture* NewPicture(Form form) const;

    std::optional<Image> image_;
    Form form_ = Form::Picture;
    std::vector<uint8_t> content_;
};

// An object of the language's image type, as the engine has one made to return a chart's picture in.
class ImageObject : public IImageObject,
                    public IImageVariable,
                    public IDrawingTarget,
                    public CountedObject<ImageObject> {
public:
    ImageObject();

    // The object behind a function's result.
    static ImageObject& OfReference(Interface* reference) {
        return static_cast<ImageObject&>(*static_cast<IImageObject*>(reference));
    }

    // Null until the engine has drawn it.
    const Image* GetImage() const;

private:
    HostRef<IPicture> picture_;
};

// An image control, and the drawing object that it shows, over the control that a chart draws into.
class ImageControl : public IImageControl, public IImageHolder, public CountedObject<ImageControl> {
public:
    explicit ImageControl(HostRef<IHostControl> image);

private:
    HostRef<IHostControl> image_;
};

}  // namespace qelmar::devhost
