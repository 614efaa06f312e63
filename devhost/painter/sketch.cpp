/*
 * Makes an Arial font with the painter's own factory and sets its height and angle.
 */
#include "devhost/painter/sketch.h"

#include <windows.h>

namespace qelmar::devhost {

HostRef<IFont> SketchFont(IPainter* painter, int32_t height, int32_t degrees) {
    HostRef<IFont> font = Adopt(painter::pCreateFont(painter));
    // Escapement is in tenths of a degree: 45 becomes 450.
    font::SetLogFont(font, Ptr(LOGFONTW{.lfHeight = height, .lfEscapement = degrees * 10, .lfFaceName = L"Arial"}));
    return font;
}

}  // namespace qelmar::devhost
