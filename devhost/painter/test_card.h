// A picture of everything that the painter can do, to be judged by eye.
#pragma once

#include <string>

#include "qelmar/painter.h"

namespace qelmar::devhost {

inline constexpr Size kTestCardSize = {1000, 680};

void DrawTestCard(IPainter* painter);

// Writes test-card.png, drawn on a bitmap, and test-card-emf.png, played back from a metafile.
bool WriteTestCards(const std::wstring& folder);

}  // namespace qelmar::devhost
