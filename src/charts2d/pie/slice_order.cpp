/*
 * Turns the slices of a pie into a list of pieces to paint one after another. It finds the slices
 * at the front and at the back, then walks both sides from the one to the other. When a single
 * slice holds both places, it may be split, so that its parts go before and after the others. The
 * pieces point into the pie's own slices, so the pie must outlive the list.
 */
#include "charts2d/pie/slice_order.h"

namespace qelmar {
namespace {

constexpr ClockAngle kTop{0};
constexpr ClockAngle kBack{ToRadians(45)};
constexpr ClockAngle kBottom{kPi};
constexpr ClockAngle kFront{ToRadians(225)};
constexpr double kSeamOverlap = ToRadians(1);

class OrderBuilder {
public:
    explicit OrderBuilder(const PieGeometry& pie) : slices_(pie.slices), whole_(pie.ShownArc()) {}

    PieArc ArcOf(size_t index) const { return slices_[index].ArcIn(whole_); }

    size_t Holding(ClockAngle angle, size_t otherwise) const {
        for (size_t i = 0; i < slices_.size(); ++i) {
            if (ArcOf(i).Holds(angle)) return i;
        }
        return otherwise;
    }

    void Add(size_t index) { Add(index, SlicePart::Whole, ArcOf(index)); }
    void Add(size_t index, SlicePart part, const PieArc& arc) { pieces.push_back({&slices_[index], part, arc}); }

    // These two add the slices between `from` and `to`; all the others when those are the same.
    void AddClockwise(size_t from, size_t to) { AddBetween(from, to, 1); }
    void AddAnticlockwise(size_t from, size_t to) { AddBetween(from, to, slices_.size() - 1); }

    std::vector<SlicePiece> pieces;

private:
    void AddBetween(size_t from, size_t to, size_t step) {
        // Among five slices a step of 4 goes back by one: from 1 it reaches 0, then 4. Adding
        // keeps the unsigned index from passing below zero.
        for (size_t i = (from + step) % slices_.size(); i != to; i = (i + step) % slices_.size()) Add(i);
    }

    const std::vector<PieSlice>& slices_;
    PieArc whole_;
};

void AddAroundLargeSlice(OrderBuilder& order, size_t large, bool hasRelief) {
    const PieArc arc = order.ArcOf(large);
    if (arc.First(kBack).radians < arc.First(kFront).radians) {
        // A slice from 10 to 300 degrees is cut at 180: the tail runs from 179 to 300, and the
        // head, drawn last, from 10 to 181 with relief or to 180 without.
        const ClockAngle cut = arc.First(kBottom);
        order.Add(large, SlicePart::Tail, {cut - kSeamOverlap, arc.to});
        order.AddClockwise(large, large);
        order.Add(large, SlicePart::Head, {arc.from, hasRelief ? cut + kSeamOverlap : cut});
    } else if (hasRelief) {
        const ClockAngle cut = arc.First(kTop);
        order.Add(large, SlicePart::FrontRelief, {arc.from, cut + kSeamOverlap});
        order.AddAnticlockwise(large, large);
        order.Add(large, SlicePart::Rest, {cut - kSeamOverlap, arc.to});
    } else {
        order.AddAnticlockwise(large, large);
        order.Add(large);
    }
}

}  // namespace

std::vector<SlicePiece> DrawingOrder(const PieGeometry& pie) {
    OrderBuilder order(pie);
    const size_t count = pie.slices.size();
    const size_t front = order.Holding(kFront, 0);
    // With no slices `count - 1` wraps round, but the first branch below then adds nothing and
    // leaves it unused.
    const size_t back = order.Holding(kBack, count - 1);
    if (pie.unfolded < 1 || count <= 1) {
        for (size_t i = 0; i < count; ++i) order.Add(i);
    } else if (front != back) {
        order.Add(front);
        order.AddClockwise(front, back);
        order.AddAnticlockwise(front, back);
        order.Add(back);
    } else if (pie.half) {
        order.Add(back);
        order.AddAnticlockwise(back, back);
    } else {
        AddAroundLargeSlice(order, back, pie.reliefDepth != 0);
    }
    return std::move(order.pieces);
}

}  // namespace qelmar
