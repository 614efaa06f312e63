#pragma once

#include <vector>

#include "qelmar/painter_records.h"

namespace qelmar {

// A solid or gradient fill. It owns its stops, and whatever a painter has cached with it.
//
//     CFillDesc fill;
//     fill.vSetLinearGradient(top, bottom).vAddColorStop(0, light).vAddColorStop(1, dark);
class CFillDesc {
public:
    CFillDesc() = default;
    explicit CFillDesc(Colour colour, uint8_t alpha = kOpaque) { vSetSolid(colour, alpha); }
    CFillDesc(const CFillDesc& other);
    CFillDesc& operator=(const CFillDesc& other);
    ~CFillDesc();

    CFillDesc& vSetSolid(Colour colour, uint8_t alpha = kOpaque);
    CFillDesc& vSetLinearGradient(PointF from, PointF to);
    CFillDesc& vSetRadialGradient(PointF firstCentre, double firstRadius, PointF secondCentre, double secondRadius);
    CFillDesc& vAddColorStop(double position, Colour colour, uint8_t alpha = kOpaque);
    CFillDesc& SetSpread(GradientSpread spread);
    CFillDesc& SetAntialias(bool on);

    const CFillRecord* Record() const { return &record_; }

private:
    void DropPainterCache();

    mutable CFillRecord record_;  // the painter writes its cache into it
    std::vector<CColourStop> stops_;
};

}  // namespace qelmar
