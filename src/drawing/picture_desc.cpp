/*
 * Gives a picture descriptor the table of operations through which its fields are read and set.
 * The constructor points `table` at one static table that all descriptors share, and each entry
 * works on the descriptor it is handed. Plain fields are served by small lambdas made from member
 * pointers, while the mode, colour key, size and frame go through methods that hold them to their
 * rules.
 */
#include "drawing/picture_desc.h"

#include <algorithm>
#include <utility>

#include "drawing/colours.h"
#include "qelmar/table.h"

namespace qelmar {
namespace {

constexpr uint32_t kModeCount = 7;
constexpr int32_t kMaxSide = 65'535;

// The member is a template argument and not a capture, so these lambdas carry no state of their
// own and one table can serve every descriptor.
template <auto Field>
constexpr auto Get = [](auto& self) { return self.*Field; };
template <auto Field>
constexpr auto GetInto = [](auto& self, auto* out) { *out = self.*Field; };
template <auto Field, size_t Index>
constexpr auto GetAt = [](auto& self) { return (self.*Field)[Index]; };
template <auto Field, size_t Index>
constexpr auto SetAt = [](auto& self, uint32_t value) { (self.*Field)[Index] = value; };

}  // namespace

CPictureDesc::CPictureDesc(PictureKind kind, PictureMode mode) : kind_(kind), mode_(mode) { table = Slots(); }

// Counting and the two queries are left to the table's default, which does nothing and answers 0.
const Slot* CPictureDesc::Slots() {
    using Self = CPictureDesc;
    namespace op = picture_desc;
    // Built once, on the first call. The language makes that initialization safe when several
    // threads construct their first descriptor together.
    static const auto kTable =
        Table<Self, op::kOperationCount>()
            .Add(op::pGetThis, [](Self& self) { return &self; })
            .Add(op::vSetKind, Method<&Self::vSetKind>)
            .Add(op::nGetKind, Get<&Self::kind_>)
            .Add(op::vSetMode, Method<&Self::vSetMode>)
            .Add(op::nGetMode, Get<&Self::mode_>)
            .Add(op::vSetSize, Method<&Self::vSetSize>)
            .Add(op::nGetWidth, Get<&Self::width_>)
            .Add(op::nGetHeight, Get<&Self::height_>)
            .Add(op::nSetFrame, Method<&Self::nSetFrame>)
            .Add(op::nGetFrame, Get<&Self::frame_>)
            .Add(op::vSetPosition, [](Self& self, const Point* position) { self.position_ = *position; })
            .Add(op::GetPosition, GetInto<&Self::position_>)
            .Add(op::bIsConvertedKind, Method<&Self::bIsConvertedKind>)
            .Add(op::vSetColourKey, Method<&Self::vSetColourKey>)
            .Add(op::GetColourKey, GetInto<&Self::colourKey_>)
            .Add(op::bSetScale, Method<&Self::bSetScale>)
            .Add(op::GetScale, Method<&Self::GetScale>)
            .Add(op::vSetPair,
                 [](Self& self, uint32_t first, uint32_t second) {
                     self.pair_ = {first, second};
                 })
            .Add(op::nGetPairFirst, GetAt<&Self::pair_, 0>)
            .Add(op::nGetPairSecond, GetAt<&Self::pair_, 1>)
            .Add(op::nGetValueA, GetAt<&Self::values_, 0>)
            .Add(op::vSetValueA, SetAt<&Self::values_, 0>)
            .Add(op::nGetValueB, GetAt<&Self::values_, 1>)
            .Add(op::vSetValueB, SetAt<&Self::values_, 1>)
            .Add(op::nGetValueC, GetAt<&Self::values_, 2>)
            .Add(op::vSetValueC, SetAt<&Self::values_, 2>)
            .Add(op::nGetValueD, GetAt<&Self::values_, 3>)
            .Add(op::vSetValueD, SetAt<&Self::values_, 3>)
            .Add(op::nGetValueE, GetAt<&Self::values_, 4>)
            .Add(op::vSetValueE, SetAt<&Self::values_, 4>)
            .Add(op::nGetOption0, GetAt<&Self::options_, 0>)
            .Add(op::vSetOption0, SetAt<&Self::options_, 0>)
            .Add(op::nGetOption1, GetAt<&Self::options_, 1>)
            .Add(op::vSetOption1, SetAt<&Self::options_, 1>)
            .Add(op::nGetOption2, GetAt<&Self::options_, 2>)
            .Add(op::vSetOption2, SetAt<&Self::options_, 2>)
            .Add(op::nGetOption3, GetAt<&Self::options_, 3>)
            .Add(op::vSetOption3, SetAt<&Self::options_, 3>);
    return kTable.Slots();
}

void CPictureDesc::vSetMode(PictureMode mode) {
    // As an unsigned number a negative mode becomes a huge one, so this single comparison rejects
    // both ends and lets 0 to 6 through.
    if (static_cast<uint32_t>(mode) < kModeCount) mode_ = mode;
}

void CPictureDesc::vSetColourKey(Colour key) {
    if (!IsInvisible(key) && key != kColourNotSet) colourKey_ = key;
}

// Each side is held to 1 to 65,535, so 0 becomes 1 and 70,000 becomes 65,535. A new size also goes
// back to the first frame.
void CPictureDesc::vSetSize(int32_t width, int32_t height) {
    width_ = std::clamp(width, 1, kMaxSide);
    height_ = std::clamp(height, 1, kMaxSide);
    frame_ = 0;
}

// Callers count frames from 1 here, while the field counts from 0. With 2 stored, a call with 5
// stores 4 and answers 3, the previous frame in the caller's count. Zero and negative numbers
// choose the first frame; there is no upper limit. The table's nGetFrame answers the field itself,
// counted from 0.
int32_t CPictureDesc::nSetFrame(int32_t number) { return std::exchange(frame_, std::max(number, 1) - 1) + 1; }

Bool CPictureDesc::bIsConvertedKind() const {
    // The low 16 bits name the kind and the bits above them carry a value. The value is cut off
    // for the comparison with Unconverted, but Plain is compared with the whole number.
    const auto withoutValue = static_cast<PictureKind>(static_cast<uint16_t>(kind_));
    return kind_ != PictureKind::Plain && withoutValue != PictureKind::Unconverted;
}

// Answers whether the picture is scaled at all: (1, 1) gives false, (1, 2) gives true. The factors
// are stored either way.
Bool CPictureDesc::bSetScale(double x, double y) {
    scaleX_ = x;
    scaleY_ = y;
    return x != 1 || y != 1;
}

void CPictureDesc::GetScale(double* x, double* y) const {
    *x = scaleX_;
    *y = scaleY_;
}

}  // namespace qelmar
