/*
 * Remembers chosen camera parts as bits and copies just those from one view to another.
 * ChooseChanges adds bits by comparing two views, and CarryOver reads them. Both walk one table
 * that ties each bit to its field.
 */
#include "model/chosen_view.h"

#include <tuple>

namespace qelmar {
namespace {

template <auto kMember>
struct ViewPart {
    ChosenView::Part part;

    bool Differs(const CViewRecord& a, const CViewRecord& b) const { return a.*kMember != b.*kMember; }
    void Copy(const CViewRecord& from, CViewRecord& to) const { to.*kMember = from.*kMember; }
};

// A field that is missing here is neither compared nor carried over, even when its bit is set.
constexpr std::tuple kParts = {
    ViewPart<&CViewRecord::rotation>{ChosenView::kRotation}, ViewPart<&CViewRecord::elevation>{ChosenView::kElevation},
    ViewPart<&CViewRecord::distance>{ChosenView::kDistance}, ViewPart<&CViewRecord::lightX>{ChosenView::kLightX},
    ViewPart<&CViewRecord::lightY>{ChosenView::kLightY},
};

}  // namespace

void ChosenView::ChooseChanges(const CViewRecord& before, const CViewRecord& after, uint8_t parts) {
    std::apply(
        [&](const auto&... each) {
            ((parts & each.part && each.Differs(before, after) ? Choose(each.part) : void()), ...);
        },
        kParts);
}

void ChosenView::CarryOver(const CViewRecord& from, CViewRecord& to) const {
    // With rotation and lightX chosen, `parts_` is 1 | 8 = 9, and the other three fields of `to`
    // stay.
    std::apply([&](const auto&... each) { ((parts_ & each.part ? each.Copy(from, to) : void()), ...); }, kParts);
}

}  // namespace qelmar
