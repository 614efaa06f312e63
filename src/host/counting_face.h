#pragma once

#include <memory>

#include "qelmar/chart.h"
#include "qelmar/table.h"

namespace qelmar {

// The table of the ICounting face of a Counted object.
template <class Object>
const Slot* CountingFace() {
    static const auto table =
        Table<Object, 2>()
            .Add(counting::Delete, [](Object& self, uint32_t) { std::default_delete<Object>()(&self); })
            .Add(counting::Release, [](Object& self) { return self.Release(); });
    return table.Slots();
}

}  // namespace qelmar
