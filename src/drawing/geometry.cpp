/*
 * Holds the angle and rectangle tests that are not inline in the header; the box tests both rest
 * on SpansTouch, where shared edges count as contact.
 */
#include "drawing/geometry.h"

namespace qelmar {
namespace {

// The 64-bit starts make the sums 64-bit too, so a start near the int32_t limit does not overflow.
bool SpansTouch(int64_t start, int32_t length, int64_t otherStart, int32_t otherLength) {
    return otherStart <= start + length && start <= otherStart + otherLength;
}

}  // namespace

double dNormaliseAngle(double radians) {
    const double rest = std::fmod(radians, kFullTurn);
    // A tiny negative rest and a full turn add up to the full turn itself.
    return rest < 0 ? std::fmod(rest + kFullTurn, kFullTurn) : rest;
}

bool bIsAngleBetween(double angle, double from, double to) {
    // The floors differ when a whole turn of the angle falls between the ends. From 0 to pi/2,
    // pi/4 gives -1 and 0, so it lies between; pi gives -1 twice, so it does not.
    return std::floor((from - angle) / kFullTurn) != std::floor((to - angle) / kFullTurn);
}

Rect Union(const Rect& a, const Rect& b) {
    if (b.IsEmpty()) return a;
    if (a.IsEmpty()) return b;
    return UnionOfEdges(a, b);
}

bool bRectsOverlap(const CRectXYWH& a, const CRectXYWH& b) {
    return SpansTouch(a.x, a.width, b.x, b.width) && SpansTouch(a.y, a.height, b.y, b.height);
}

bool bRectContainsPoint(const CRectXYWH& box, Point point) { return bRectsOverlap(box, {point.x, point.y, 0, 0}); }

}  // namespace qelmar
