// The labels of a multi-level pie: which lines each node has, where they stand, and which are left out.
#pragma once

#include "charts2d/pie/rings/ring_layout.h"

namespace qelmar {

class CGraph;

// The node's percentage of its parent or else of `whole`, as the label mode has it.
double PercentOfNode(const CGraph& graph, const CRingTree& tree, NodeId id, NodeId whole);

// The room to keep around the rings when the labels stand outside them, else 0.
double dGetOutsideLabelMargin(const CGraph& graph, const CRingTree& tree, NodeId centre, ChartType type);

// The labels, then the category pictures, which go by where the labels stand.
void DrawLabelsAndPictures(CGraph& graph, const CRingTree& tree, const RingLayout& rings);

}  // namespace qelmar
