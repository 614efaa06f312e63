#pragma once

#include "qelmar/host_ref.h"
#include "qelmar/picture.h"

namespace qelmar {

struct ICallInterface;
struct IPaintingService;

// The picture that the segments of a single stacked column fill. Copies share the image and its picture.
class CGraphImageFill {
public:
    void vSet(IHostImage* image, int32_t opacityPercent);

    // Loads the picture on first use. Null without an image, and when loading fails: the next call then tries again.
    HostRef<IPicture> pGetImage(IPaintingService* service, ICallInterface* call);
    // 0 to 1.
    double dGetOpacity() const { return opacity_; }

private:
    HostRef<IHostImage> image_;
    HostRef<IPicture> picture_;
    double opacity_ = 0;
};

}  // namespace qelmar
