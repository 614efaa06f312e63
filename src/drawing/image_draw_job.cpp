/*
 * Loads a picture once, turns it if asked, and draws it into each rectangle it is given. The first
 * bDraw calls Load, which leaves the result in picture_ and notes in turned_ whether the turn
 * worked; later calls only describe the placement and draw. Margins and drawing mode are worked
 * out anew for each call, since the mode also depends on the target.
 */
#include "drawing/image_draw_job.h"

#include "drawing/painting.h"
#include "drawing/picture_desc.h"
#include "qelmar/host_objects.h"

namespace qelmar {
namespace {

constexpr int32_t kTrueColourDepth = 24;
constexpr Colour kTurnBackground = kWhite;

// Null when the host cannot turn it.
HostRef<IPicture> Turned(IPicture* source, PictureTurn turn) {
    // Declared out here so that the copy stays alive while the tools made from it are in use.
    HostRef<IPicture> trueColour;
    // Pictures of less than 24 bits per pixel are turned from a true-colour copy of the same size.
    if (picture::nGetBitsPerPixel(source, 0) < kTrueColourDepth) {
        const Size size{picture::nGetWidth(source), picture::nGetHeight(source)};
        trueColour = Adopt(picture::pCopy(source, nullptr, &size, PictureCopy::TrueColour, nullptr));
    }
    const HostRef<IPictureTools> tools =
        Adopt(picture::pGetImageTools(trueColour ? trueColour.Get() : source, PictureEffect::None, false, nullptr));
    if (!tools) return nullptr;
    // PictureTurn counts clockwise and pTurn is given the opposite sign: Right becomes -90 and
    // Left -270.
    const double degrees = -static_cast<double>(turn);
    return Adopt(picture_tools::pTurn(tools, degrees, kTurnBackground, 0, 0, picture_tools::kTurnQuality, nullptr));
}

// The order is left, right, top, bottom, on the way in and out. Margins of 1, 2, 3, 4 become 4, 3,
// 1, 2 for a turn to the right, because the old bottom is now on the left and the old left on top.
std::array<int32_t, 4> TurnedMargins(const std::array<int32_t, 4>& margins, PictureTurn turn) {
    const auto [left, right, top, bottom] = margins;
    switch (turn) {
        case PictureTurn::None: return margins;
        case PictureTurn::Right: return {bottom, top, left, right};
        case PictureTurn::Left: return {top, bottom, right, left};
    }
    // Reached only by a value that is none of the enumerators; the margins are then all 0.
    return {};
}

CPictureDesc Describe(PictureFit fit, bool turned, IPainter* target) {
    CPictureDesc desc;
    if (fit == PictureFit::Stretch) desc.vSetMode(PictureMode::Stretch);
    if (fit == PictureFit::Proportional) desc.vSetMode(PictureMode::Proportional);
    // Where the surface does not fit turned pictures itself, the keyed mode is used. Its key must
    // be the colour that Turned passes as background, so both use kTurnBackground.
    if (fit == PictureFit::Proportional && turned && !GetSurfaceTraits(target).fitsTurnedPictures) {
        desc.vSetMode(PictureMode::ProportionalKeyed);
        desc.vSetColourKey(kTurnBackground);
    }
    return desc;
}

}  // namespace

HostRef<IPicture> LoadPicture(IPaintingService* service, IPainter* target, ICallInterface* hostObject,
                              const std::wstring& source) {
    if (!service) return nullptr;
    HostRef<IPicture> image = Adopt(painting_service::pGetImageLoader(service, target, nullptr, nullptr));
    if (!image) return nullptr;
    // With a host object the name is looked up in that object's picture context; without one the
    // loader takes the source as a value.
    const bool loaded =
        hostObject ? picture::pLoadImage(image, call::pGetPictureContext(hostObject), source.c_str(), nullptr, nullptr)
                   : picture::bLoadFromValue(image, source.c_str(), picture::kLoadMode, nullptr);
    return loaded ? image : nullptr;
}

CImageDrawJob::CImageDrawJob(IPaintingService* service, std::wstring source, const CPlacementRecord& placement,
                             PictureTurn turn)
    : service_(service), source_(std::move(source)), placement_(placement), turn_(turn) {}

bool CImageDrawJob::bDraw(IPainter* target, ICallInterface* hostObject, const Rect& rect, Colour colour) {
    // The flag is set before the outcome is known, so a picture that fails to load is not tried
    // again for each further bar. A target or host object passed to later calls has no part in
    // loading.
    if (!std::exchange(loadTried_, true)) Load(target, hostObject);
    if (!picture_) return false;

    CPictureDesc desc = Describe(placement_.fit, turned_, target);
    const CImageDrawOptions options{TurnedMargins(placement_.margins, turn_), placement_.options, placement_.flags,
                                    colour};
    const CRectXYWH box = ToBox(rect);
    painter::DrawPicture(target, picture_, &desc, &options, &box, nullptr);
    return true;
}

void CImageDrawJob::Load(IPainter* target, ICallInterface* hostObject) {
    picture_ = LoadPicture(service_, target, hostObject, source_);
    if (!picture_ || turn_ == PictureTurn::None) return;
    // When the turn fails, the picture is kept as loaded and turned_ stays false, so it is still
    // drawn.
    if (HostRef<IPicture> turned = Turned(picture_, turn_)) {
        picture_ = std::move(turned);
        turned_ = true;
    }
}

}  // namespace qelmar
