/*
 * Stacks a label's lines into boxes and draws them, upright or turned. DrawTurnedLabel chooses
 * among three ways: text under a turned transform for a translucent series, or else an upright
 * picture of the text that is turned either in a second layer or on the target itself. All three
 * clip to the path in LabelTurn. SetLines supplies the boxes, and its lines hold references, so
 * the label must outlive them.
 */
#include "charts2d/pie/rings/label_drawing.h"

#include "charts2d/whole/category_view.h"
#include "drawing/gdi_plus.h"
#include "drawing/host_font.h"
#include "drawing/matrix3.h"
#include "drawing/picture_desc.h"
#include "model/graph.h"

namespace qelmar {
namespace {

// Italics reach past the width that is measured.
constexpr int32_t kLayerOverhang = 4;

void SetTurn(IPainter* target, double radians, PointF centre) {
    const Matrix3 turn = pMatrix3dRotateAbout(radians, centre);
    painter::SetTransform(target, &turn);
}

void DrawLayer(IPainter* target, IPicture* layer, PointF corner, Size size) {
    CPictureDesc how(PictureKind::Layer, PictureMode::Stretch);
    const RectF box = {corner.x, corner.y, 1.0 * size.width, 1.0 * size.height};
    painter::DrawPictureInBox(target, layer, &how, &box);
}

// What `draw` puts on a ground of that colour; null without a layer.
HostRef<IPicture> DrawOnLayer(IPainter* target, Size size, LayerMode mode, Colour ground, auto draw) {
    const HostRef<IPainter> layer = Adopt(painter::pMakeLayer(target, &size, mode));
    if (!layer) return nullptr;
    // The ground goes down first, or it would cover what `draw` adds.
    FillRectangle(layer, SolidBrush(ground), RectAt({}, size));
    draw(layer);
    return Adopt(painter::pGetPicture(layer));
}

// The bounds of a box of that size under the painter's transform.
Size GetTurnedSize(IPainter* target, Size size) {
    Matrix3 transform;
    if (!painter::bGetTransform(target, &transform)) return {};
    const auto extent = [&](double byWidth, double byHeight) {
        return TruncatePixel(std::abs(byWidth) * size.width + std::abs(byHeight) * size.height);
    };
    // The absolute values add up the reach of both sides, whichever way the box is turned: 100 by
    // 20 at a quarter turn gives 0 * 100 + 1 * 20 = 20 wide and 100 high.
    return {extent(transform.m[0], transform.m[1]), extent(transform.m[3], transform.m[4])};
}

// For a control whose painter cannot turn a picture.
bool DrawTurnedInLayer(IPainter* target, IPicture* upright, Size size, const LabelTurn& turn) {
    // Measured in a scope of its own: this group ends with the lambda, before the finished layer
    // is drawn on the target without a turn.
    const Size bounds = [&] {
        const PainterGroup group(target);
        SetTurn(target, turn.radians, turn.centre);
        return GetTurnedSize(target, size);
    }();
    const auto turned = DrawOnLayer(target, bounds, LayerMode::Transparent, turn.ground, [&](IPainter* layer) {
        const PointF middle = {bounds.width / 2.0, bounds.height / 2.0};
        SetTurn(layer, turn.radians, middle);
        DrawLayer(layer, upright, {middle.x - size.width / 2.0, middle.y - size.height / 2.0}, size);
    });
    if (!turned) return false;

    const PainterGroup group(target);
    ClipToPath(target, turn.clip);
    DrawLayer(target, turned, {turn.centre.x - bounds.width / 2, turn.centre.y - bounds.height / 2}, bounds);
    return true;
}

void DrawUnderTurn(IPainter* target, const LabelTurn& turn, auto draw) {
    const PainterGroup group(target);
    // The clip is set before the turn, so that the path is taken in the target's unturned
    // coordinates.
    ClipToPath(target, turn.clip);
    SetTurn(target, turn.radians, turn.centre);
    draw();
}

}  // namespace

std::vector<LabelLine> SetLines(const FittedLabel& label, PointF centre) {
    std::vector<LabelLine> lines;
    // An empty line takes no height. In a block 35 high around y = 100, a first line of 20 starts
    // at 82.5 and the next at 102.5.
    double y = centre.y - label.size.height / 2.0;
    const auto add = [&](const std::wstring& text, const ChartFont& font) {
        if (text.empty()) return;
        const Size size = font.Measure(text);
        lines.push_back({text, font, {centre.x - size.width / 2, y, 1.0 * size.width, 1.0 * size.height}});
        y += size.height;
    };
    add(label.text.name, label.fonts.name);
    add(label.text.value, label.fonts.numbers);
    add(label.text.percent, label.fonts.numbers);
    return lines;
}

void DrawLabelLines(IPainter* target, std::span<const LabelLine> lines, HorizontalAlignment alignment) {
    for (const auto& [text, font, box] : lines) {
        if (!font.Get()) continue;
        const CTextFormatRecord format{
            .vertical = VerticalAlignment::Middle, .horizontal = alignment, .colour = font.TextColour()};
        const CTextBrushRecord brush = pInitBrushRecordFromStyle(font.Get(), format);
        painter::DrawTextInBox(target, text.c_str(), font.Get(), &brush, &format, &box, nullptr);
    }
}

bool DrawTurnedLabel(CGraph& graph, const FittedLabel& label, const LabelTurn& turn, HorizontalAlignment alignment) {
    IPainter* target = graph.Painter();
    // The ground of a layer would show as a patch on a translucent sector.
    if (graph.nGetSeriesAlpha(kShownSeries) != kOpaque) {
        DrawUnderTurn(target, turn, [&] { DrawLabelLines(target, SetLines(label, turn.centre), alignment); });
        return true;
    }

    const auto [width, height] = label.size;
    const Size size = {width + kLayerOverhang, height};
    // The centre is truncated to agree with the whole-number halving in SetLines: in a label 51
    // wide, a line of that width starts at 25 - 25 = 0. The room for the overhang is thus all to
    // the right of the text.
    const std::vector<LabelLine> lines = SetLines(label, {std::trunc(width / 2.0), height / 2.0});
    const auto upright = DrawOnLayer(target, size, LayerMode::Opaque, turn.ground,
                                     [&](IPainter* layer) { DrawLabelLines(layer, lines, alignment); });
    if (!upright) return false;

    IHostControl* host = graph.pGetHostControl();
    if (host && control::bGetOption(host, ControlOption::TurnedPictures)) {
        return DrawTurnedInLayer(target, upright, size, turn);
    }
    const HostRef<IPicture> turnable = CopyThroughGdiPlus(graph.pGetMainPainter(), upright);
    // Taken from the label's width without the overhang, so that the text and not the wider layer
    // is centred on the turn.
    const PointF corner = {turn.centre.x - width / 2.0, turn.centre.y - height / 2.0};
    // The upright picture itself is used when the copy is null.
    DrawUnderTurn(target, turn, [&] { DrawLayer(target, turnable ? turnable : upright, corner, size); });
    return true;
}

}  // namespace qelmar
