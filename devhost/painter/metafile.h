// Enhanced metafiles, made in memory and played back to see what they hold.
#pragma once

#include <functional>

#include "devhost/painter/gdi.h"

namespace qelmar::devhost {

// Records what `draw` puts on the device context, and plays it back pixel for pixel on white.
Image ThroughMetafile(Size size, const std::function<void(HDC)>& draw);

}  // namespace qelmar::devhost
