/*
 * Takes room for the axis titles off the plot, and later writes them at the edges of a band. Both
 * passes build their list from the graph's texts and layout flags, so these must stay the same
 * between them, or a title lands where no room was kept. Drawing centres on the plot as it then
 * stands, so the room has to be reserved first.
 */
#include "charts2d/axis/axis_drawing.h"
#include "drawing/geometry.h"
#include "presentation/text.h"

namespace qelmar {
namespace {

struct AxisTitle {
    std::wstring_view text;
    Position side;
};

// No two titles share a side. With horizontal categories and `labelsRight` unset, the value title
// goes to the left and the secondary one to the right; with vertical categories there is no
// secondary title.
std::vector<AxisTitle> AxisTitles(const CAxisGraph& graph) {
    const bool upright = graph.CategoriesHorizontal();
    const bool right = graph.axisLayout.labelsRight;
    std::vector<AxisTitle> titles;
    const auto add = [&](TextKind kind, Position side) {
        if (const std::wstring& text = graph.working.Text(kind); !text.empty()) titles.push_back({text, side});
    };
    add(upright ? TextKind::CategoryAxisTitle : TextKind::ValueAxisTitle,
        graph.axisLayout.labelsAbove ? Position::Top : Position::Bottom);
    add(upright ? TextKind::ValueAxisTitle : TextKind::CategoryAxisTitle, right ? Position::Right : Position::Left);
    if (upright) add(TextKind::SecondaryAxisTitle, right ? Position::Left : Position::Right);
    return titles;
}

Rect WithoutSide(const Rect& rect, Position side, int64_t room) {
    const auto at = [&](Position which) { return side == which ? room : 0; };
    return PixelRect(rect.left + at(Position::Left), rect.top + at(Position::Top), rect.right - at(Position::Right),
                     rect.bottom - at(Position::Bottom));
}

// At the edge of the band, and centred on the plot; centred on the band when it is longer than the plot.
TextPlace TitlePlace(const Rect& plot, const Rect& band, Position side, Size size) {
    // A turned title runs along the plot's height, so its width is held against that: 300 wide
    // beside a plot 200 high, it is centred on the band.
    const bool turned = side == Position::Left || side == Position::Right;
    const Rect along = size.width > (turned ? plot.Height() : plot.Width()) ? band : plot;
    const int32_t height = size.height;
    switch (side) {
        case Position::Top: return {{along.left, band.top, along.right, band.top + height}, TextAlign::TopCentre};
        case Position::Left:
            return {
                {band.left, along.top, band.left + height, along.bottom}, TextAlign::MiddleLeft, TextDirection::Turned};
        case Position::Right:
            return {{band.right - height, along.top, band.right, along.bottom},
                    TextAlign::MiddleRight,
                    TextDirection::Turned};
        default: return {{along.left, band.bottom - height, along.right, band.bottom}, TextAlign::BottomCentre};
    }
}

}  // namespace

void ReserveAxisTitleSpace(CAxisGraph& graph) {
    for (const AxisTitle& title : AxisTitles(graph)) {
        // Each title takes from the plot that the one before left. With a height of 14 and a
        // margin of 6, a bottom title moves `plot.bottom` from 300 to 280.
        const int64_t height = pSelectFont(graph, FontRole::AxisTitles).Measure(title.text).height;
        graph.layout.plot = WithoutSide(graph.layout.plot, title.side, height + graph.ScaledMargin(Margin::AxisTitle));
    }
}

void DrawAxisTitles(CAxisGraph& graph, const Rect& band) {
    for (const AxisTitle& title : AxisTitles(graph)) {
        const ChartFont font = pSelectFont(graph, FontRole::AxisTitles);
        const bool turned = title.side == Position::Left || title.side == Position::Right;
        // Fitted to the band before it is measured, so that the choice between plot and band goes
        // by the text that is drawn.
        const std::wstring text = FittedText(font, title.text, turned ? band.Height() : band.Width());
        const TextPlace place = TitlePlace(graph.layout.plot, band, title.side, font.Measure(text));
        DrawTextBox(graph, font, text, place);
        const bool isTurned = place.direction == TextDirection::Turned;
        graph.layout[isTurned ? Zone::VerticalAxisTitle : Zone::HorizontalAxisTitle] = place.rect;
    }
}

}  // namespace qelmar
