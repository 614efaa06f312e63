#pragma once

#include "qelmar/source_desc.h"

namespace qelmar {

// The start of a descriptor for a source of this chart: the caller adds the texts, or the formula.
CDataSourceDesc DescribeSource(CGraph& graph, SourceKind kind);

}  // namespace qelmar
