// From a shape to the pixels that it covers.
#pragma once

#include <functional>
#include <memory>

#include "devhost/painter/shape.h"

namespace qelmar::devhost {

enum class FillRule { EvenOdd, NonZero };

class ScanConverter {
public:
    // Takes how much of each pixel of a run is covered, 0 to 255. Runs come from the top down and from left to right.
    using Sink = std::function<void(Point first, std::span<const uint8_t> coverage)>;

    ScanConverter();
    ~ScanConverter();

    // Without smoothing a pixel belongs to the shape that holds its centre, so neighbours neither overlap nor part.
    void Convert(const Shape& shape, FillRule rule, bool antialias, const Rect& box, const Sink& sink);

private:
    // Both are kept from shape to shape for the sake of their buffers.
    struct CentreSampler;
    struct Smoother;
    std::unique_ptr<CentreSampler> sampler_;
    std::unique_ptr<Smoother> smoother_;
};

}  // namespace qelmar::devhost
