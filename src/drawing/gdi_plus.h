#pragma once

#include "qelmar/host_ref.h"
#include "qelmar/painter.h"
#include "qelmar/picture.h"

namespace qelmar {

// The picture as one that the service holds in GDI+, which can draw it at any angle. Starting GDI+ is the host's
// business: null when it has not, or when the picture has no bitmap.
HostRef<IPicture> CopyThroughGdiPlus(IPaintingService* service, IPicture* source);

}  // namespace qelmar
