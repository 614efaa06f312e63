#pragma once

#include <string>
#include <string_view>

#include "host/graph_interface.h"
#include "qelmar/colour.h"
#include "qelmar/descriptor.h"
#include "qelmar/element_ref.h"

namespace qelmar {

// Names one element of a chart. It keeps the chart's interface alive, but not the chart.
class CElementRef final : public IElementBlock, public IElementValue, public IElementRef, public Counted<CElementRef> {
public:
    struct Target {
        HostRef<CGraphInterface> chart;
        int32_t series = -1;
        int32_t point = -1;
        std::wstring categoryName;  // serves when the numbers do not
    };

    CElementRef();
    explicit CElementRef(Target named);

    // The host makes and drops these all the time, so their blocks are pooled.
    static void* operator new(size_t size);
    static void operator delete(void* block) noexcept;

    double GetValue() const;
    void SetValue(double value) const;
    Colour GetColour() const;
    void SetColour(Colour colour) const;

    Target target;
    HostRef<ICompanion> companion;
};

// The descriptor's record of the type.
extern const CTypeRecord kElementRefType;

// Frees the pooled blocks, when the module stops.
void EmptyElementRefPool();

}  // namespace qelmar
