/*
 * Gives each image object the operation tables through which the engine calls it; the tables are
 * static, built by the first constructor and shared by later objects. A HostImage makes a new
 * picture at a request or lends its file bytes. An ImageObject works the other way: SetPicture
 * stores what the engine has drawn, and GetImage reads it back.
 */
#include "devhost/host_image.h"

#include "devhost/painter/painter.h"
#include "devhost/painter/picture.h"
#include "qelmar/table.h"

namespace qelmar::devhost {

// The other constructor sets the table and leaves content_ empty, so pGetContent reports a size of
// 0 for an image made from pixels.
HostImage::HostImage(Image image, Form form) : HostImage(std::vector<uint8_t>()) {
    image_ = std::move(image);
    form_ = form;
}

HostImage::HostImage(std::vector<uint8_t> content) : CountedObject("host image"), content_(std::move(content)) {
    static const auto kTable =
        Table<HostImage, 5>()
            .AddCounting<IHostImage>()
            .Add(host_image::pGetPicture, [](HostImage& self) { return self.NewPicture(Form::Picture); })
            .Add(host_image::pGetBitmap, [](HostImage& self, auto...) { return self.NewPicture(Form::Bitmap); })
            .Add(host_image::pGetContent, [](HostImage& self, Interface*, size_t* size) {
                *size = self.content_.size();
                // Points into content_, so it is good only while this object lives.
                return self.content_.data();
            });
    table = kTable.Slots();
}

// Null for an image made from file bytes, and for the form it does not have: one made as
// Form::Bitmap answers null to pGetPicture.
IPicture* HostImage::NewPicture(Form form) const {
    return image_ && form == form_ ? HandOut<Picture>(*image_) : nullptr;
}

ImageObject::ImageObject() : CountedObject("image object") {
    // Detach leaves the new reference with the caller, who has to give it back.
    constexpr auto kShared = [](ImageObject& self) { return TheLedger().Fails() ? nullptr : Share(&self).Detach(); };
    static const auto kObject =
        Table<ImageObject, 3>().AddCounting<IImageObject>().Add(image_object::pGetVariable, kShared);
    static const auto kVariable = Table<ImageObject, 42>()
                                      .AddCounting<IImageVariable>()
                                      .Add(image_variable::pGetReference,
                                           [](ImageObject& self) -> IImageObject* { return Share(&self).Detach(); })
                                      .Add(image_variable::pGetDrawingTarget, kShared);
    static const auto kTarget = Table<ImageObject, 12>().AddCounting<IDrawingTarget>().Add(
        drawing_target::SetPicture, [](ImageObject& self, IPicture* picture) { self.picture_ = Share(picture); });
    // Each of the three bases has a table of its own, hence the qualified names.
    IImageObject::table = kObject.Slots();
    IImageVariable::table = kVariable.Slots();
    IDrawingTarget::table = kTarget.Slots();
}

const Image* ImageObject::GetImage() const { return ImageOf(picture_); }

ImageControl::ImageControl(HostRef<IHostControl> image) : CountedObject("image control"), image_(std::move(image)) {
    // Unlike the operations of ImageObject, this one returns the object without adding a
    // reference.
    static const auto kControl = Table<ImageControl, 36>().AddCounting<IImageControl>().Add(
        image_control::pGetHolder, [](ImageControl& self, Bool) { return self.image_ ? &self : nullptr; });
    static const auto kHolder = Table<ImageControl, 31>().AddCounting<IImageHolder>().Add(
        image_holder::pGetImage, [](ImageControl& self) { return self.image_.Get(); });
    IImageControl::table = kControl.Slots();
    IImageHolder::table = kHolder.Slots();
}

}  // namespace qelmar::devhost
