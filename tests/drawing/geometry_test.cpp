/*
 * Checks angles, rectangles and rotation at their awkward values: rounding, shared edges and the
 * ends of the integer range.
 */
#include "drawing/geometry.h"

#include <gtest/gtest.h>

#include "drawing/matrix3.h"

namespace qelmar {
namespace {

TEST(Angles, AreTakenModuloAFullTurn) {
    EXPECT_DOUBLE_EQ(dNormaliseAngle(-kPi / 2), 3 * kPi / 2);
    EXPECT_EQ(dNormaliseAngle(kFullTurn), 0);
    // Adding a full turn to so small a negative angle rounds to exactly a full turn, which must
    // not be returned.
    EXPECT_LT(dNormaliseAngle(-1e-20), kFullTurn);
    EXPECT_TRUE(bIsAngleBetween(kPi, 0, 3 * kPi / 2));
    EXPECT_FALSE(bIsAngleBetween(kPi / 4, kPi / 2, kPi));
    EXPECT_TRUE(bIsAngleBetween(0.1, 3 * kPi / 2, 5 * kPi / 2));
}

TEST(Rectangles, OwnTheirEdgesAndNeverOverflow) {
    // Here the last two numbers are width and height; for Union and Inset below they are the right
    // and bottom edges.
    EXPECT_TRUE(bRectsOverlap({0, 0, 10, 10}, {10, 10, 5, 5}));
    EXPECT_FALSE(bRectsOverlap({0, 0, 10, 10}, {11, 0, 5, 5}));
    EXPECT_FALSE(bRectsOverlap({0, 0, 10, 10}, {0, -6, 5, 5}));
    EXPECT_TRUE(bRectContainsPoint({INT32_MAX - 1, 0, INT32_MAX, 5}, {INT32_MAX, 5}));
    EXPECT_EQ(pRectCentre({0, 0, 5, 5}), (Point{2, 2}));
    EXPECT_EQ(RectAt({INT32_MAX, 0}, {INT32_MAX, 1}), (Rect{kPixelLimit, 0, kPixelLimit, 1}));
    EXPECT_EQ(Union({}, {5, 5, 8, 9}), (Rect{5, 5, 8, 9}));
    EXPECT_EQ(Union({1, 6, 6, 7}, {5, 5, 8, 9}), (Rect{1, 5, 8, 9}));
    // Union skips the empty rectangle, while UnionOfEdges counts its corner at 0, 0.
    EXPECT_EQ(UnionOfEdges({}, {5, 5, 8, 9}), (Rect{0, 0, 8, 9}));
    EXPECT_EQ(Inset({5, 5, 8, 9}, -2, 1), (Rect{3, 6, 10, 8}));
}

TEST(Matrix3, TurnsClockwiseAboutACentre) {
    const PointF turned = pAffineTransformPoint(pMatrix3dRotateAbout(kPi / 2, {10, 20}), {13, 20});
    EXPECT_NEAR(turned.x, 10, 1e-12);
    EXPECT_NEAR(turned.y, 23, 1e-12);
}

}  // namespace
}  // namespace qelmar
