/*
 * Turns a host image into a picture that is loaded late and then kept. `vSet` stores the image and
 * empties the cache; `pGetImage` fills it through `LoadPicture`, which tries the image's own
 * picture, then its bitmap, then a decoding loader.
 */
#include "model/image_fill.h"

#include "qelmar/host_objects.h"
#include "qelmar/painter.h"

namespace qelmar {
namespace {

HostRef<IPicture> LoadPicture(IHostImage* image, IPaintingService* service, ICallInterface* call) {
    if (auto own = Adopt(host_image::pGetPicture(image))) return own;
    if (auto bitmap = Adopt(host_image::pGetBitmap(image, host_image::kBitmapSide, host_image::kBitmapDepth))) {
        return bitmap;
    }
    // Only decoding needs the service, so the two ways above work without it.
    if (!service) return nullptr;
    auto decoded = Adopt(painting_service::pGetImageLoader(service, nullptr, nullptr, nullptr));
    if (!decoded || !picture::bLoadHostImage(decoded, image, call)) return nullptr;
    return decoded;
}

}  // namespace

void CGraphImageFill::vSet(IHostImage* image, int32_t opacityPercent) {
    image_ = Share(image);
    picture_.Reset();
    opacity_ = opacityPercent / 100.0;
}

HostRef<IPicture> CGraphImageFill::pGetImage(IPaintingService* service, ICallInterface* call) {
    if (!picture_ && image_) picture_ = LoadPicture(image_, service, call);
    return picture_;
}

}  // namespace qelmar
