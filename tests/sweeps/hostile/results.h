// What a host does with the answer of an operation: reads it, calls it, keeps it or gives it back.
#pragma once

#include "qelmar/axis_labels.h"
#include "qelmar/colour_scale.h"
#include "qelmar/element_ref.h"
#include "qelmar/point_runs.h"
#include "tests/sweeps/hostile/stage.h"

namespace qelmar::sweeps {

// Numbers, and pointers that are opaque to the host.
inline void Use(auto, Stage&, Arguments&) {}

void Use(const wchar_t* text, Stage&, Arguments&);
void Use(IChart* chart, Stage&, Arguments&);
void Use(IDataHandle* data, Stage&, Arguments&);
void Use(IHostControl* control, Stage&, Arguments&);
void Use(IElementRef* element, Stage&, Arguments&);
void Use(IAxisLabels* labels, Stage&, Arguments&);
void Use(IColourScale* scale, Stage&, Arguments&);
void Use(IPointRunCache* cache, Stage&, Arguments&);

}  // namespace qelmar::sweeps
