/*
 * Checks calls made through tables of function slots, and the counted references that rest on
 * them. CSample fills one table for each of its two interfaces; the tests call it through typed
 * operations or a raw slot, and watch a flag that its destructor clears.
 */
#include "qelmar/table.h"

#include <gtest/gtest.h>

#include <new>

#include "qelmar/host_ref.h"

namespace qelmar {
namespace {

// Counting takes slots 0 and 1, so the operations of IFirst start at 2; those of ISecond start at
// 0.
struct IFirst : CountedInterface<0, 1> {};
struct ISecond : Interface {};

constexpr Operation<IFirst, 2, double(int32_t)> dScale;
constexpr Operation<IFirst, 3, void*()> pThrow;
constexpr Operation<IFirst, 4, int32_t()> nThrow;
constexpr Operation<IFirst, 5, int32_t()> nUnfilled;
constexpr Operation<ISecond, 0, Bool()> bIsShared;

class CSample : public IFirst, public ISecond, public Counted<CSample> {
public:
    explicit CSample(bool& alive) : alive_(alive) {
        // Static, because every sample points to the same slots and they have to outlive it. Of
        // the six, slot 5 stays unfilled, and calling it answers 0.
        static const auto first = Table<CSample, 6>()
                                      .AddCounting<IFirst>()
                                      .Add(dScale, Method<&CSample::Scale>)
                                      .Add(pThrow, [](CSample&) -> void* { throw std::bad_alloc(); })
                                      .Add(
                                          nThrow, [](CSample&) -> int32_t { throw std::bad_alloc(); }, Answer<-1>);
        static const auto second =
            Table<CSample, 1>().Add(bIsShared, [](CSample& self) { return self.nGetRefCount() > 1; });
        IFirst::table = first.Slots();
        ISecond::table = second.Slots();
        alive_ = true;
    }
    ~CSample() { alive_ = false; }

    double Scale(int32_t value) const { return value * 1.5; }

private:
    bool& alive_;
};

TEST(Table, CallsBySlotNumberAndStopsExceptions) {
    bool alive = false;
    const auto sample = MakeCounted<CSample>(alive);
    IFirst* first = sample;
    EXPECT_EQ(reinterpret_cast<double (*)(void*, int32_t)>(first->table[2])(first, 3), 4.5);
    EXPECT_EQ(pThrow(first), nullptr);
    EXPECT_EQ(nThrow(first), -1);
    EXPECT_EQ(nUnfilled(first), 0);
}

TEST(HostRef, CountsThroughTheTableAndSurvivesHoldingItselfAgain) {
    bool alive = false;
    auto sample = MakeCounted<CSample>(alive);
    HostRef<IFirst> held = sample;
    EXPECT_EQ(bIsShared(sample), 1);
    sample.Reset();
    // The new reference has to be taken before the old one is dropped: held is the only holder
    // left, and the other order would destroy the object.
    held = Share(held.Get());
    EXPECT_TRUE(alive);
    held.Reset();
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace qelmar
