// The multi-level pie under the mouse. All that a drill-down keeps between paints is the root path in the settings.

#include <windows.h>

#include "charts2d/pie/rings/multi_level_graph.h"
#include "charts2d/pie/rings/ring_labels.h"
#include "charts2d/whole/slice_text.h"
#include "model/graph_slot.h"
#include "presentation/hover.h"

namespace qelmar {

std::optional<NodeId> CMultiLevelPieGraph::pNodeAt(Point pixel) const {
    const std::optional<NodeId> id = rings_ ? rings_->pNodeAt(pixel) : std::nullopt;
    return id && (*tree_)[*id].value != 0 ? id : std::nullopt;
}

CPointInfo CMultiLevelPieGraph::HitTest(Point pixel, int32_t) {
    const NodeId id = pNodeAt(pixel).value_or(kRootNode);
    if (id == kRootNode) return {};
    CPointInfo hit = CategoryHit((*tree_)[id].category, (*tree_)[id].value);
    hit.text = tree_->GetPath(id);
    hoverNode_ = id;
    return hit;
}

// Inner nodes have no category: their paths tell them apart.
std::optional<std::wstring> CMultiLevelPieGraph::GetTooltipText() {
    const CPointInfo& element = hover.element;
    const bool none = element.point == kNoPoint && element.text.empty();
    if (!none && element.point == hover.tooltipPoint && element.text == hover.tooltipPath) return std::nullopt;
    std::wstring text = none ? std::wstring() : BuildTooltip(element);
    hover.tooltipPath = element.text;
    hover.tooltipSeries = element.series;
    hover.tooltipPoint = element.point;
    return text;
}

std::wstring CMultiLevelPieGraph::BuildTooltip(const CPointInfo&) const {
    if (!hoverNode_) return {};
    const CRingNode& node = (*tree_)[*hoverNode_];
    if (working.multiLevel.labelMode == RingLabelMode::NamesThenShares && node.level == 1 && !node.name.empty())
        return node.name;
    const double percent = std::abs(PercentOfNode(*this, *tree_, *hoverNode_, kRootNode));
    return BuildSliceText(*this, node.category, node.name, node.value, percent);
}

intptr_t CMultiLevelPieGraph::OnWindowMessage(const WindowMessage& message, Bool* handled) {
    if (!tree_ || !working.multiLevel.drillDown) return 0;
    switch (message.id) {
        case WM_SETCURSOR: *handled = false; break;
        case WM_MOUSEMOVE: ShowCursorFor(MousePixel(message.lParam)); break;
        case WM_LBUTTONDOWN: buttonDown_ = true; break;
        case WM_LBUTTONUP:
            if (std::exchange(buttonDown_, false)) DrillAt(MousePixel(message.lParam));
            break;
    }
    return 0;
}

// The system's cursors are shared and live as long as the process. Looking one up at every mouse move cost more than
// the hit test, so each is looked up once.
void CMultiLevelPieGraph::ShowCursorFor(Point pixel) const {
    static const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND), arrow = LoadCursorW(nullptr, IDC_ARROW);
    const std::optional<NodeId> id = pNodeAt(pixel);
    const bool opens = id && !(*tree_)[*id].children.empty();
    SetCursor(opens ? hand : arrow);
}

// Into a node that has children; out by one level from the hole or from beside the rings.
void CMultiLevelPieGraph::DrillAt(Point pixel) {
    NodeId target = pNodeAt(pixel).value_or(focus_.centre);
    if (target == focus_.centre) {
        target = (*tree_)[target].parent;
    } else if ((*tree_)[target].children.empty()) {
        return;
    }
    stored.multiLevel.root = CHostString(tree_->GetPath(target));
    if (target != focus_.centre) RequestRedraw();
}

// The host paints from inside these calls, and a paint can replace this graph.
void CMultiLevelPieGraph::RequestRedraw() {
    const HostRef<IHostControl> host = ControlInUse();
    if (!host) return SnapshotValues();
    if (control::bGetAnimation(host)) {
        seriesList.bComputeBounds(*this);
        return control::StartAnimation(host);
    }
    const HostRef<CGraphSlot> owner = Share(slot);
    control::BeginDraw(host);
    control::Refresh(host, Redraw::Now);
    if (CGraph* drawn = owner->Graph()) drawn->SnapshotValues();
}

void CMultiLevelPieGraph::SnapshotValues() {
    CGraph::SnapshotValues();
    appliedRootPath_ = working.multiLevel.root.Text();
}

bool CMultiLevelPieGraph::IsSettled() const { return appliedRootPath_ == working.multiLevel.root.Text(); }

std::wstring CMultiLevelPieGraph::GetDrillDownRoot() const {
    return tree_ ? tree_->GetPath(focus_.centre) : CGraph::GetDrillDownRoot();
}

// The shallower of the old and the new centre stands in the hole, while the deeper grows to fill it or shrinks back.
void CMultiLevelPieGraph::AnimateDrillDown(double progress) {
    const NodeId from = tree_->pFindPath(appliedRootPath_).value_or(kRootNode);
    const NodeId to = focus_.centre;
    const bool out = (*tree_)[to].level < (*tree_)[from].level;
    focus_ =
        out ? RingFocus{to, RingFocus::Zoom::Out, from, progress} : RingFocus{from, RingFocus::Zoom::In, to, progress};
    tree_->GrowTowardParent(focus_.zoomed, out ? 1 - progress : progress);
}

}  // namespace qelmar
