#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "qelmar/colour.h"
#include "qelmar/geometry.h"
#include "qelmar/settings.h"

namespace qelmar {

class CGraph;
class SelectedFont;
struct IFont;

// One of a chart's fonts on its current painter, with the colour to write in. Cheap to copy; good for one paint.
class ChartFont {
public:
    ChartFont() = default;
    ChartFont(std::shared_ptr<SelectedFont> selected, FontRole role, Colour colour)
        : selected_(std::move(selected)), role_(role), colour_(colour) {}

    FontRole Role() const { return role_; }
    Colour TextColour() const { return colour_; }
    // The same font in another colour.
    ChartFont In(Colour colour) const { return {selected_, role_, colour}; }

    // Null when the graph had no painter. Such a font measures and draws nothing.
    IFont* Get() const;
    // The font that writes upwards.
    IFont* Turned() const;
    // As the host tells it; 0 without a font.
    double PointSize() const;
    // A copy in another size. The paint does not remember it.
    ChartFont Resized(double points) const;
    // Each text is measured once, and an empty one not at all.
    Size Measure(std::wstring_view text) const;

private:
    std::shared_ptr<SelectedFont> selected_;
    FontRole role_ = FontRole::Labels;
    Colour colour_ = kBlack;
};

// In the colour of its role. Within a paint, asking again gives the same font with what it has measured.
ChartFont pSelectFont(const CGraph& graph, FontRole role, double scale = 1);

// While this lives, the graph keeps the fonts that are selected for it, and with them their painter. A pass that
// borrows another painter for a while gives that a memory of its own.
class [[nodiscard]] FontMemory {
public:
    explicit FontMemory(CGraph& graph);
    FontMemory(const FontMemory&) = delete;
    FontMemory& operator=(const FontMemory&) = delete;
    ~FontMemory();

    std::shared_ptr<SelectedFont> Select(FontRole role, double scale);

private:
    CGraph& graph_;
    FontMemory* outer_;
    std::vector<std::shared_ptr<SelectedFont>> fonts_;
};

}  // namespace qelmar
