/*
 * Keeps the tree in one array, where AppendChild puts each node behind its parent. That order
 * replaces recursion: SumValues walks backwards and finds the children finished, while
 * FillInColours and GrowTowardParent walk forwards and find the parent finished. Two indexes,
 * keyed by parent and text, serve pFindPath, and the name index also lets AddPathNode share nodes.
 * GrowTowardParent measures against the parents' values, so these must be summed or set before it
 * runs.
 */
#include "charts2d/pie/rings/ring_tree.h"

#include <ranges>

#include "drawing/colours.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr std::wstring_view kPathSeparator = L"\t";
constexpr double kLightnessStep = 0.075;
constexpr uint8_t kPalestShade = 250;

std::wstring KeyOf(std::wstring_view name) {
    std::wstring key(name);
    for (wchar_t& unit : key) {
        if (unit >= L'A' && unit <= L'Z') unit += L'a' - L'A';
    }
    return key;
}

Colour LighterShade(Colour colour) {
    // A step that would pass the palest shade is not taken, so deep levels repeat a colour instead
    // of fading to white.
    const Colour lighter = nAdjustLightness(colour, kLightnessStep);
    return nColorToHLS(lighter).lightness > kPalestShade ? colour : lighter;
}

}  // namespace

NodeId CRingTree::AppendChild(NodeId parent, NodeContent content, int32_t level) {
    const NodeId id = nodes_.size();
    nodes_.push_back({std::move(content), level, parent, nodes_[parent].children.size()});
    // Looked up afresh, since push_back may have moved the array; no reference to a node may be
    // held across this call.
    nodes_[parent].children.push_back(id);
    levels_ = std::max(levels_, level);
    return id;
}

void CRingTree::AppendToRoot(NodeContent content, int32_t level, int32_t number) {
    const NodeId id = AppendChild(kRootNode, std::move(content), level);
    if (nodes_[id].name.empty()) {
        byNumber_[{kRootNode, std::to_wstring(number)}] = id;
    } else {
        // Of two top nodes with the same name both stay in the tree, but a lookup finds the later
        // one.
        byName_[{kRootNode, KeyOf(nodes_[id].name)}] = id;
    }
}

void CRingTree::AddTopNode(NodeContent content) {
    const int32_t category = content.category;
    AppendToRoot(std::move(content), 1, category);
}

void CRingTree::AddRingNode(NodeContent content) {
    // The root is already counted, so the first category gets ring 1 and the third ring 3.
    const int32_t ring = Saturate(nodes_.size());
    AppendToRoot(std::move(content), ring, ring);
}

void CRingTree::AddPathNode(NodeContent content) {
    NodeId id = kRootNode;
    // After "A\tB", the path "A\tC" finds A and adds only C. The fields are views, so
    // `content.name` must stay untouched until the loop ends.
    for (const std::wstring_view field : SplitFields(content.name, kPathSeparator)) {
        const NodeId parent = id;
        if (const auto known = pFindChild(byName_, parent, field)) {
            id = *known;
            continue;
        }
        id = AppendChild(parent, {.name = std::wstring(field)}, nodes_[parent].level + 1);
        byName_[{parent, KeyOf(field)}] = id;
        if (field.empty()) byNumber_[{parent, std::to_wstring(kNoPoint)}] = id;
    }
    // A reference to the content part alone: the assignment at the end replaces that, and leaves
    // level, parent and children as they are. The name stays the single field as first spelled,
    // not the whole path.
    NodeContent& leaf = nodes_[id];
    content.name = std::move(leaf.name);
    if (content.colour == kColourNotSet) content.colour = leaf.colour;
    leaf = std::move(content);
}

void CRingTree::SumValues() {
    for (CRingNode& node : nodes_ | std::views::reverse) {
        double sum = 0;
        for (const NodeId child : node.children) sum += nodes_[child].value;
        // With children of 3 and 4, an own value of 5 becomes 7 and one of 10 stays. Written as a
        // negation so that NaN is replaced too; a negative leaf becomes 0.
        if (!(node.value > sum)) node.value = sum;
    }
}

void CRingTree::FillInColours(IPalette* colours) {
    for (CRingNode& node : nodes_) {
        if (node.colour != kColourNotSet) continue;
        node.colour = node.level <= 1 ? palette::nGetColour(colours, Saturate(node.position))
                                      : LighterShade(nodes_[node.parent].colour);
    }
}

void CRingTree::GrowTowardParent(NodeId id, double part) {
    std::vector<bool> grows(nodes_.size());
    // Ends at the root, which is its own parent and so is already marked when it comes round
    // again.
    for (NodeId above = id; !grows[above]; above = nodes_[above].parent) grows[above] = true;

    std::vector<double> subtreeScale(nodes_.size(), 1);
    for (NodeId each = kRootNode + 1; each < nodes_.size(); ++each) {
        CRingNode& node = nodes_[each];
        double& scale = subtreeScale[each] = subtreeScale[node.parent];
        // Siblings of the growing nodes shrink; the children of `id` itself do not, but grow along
        // with it.
        const bool givesWay = !grows[each] && grows[node.parent] && node.parent != id;
        if (givesWay) scale *= 1 - part;
        node.value *= scale;
        if (!grows[each]) continue;

        // With a parent of 100, nodes of 25 and 75 and a part of 0.5, the first grows to 25 + 75 *
        // 0.5 = 62.5 and the second shrinks to 37.5. The first one's subtree is scaled by 62.5 /
        // 25 = 2.5. From 0 there is no such ratio, and the scale stays.
        const double grown = node.value + (nodes_[node.parent].value - node.value) * part;
        if (node.value != 0) scale *= grown / node.value;
        node.value = grown;
    }
}

std::vector<NodeId> CRingTree::Subtree(NodeId top) const {
    std::vector<NodeId> order;
    for (std::vector<NodeId> waiting = {top}; !waiting.empty();) {
        const std::vector<NodeId>& children = nodes_[order.emplace_back(waiting.back())].children;
        waiting.pop_back();
        // Pushed in reverse, so that the first child is taken next. If the root has children 1 and
        // 2, and 1 has child 3, the order is 0, 1, 3, 2.
        waiting.insert(waiting.end(), children.rbegin(), children.rend());
    }
    return order;
}

std::optional<NodeId> CRingTree::pFindChild(const ChildIndex& index, NodeId parent, std::wstring_view name) {
    const auto found = index.find({parent, KeyOf(name)});
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

std::optional<NodeId> CRingTree::pFindPath(std::wstring_view path) const {
    std::optional<NodeId> found;
    for (const std::wstring_view field : SplitFields(path, kPathSeparator)) {
        const NodeId parent = found.value_or(kRootNode);
        found = pFindChild(byName_, parent, field);
        // A name wins over a number: "3" finds a sibling of that name before the nameless node
        // numbered 3.
        if (!found) found = pFindChild(byNumber_, parent, field);
        if (!found) break;
    }
    return found;
}

std::wstring CRingTree::GetPath(NodeId id) const {
    std::vector<NodeId> upwards;
    for (; id != kRootNode; id = nodes_[id].parent) upwards.push_back(id);

    std::wstring path;
    for (const NodeId each : upwards | std::views::reverse) {
        // The root is nameless, so no separator leads the path.
        if (!nodes_[nodes_[each].parent].name.empty()) path += kPathSeparator;
        path += nodes_[each].name;
    }
    return path;
}

double ShareOf(double part, double whole) { return whole != 0 && std::isfinite(part / whole) ? part / whole : 0; }

}  // namespace qelmar
