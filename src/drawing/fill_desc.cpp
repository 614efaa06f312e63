/*
 * Keeps the record that a painter reads in step with the stops and the cache that belong to this
 * object. The record only points into the vector, so a change to the stops must be followed by
 * Publish, and a cache made for the old fill is dropped before the new values go in.
 */
#include "drawing/fill_desc.h"

#include "drawing/array_record.h"
#include "qelmar/host_ref.h"

namespace qelmar {

CFillDesc::CFillDesc(const CFillDesc& other) { *this = other; }

CFillDesc& CFillDesc::operator=(const CFillDesc& other) {
    stops_ = other.stops_;
    DropPainterCache();
    // This also copies the other fill's cache and its pointer to stops. The cache is cleared so
    // that two fills do not release the same one, and Publish then points to this object's own
    // vector.
    record_ = other.record_;
    record_.painterCache = nullptr;
    Publish(record_.stops, stops_);
    return *this;
}

CFillDesc::~CFillDesc() { DropPainterCache(); }

CFillDesc& CFillDesc::vSetSolid(Colour colour, uint8_t alpha) {
    DropPainterCache();
    record_.kind = FillKind::Solid;
    record_.colour = colour;
    record_.alpha = alpha;
    return *this;
}

CFillDesc& CFillDesc::vSetLinearGradient(PointF from, PointF to) {
    DropPainterCache();
    record_.kind = FillKind::LinearGradient;
    record_.firstPoint = from;
    record_.secondPoint = to;
    return *this;
}

CFillDesc& CFillDesc::vSetRadialGradient(PointF firstCentre, double firstRadius, PointF secondCentre,
                                         double secondRadius) {
    // Drops the cache and stores both centres, but also sets the kind to linear, so the kind must
    // be set after it.
    vSetLinearGradient(firstCentre, secondCentre);
    record_.kind = FillKind::RadialGradient;
    record_.firstRadius = firstRadius;
    record_.secondRadius = secondRadius;
    return *this;
}

CFillDesc& CFillDesc::vAddColorStop(double position, Colour colour, uint8_t alpha) {
    DropPainterCache();
    stops_.push_back({position, colour, alpha});
    // Adding a stop can move the vector's storage, which would leave the old pointer dangling.
    Publish(record_.stops, stops_);
    return *this;
}

CFillDesc& CFillDesc::SetSpread(GradientSpread spread) {
    DropPainterCache();
    record_.spread = spread;
    return *this;
}

CFillDesc& CFillDesc::SetAntialias(bool on) {
    record_.antialias = on;
    return *this;
}

// The field is nulled as the reference is taken over, so a second call finds nothing to release.
void CFillDesc::DropPainterCache() { Adopt(std::exchange(record_.painterCache, nullptr)).Reset(); }

}  // namespace qelmar
