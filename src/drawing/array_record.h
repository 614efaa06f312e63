#pragma once

#include <vector>

#include "qelmar/painter_records.h"
#include "runtime/numeric.h"

namespace qelmar {

// Shows a vector to the painter, until the vector next changes.
template <class Element, int32_t GrowthStep>
void Publish(CArrayRecord<Element, GrowthStep>& record, const std::vector<Element>& elements) {
    record.count = Saturate(elements.size());
    record.capacity = Saturate(elements.capacity());
    record.data = elements.data();
}

}  // namespace qelmar
