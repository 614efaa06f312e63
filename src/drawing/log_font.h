#pragma once

#include "drawing/font_desc.h"
#include "qelmar/settings.h"

namespace qelmar {

// The height is that of the whole points of its size, at the screen's resolution.
LogFont vFontDescToLogFont(const CFontDesc& font);

}  // namespace qelmar
