// The categories of a multi-level pie as a tree: the root is the hole, and each level is a ring.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/point_info.h"
#include "qelmar/host_ref.h"
#include "qelmar/palette.h"
#include "qelmar/picture.h"

namespace qelmar {

using NodeId = size_t;
inline constexpr NodeId kRootNode = 0;

// What a category brings to its node.
struct NodeContent {
    std::wstring name;
    double value = 0;
    Colour colour = kColourNotSet;
    int32_t category = kNoPoint;  // none for a node that only lies on the path of others
    int32_t offset = 0;           // how many pixels it is pushed out
    HostRef<IPicture> picture = nullptr;
};

struct CRingNode : NodeContent {
    int32_t level = 0;
    NodeId parent = kRootNode;  // the root is its own
    size_t position = 0;        // among its siblings
    std::vector<NodeId> children = {};
};

// The user's labels decide how deep the tree is, so nothing here recurses: the nodes lie in one array, each after its
// parent. A path is names joined by tabs, and matches whatever the case of its letters A to Z.
class CRingTree {
public:
    // The content's name is a path. Nodes on it are shared, and a path that comes again overwrites the earlier one.
    void AddPathNode(NodeContent content);
    // Under the root, on the first ring.
    void AddTopNode(NodeContent content);
    // Under the root, on a ring of its own.
    void AddRingNode(NodeContent content);

    // Each node gets the sum of its children, unless it has a larger value of its own.
    void SumValues();
    void SetTotal(double total) { nodes_[kRootNode].value = total; }
    // Nodes without a colour take the palette's on the first ring, and a lighter shade of their parent's further out.
    void FillInColours(IPalette* colours);
    // Takes the node and its ancestors that part of the way to filling their parents, at their siblings' expense.
    void GrowTowardParent(NodeId id, double part);

    const CRingNode& operator[](NodeId id) const { return nodes_[id]; }
    size_t NodeCount() const { return nodes_.size(); }
    int32_t nGetLevelCount() const { return levels_; }
    // The node and all below it, depth first.
    std::vector<NodeId> Subtree(NodeId top) const;

    // A node without a name answers to its number: its category, or its ring when it has one of its own.
    std::optional<NodeId> pFindPath(std::wstring_view path) const;
    std::wstring GetPath(NodeId id) const;

private:
    using ChildIndex = std::map<std::pair<NodeId, std::wstring>, NodeId>;

    NodeId AppendChild(NodeId parent, NodeContent content, int32_t level);
    void AppendToRoot(NodeContent content, int32_t level, int32_t number);
    static std::optional<NodeId> pFindChild(const ChildIndex& index, NodeId parent, std::wstring_view name);

    std::vector<CRingNode> nodes_{1};
    ChildIndex byName_;
    ChildIndex byNumber_;
    int32_t levels_ = 1;
};

// `part` / `whole`; 0 when that is no finite number.
double ShareOf(double part, double whole);

}  // namespace qelmar
