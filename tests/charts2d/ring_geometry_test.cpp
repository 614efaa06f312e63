/*
 * Checks the tree behind ring charts and the geometry laid out from it. Nodes are added by
 * tab-separated path, their values are summed upward, and a RingLayout then turns values into arcs
 * and levels into radii for a given plan and focus. Angles are in degrees and grow clockwise from
 * the right, so the plan's start of -90 is the top. The layout tests compare radii and arcs with
 * hand-worked figures and look up nodes by pixel.
 */
#include <gtest/gtest.h>

#include "charts2d/pie/rings/ring_layout.h"

namespace qelmar {
namespace {

struct Category {
    std::wstring label;
    double value;
    int32_t offset = 0;
};

// Categories are numbered from 1 in the order of the list, and an empty label makes an unnamed top
// node. The values are summed last, when all children are in place.
CRingTree TreeOf(std::initializer_list<Category> categories) {
    CRingTree tree;
    int32_t number = 0;
    for (const auto& [label, value, offset] : categories) {
        const NodeContent content = {.name = label, .value = value, .category = ++number, .offset = offset};
        label.empty() ? tree.AddTopNode(content) : tree.AddPathNode(content);
    }
    tree.SumValues();
    return tree;
}

// The path has to exist in the tree; tests for absent paths call pFindPath themselves.
NodeId Id(const CRingTree& tree, std::wstring_view path) { return tree.pFindPath(path).value(); }
double ValueAt(const CRingTree& tree, std::wstring_view path) { return tree[Id(tree, path)].value; }

// The hole is 45 pixels.
constexpr RingPlan kPlan = {.centre = {200, 150}, .outerRadius = 150, .holePercent = 30, .start = {-90}};

std::array<double, 2> Radii(const RingSector& sector) { return {sector.inner, sector.outer}; }
std::array<double, 2> Arc(const RingSector& sector) { return {sector.start.degrees, sector.sweep}; }
using Pair = std::array<double, 2>;

// A keeps its own 5, as its children make only 3, while C is raised from 0 to its child's 4. The
// root gets 5 + 3 + 4 = 12.
TEST(RingTree, SumsUpwardUnlessANodeHasMore) {
    const CRingTree tree = TreeOf({{L"A", 5}, {L"B", 3}, {L"A\t1", 1}, {L"A\t2", 2}, {L"C\t1", 4}, {L"C", 0}});
    EXPECT_EQ(ValueAt(tree, L"A"), 5);
    EXPECT_EQ(ValueAt(tree, L"C"), 4);
    EXPECT_EQ(tree[kRootNode].value, 12);
    EXPECT_EQ(tree.nGetLevelCount(), 2);
    EXPECT_FALSE(tree.pFindPath(L""));
    EXPECT_FALSE(tree.pFindPath(L"B\t1"));
}

// The second entry replaces the value 1 by 7 instead of adding to it, and the spelling that came
// first stays.
TEST(RingTree, ARepeatedPathOverwritesWhateverItsCase) {
    const CRingTree tree = TreeOf({{L"a\tx", 1}, {L"A\tX", 7}});
    EXPECT_EQ(tree[kRootNode].value, 7);
    EXPECT_EQ(tree.GetPath(Id(tree, L"A\tx")), L"a\tx");
}

// The two paths with an empty first part share one parent, so the root has four children. An
// unnamed node is found by its category number, as "5" is, unless a sibling bears that name, as
// "1" does. The shared parent has no category and is found as "-1"; its level is left out of the
// written path.
TEST(RingTree, UnnamedNodesAreNeitherOverwrittenNorDoubled) {
    const CRingTree tree = TreeOf({{L"", 2}, {L"1", 3}, {L"\tB", 4}, {L"\tC", 5}, {L"", 6}});
    EXPECT_EQ(tree[kRootNode].children.size(), 4u);
    EXPECT_EQ(tree[kRootNode].value, 20);
    EXPECT_EQ(ValueAt(tree, L"1"), 3);
    EXPECT_EQ(ValueAt(tree, L"5"), 6);
    EXPECT_EQ(ValueAt(tree, L"-1"), 9);
    EXPECT_EQ(tree.GetPath(Id(tree, L"-1\tB")), L"B");
}

// The part is how far the node's share moves towards the whole, on each level of its path. For b
// at 0.5, the share of P in the total of 20 goes from 0.5 to 0.75, which is 15, and b's share in P
// likewise, which is 11.25. The 3.75 left in P is split 3 to 2 between a and c, so a gets 2.25.
TEST(RingTree, GrowsANodeAtItsSiblingsExpense) {
    const CRingTree start = TreeOf({{L"P\ta", 3}, {L"P\tb\tx", 5}, {L"P\tc", 2}, {L"Q", 10}, {L"Z\tz", 0}});
    const struct {
        const wchar_t* node;
        double part;
        std::array<double, 4> values;  // of P, P a, P b x and Q
    } cases[] = {
        {L"P\tb", 0, {10, 3, 5, 10}},  {L"P\tb", 0.5, {15, 2.25, 11.25, 5}},
        {L"P\tb", 1, {20, 0, 20, 0}},  {L"P\tb\tx", 1, {20, 0, 20, 0}},  // it already fills its parent
        {L"Z", 0.5, {5, 1.5, 2.5, 5}},                                   // it has no value
    };
    for (const auto& [node, part, values] : cases) {
        // Growing changes the values in place, so each case needs a fresh copy.
        CRingTree tree = start;
        tree.GrowTowardParent(Id(tree, node), part);
        const std::array grown = {ValueAt(tree, L"P"), ValueAt(tree, L"P\ta"), ValueAt(tree, L"P\tb\tx"),
                                  ValueAt(tree, L"Q")};
        EXPECT_EQ(grown, values) << node << " by " << part;
        EXPECT_EQ(ValueAt(tree, L"Z\tz"), 0);
    }
}

// With one level per part of the path, a walk that called itself for each level would go 100,000
// calls deep. This covers adding, summing, finding, growing and laying out.
TEST(RingTree, ADeepPathNeedsNoStack) {
    std::wstring path = L"x";
    for (int level = 1; level < 100'000; ++level) path += L"\tx";
    CRingTree tree = TreeOf({{path, 1}});
    const NodeId leaf = Id(tree, path);
    tree.GrowTowardParent(leaf, 0.5);
    EXPECT_EQ(tree.GetPath(leaf), path);
    EXPECT_EQ(RingLayout(tree, {}, kPlan).DrawnNodes().size(), 100'000u);
}

// The 105 pixels outside the hole make two rings of 52.5. B has 6 of 8, or 270 degrees from 0. Its
// children take shares of 6, not of their sum 4, so "2" gets 135 degrees from 45, and the arc from
// 180 to 270 stays empty.
TEST(RingLayout, SharesTheDepthAndTheParentsArc) {
    const CRingTree tree = TreeOf({{L"A", 2}, {L"none", 0}, {L"B", 6}, {L"B\t1", 1}, {L"B\t2", 3}});
    const RingLayout rings(tree, {}, kPlan);
    EXPECT_EQ(Radii(rings[Id(tree, L"B")]), (Pair{45, 97.5}));
    EXPECT_EQ(Arc(rings[Id(tree, L"B")]), (Pair{0, 270}));
    EXPECT_EQ(Radii(rings[Id(tree, L"B\t2")]), (Pair{97.5, 150}));
    EXPECT_EQ(Arc(rings[Id(tree, L"B\t2")]), (Pair{45, 135}));
    EXPECT_EQ(rings.DrawnNodes().size(), 4u);
    EXPECT_EQ(rings.pNodeAt({200, 270}), Id(tree, L"B\t2"));
    EXPECT_FALSE(rings.pNodeAt({110, 60})) << "B's children leave this empty";

    RingPlan oneRing = kPlan;
    oneRing.ringsShown = 1;
    const RingLayout limited(tree, {}, oneRing);
    EXPECT_EQ(Radii(limited[Id(tree, L"B")]), (Pair{45, 150}));
    EXPECT_EQ(limited.DrawnNodes().size(), 2u);
}

// The values add up to 360, so each is its own angle. A moves out by 10 and loses 5 pixels of arc
// at either side, and its child follows. The thin band would lose 10.4 of its 5 degrees, so it
// vanishes together with its child.
TEST(RingLayout, APushedOutBandIsTrimmedAtMostToNothing) {
    const CRingTree tree = TreeOf({{L"A", 90, 10}, {L"A\t1", 90}, {L"thin", 5, 10}, {L"thin\t1", 5}, {L"B", 265}});
    const RingLayout rings(tree, {}, kPlan);
    const RingSector& child = rings[Id(tree, L"A\t1")];
    EXPECT_EQ(Radii(child), (Pair{107.5, 160}));
    EXPECT_NEAR(child.start.degrees, -90 + 5.209, 0.001);  // 5 pixels at a radius of 55
    EXPECT_NEAR(child.sweep, 90 - 10.417, 0.001);
    EXPECT_EQ(rings.DrawnNodes(), (std::vector{Id(tree, L"A"), Id(tree, L"A\t1"), Id(tree, L"B")}));
    EXPECT_FALSE(rings.pNodeAt({280, 153}));
    // The reach is the largest offset on a level, not the sum of 10 and 10.
    EXPECT_EQ(nGetOffsetReach(tree, kRootNode), 10);

    const RingLayout drilled(tree, {.centre = Id(tree, L"A")}, kPlan);
    EXPECT_EQ(Radii(drilled[Id(tree, L"A\t1")]), (Pair{45, 150})) << "the centre's own offset no longer counts";
}

// The right half moves whole, 20 pixels along its middle. Its edges on the horizontal go from 245
// and 350 to 265 and 370, with a pixel tested on either side of each.
TEST(RingLayout, APushedOutSliceIsHitWhereItIsDrawn) {
    const CRingTree tree = TreeOf({{L"right", 1, 20}, {L"left", 1}});
    RingPlan plan = kPlan;
    plan.type = ChartType::Donut;
    const RingLayout rings(tree, {}, plan);
    for (const auto& [x, hit] : {std::pair{263, false}, {267, true}, {368, true}, {372, false}}) {
        EXPECT_EQ(rings.pNodeAt({x, 150}) == Id(tree, L"right"), hit) << x;
    }
}

// Radii run evenly between the layouts before and after the drill, and Out is In backwards. Going
// into a, b moves from 80 to 45 and from 115 to 97.5, so halfway it lies at 62.5 and 106.25. With
// one ring shown, b starts with no depth at the rim, 150.
TEST(RingLayout, ADrillDownSqueezesTheInnerRings) {
    const CRingTree tree = TreeOf({{L"a\tb\tc", 1}});
    using enum RingFocus::Zoom;
    const struct {
        RingFocus::Zoom zoom;
        const wchar_t* node;
        double progress;
        int32_t ringsShown;
        Pair second;  // the radii of the second level
    } cases[] = {
        {In, L"a", 0, 0, {80, 115}},         {In, L"a", 0.5, 0, {62.5, 106.25}},   {In, L"a", 1, 0, {45, 97.5}},
        {Out, L"a", 0, 0, {45, 97.5}},       {Out, L"a", 1, 0, {80, 115}},         {In, L"a", 0.5, 1, {97.5, 150}},
        {Out, L"a", 0.75, 1, {123.75, 150}}, {In, L"a\tb\tc", 0.5, 0, {62.5, 80}},
    };
    for (const auto& [zoom, node, progress, ringsShown, second] : cases) {
        RingPlan plan = kPlan;
        plan.ringsShown = ringsShown;
        const RingLayout rings(tree, {kRootNode, zoom, Id(tree, node), progress}, plan);
        EXPECT_EQ(Radii(rings[Id(tree, L"a\tb")]), second) << node << " at " << progress << " of " << ringsShown;
        // A drill onto c leaves no level below the centre to share the depth, and the radius must
        // still be a finite number.
        EXPECT_TRUE(std::isfinite(rings[Id(tree, L"a\tb\tc")].outer));
    }
}

}  // namespace
}  // namespace qelmar
