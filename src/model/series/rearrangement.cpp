/*
 * Builds, looks up, inverts and composes reorderings held as a list of stretches. Both
 * constructors with arguments end in Settle, which leaves the list sorted by `from`, merged and
 * free of stretches that stay; the binary searches in nDestination and Then depend on that order.
 * Inverse and Then pass raw stretches to the constructor, so their results are settled too.
 */
#include "model/series/rearrangement.h"

#include <algorithm>

namespace qelmar {

CRearrangement::CRearrangement(int32_t first, const std::vector<int32_t>& from) {
    stretches_.reserve(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        // With first 1 and from {2, 0, 1} this gives 3 to 1, 1 to 2 and 2 to 3; Settle then joins
        // the last two into one stretch of length 2.
        stretches_.push_back({first + from[i], first + static_cast<int32_t>(i), 1});
    }
    Settle();
}

CRearrangement::CRearrangement(std::vector<Stretch> stretches) : stretches_(std::move(stretches)) { Settle(); }

void CRearrangement::Settle() {
    std::erase_if(stretches_, [](const Stretch& s) { return s.length <= 0 || s.from == s.to; });
    std::ranges::sort(stretches_, {}, &Stretch::from);
    std::vector<Stretch> merged;
    merged.reserve(stretches_.size());
    for (const Stretch& s : stretches_) {
        if (!merged.empty()) {
            Stretch& last = merged.back();
            if (int64_t{last.from} + last.length == s.from && int64_t{last.to} + last.length == s.to) {
                last.length += s.length;
                continue;
            }
        }
        merged.push_back(s);
    }
    stretches_ = std::move(merged);
    numbers_ = {};
    if (!stretches_.empty()) {
        // The ends of the `from` side are enough: the stretches map their numbers onto themselves,
        // so the `to` side covers the same ones.
        numbers_.Widen(stretches_.front().from);
        numbers_.Widen(stretches_.back().from + stretches_.back().length - 1);
    }
}

int32_t CRearrangement::nDestination(int32_t number) const {
    const auto after = std::ranges::upper_bound(stretches_, number, {}, &Stretch::from);
    if (after == stretches_.begin()) return number;
    // Only the last stretch that begins at or before `number` can hold it, as they do not overlap;
    // past its end the number stays.
    const Stretch& s = *std::prev(after);
    return number - s.from < s.length ? s.to + (number - s.from) : number;
}

CRearrangement CRearrangement::Inverse() const {
    std::vector<Stretch> inverse;
    inverse.reserve(stretches_.size());
    for (const Stretch& s : stretches_) inverse.push_back({s.to, s.from, s.length});
    return CRearrangement(std::move(inverse));
}

CRearrangement CRearrangement::Then(const CRearrangement& next) const {
    CNumberRange both = numbers_;
    both.Widen(next.numbers_);
    if (both.bIsEmpty()) return *this;

    // This one's stretches, with the numbers between them as stretches that stay, cover both ranges; the image of each
    // is cut where the next one's stretches begin and end.
    std::vector<Stretch> whole;
    int64_t at = both.lowest;
    const auto stay = [&](int64_t end) {
        if (end > at)
            whole.push_back({static_cast<int32_t>(at), static_cast<int32_t>(at), static_cast<int32_t>(end - at)});
    };
    for (const Stretch& s : stretches_) {
        stay(s.from);
        whole.push_back(s);
        at = int64_t{s.from} + s.length;
    }
    stay(int64_t{both.highest} + 1);

    std::vector<Stretch> composed;
    for (const Stretch& s : whole) {
        int64_t from = s.from, image = s.to;
        const int64_t end = int64_t{s.to} + s.length;
        while (image < end) {
            // The part of the next one that holds `image`: one of its stretches, or the numbers that it leaves.
            auto after =
                std::ranges::upper_bound(next.stretches_, image, {}, [](const Stretch& n) { return int64_t{n.from}; });
            // Unless a stretch of `next` holds `image`, the piece stays where it is and runs to
            // the end of this image or to where the following stretch of `next` begins. If this
            // order sends 1 and 2 to 2 and 3, and `next` swaps 1 and 2, the image 2 to 3 is cut in
            // two: 1 goes to 1, and 2 goes to 3.
            int64_t pieceEnd = end, shift = 0;
            bool moves = false;
            if (after != next.stretches_.begin()) {
                const Stretch& n = *std::prev(after);
                if (image < int64_t{n.from} + n.length) {
                    moves = true;
                    pieceEnd = std::min(end, int64_t{n.from} + n.length);
                    shift = int64_t{n.to} - n.from;
                }
            }
            if (!moves && after != next.stretches_.end()) pieceEnd = std::min<int64_t>(pieceEnd, after->from);
            const auto length = pieceEnd - image;
            composed.push_back(
                {static_cast<int32_t>(from), static_cast<int32_t>(image + shift), static_cast<int32_t>(length)});
            from += length;
            image = pieceEnd;
        }
    }
    return CRearrangement(std::move(composed));
}

}  // namespace qelmar
