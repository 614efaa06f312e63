// The stand-in's painting service. To see what it draws as a list, use a Recorder (recorder.h).
#pragma once

#include <utility>

#include "qelmar/host_ref.h"
#include "qelmar/painter.h"

namespace qelmar::devhost {

HostRef<IPaintingService> MakePaintingService();

// The stand-in shades and fits on every surface, and says so. While one of these lives its surfaces deny both, and
// the engine takes the ways that it has for a simpler painter.
class PlainSurfaces {
public:
    PlainSurfaces() : before_(std::exchange(inForce_, true)) {}
    PlainSurfaces(const PlainSurfaces&) = delete;
    ~PlainSurfaces() { inForce_ = before_; }

    static bool InForce() { return inForce_; }

private:
    static inline bool inForce_ = false;
    bool before_;
};

}  // namespace qelmar::devhost
