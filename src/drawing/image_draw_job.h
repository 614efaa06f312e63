#pragma once

#include <string>

#include "qelmar/host_ref.h"
#include "qelmar/painter.h"
#include "qelmar/picture.h"

namespace qelmar {

struct ICallInterface;

// Degrees, clockwise.
enum class PictureTurn : int32_t { None = 0, Right = 90, Left = 270 };

// Loads a picture by its name in the program of `hostObject`, or without one from the source itself. Null on failure.
HostRef<IPicture> LoadPicture(IPaintingService* service, IPainter* target, ICallInterface* hostObject,
                              const std::wstring& source);

// Draws one picture into bars. It is loaded and turned for the first bar, so keep the job for a whole series.
class CImageDrawJob {
public:
    CImageDrawJob(IPaintingService* service, std::wstring source, const CPlacementRecord& placement, PictureTurn turn);

    // False when the picture cannot be loaded. `colour` is that of the bar that the picture stands for.
    bool bDraw(IPainter* target, ICallInterface* hostObject, const Rect& rect, Colour colour);

private:
    void Load(IPainter* target, ICallInterface* hostObject);

    IPaintingService* service_;
    std::wstring source_;
    CPlacementRecord placement_;
    PictureTurn turn_;
    bool loadTried_ = false;
    bool turned_ = false;
    HostRef<IPicture> picture_;
};

}  // namespace qelmar
