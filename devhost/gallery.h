#pragma once

#include <span>
#include <string>

namespace qelmar::devhost {

// Runs the scripts of examples/ whose names begin with one of `prefixes`, or all, each in a host of its own, and
// writes their pictures, the painter's test card and an index to out/gallery/. A script's picture is the one that it
// saves with ":save CHART", or else that of the chart it created last; its caption is its first line, a comment.
//
// False when a script reported an error, gave no picture, or left something with the engine.
bool DrawGallery(std::span<const std::wstring> prefixes);

}  // namespace qelmar::devhost
