#pragma once

#include <cstdint>

struct HWND__;

namespace qelmar {

class CGraph;

// A chart's window may carry a property by which the host finds its graph: a global memory block that starts with the
// graph's address. Each graph keeps the atoms of such properties alive.
class WindowProperty {
public:
    WindowProperty();
    WindowProperty(const WindowProperty&) = delete;
    WindowProperty& operator=(const WindowProperty&) = delete;
    ~WindowProperty();

    // Does nothing for a window without the property.
    void PointAt(HWND__* window, CGraph* graph) const;

private:
    uint16_t graphAtom_;
    uint16_t procedureAtom_;
};

}  // namespace qelmar
