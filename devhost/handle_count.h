// Counts what the process holds of Windows' own objects. Wine's GetGuiResources always answers 0.
#pragma once

#include <cstdint>

namespace qelmar::devhost {

struct HandleCount {
    int32_t gdiObjects = 0;  // device contexts, bitmaps, brushes, pens, fonts, regions, metafiles
    int32_t windows = 0;     // of the calling thread
    int32_t menus = 0;

    bool operator==(const HandleCount&) const = default;
};

// Wine keeps some objects from their first use on, so compare only after the same work has been done once.
HandleCount CountHandles();

}  // namespace qelmar::devhost
