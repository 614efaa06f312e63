#include "model/series/category_sort.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "model/series/rearrangement.h"

namespace qelmar {
namespace {

using History = std::shared_ptr<const CRearrangement>;

// The numbers of the range that hold a category, in rising order.
std::vector<int32_t> PresentWithin(const CCategoryList& categories, const CNumberRange& numbers) {
    std::vector<int32_t> present;
    categories.ForEachCategory([&](int32_t number) {
        if (numbers.lowest <= number && number <= numbers.highest) present.push_back(number);
    });
    return present;
}

// A stable sort in which a missing category comes before any other. The missing ones therefore only move down, each
// by the number of categories before it, and the others take the end of the range in their order: the order is made
// from the categories alone, whatever the distance between them.
History FindOrder(const CCategoryList& categories, const CNumberRange& numbers) {
    const std::vector<int32_t> present = PresentWithin(categories, numbers);
    std::vector<int32_t> sorted = present;
    std::ranges::stable_sort(sorted, [&](int32_t a, int32_t b) { return categories.nCompareCategories(a, b) < 0; });

    const auto count = static_cast<int32_t>(present.size());
    const int32_t firstPresent = numbers.highest - count + 1;
    if (present.empty() || (present.front() == firstPresent && sorted == present)) return nullptr;

    std::vector<CRearrangement::Stretch> stretches;
    stretches.reserve(2 * present.size() + 1);
    int32_t gapStart = numbers.lowest;
    for (int32_t i = 0; i <= count; ++i) {
        const int32_t gapEnd = i < count ? present[i] : numbers.highest + 1;
        stretches.push_back({gapStart, gapStart - i, gapEnd - gapStart});
        gapStart = gapEnd + 1;
    }
    for (int32_t rank = 0; rank < count; ++rank) stretches.push_back({sorted[rank], firstPresent + rank, 1});
    return std::make_shared<CRearrangement>(std::move(stretches));
}

// Moves all the sequences, or none when memory is short.
void Rearrange(std::span<const HostRef<CDataSequence>> sequences,
               const std::function<const CRearrangement*(const CDataSequence&)>& orderOf) {
    std::vector<std::function<void()>> moves;
    moves.reserve(sequences.size());
    for (const auto& sequence : sequences) {
        const CRearrangement* order = orderOf(*sequence);
        if (order && !order->bIsIdentity() && !sequence->Numbers().bIsEmpty())
            moves.push_back(sequence->PrepareMove(*order));
    }
    for (const auto& move : moves) move();
}

// Whatever was written since the last sort, by the program or by the host, was written in the order of the moment,
// which is that of the categories.
void AdoptCategoryOrder(const CCategoryList& categories, std::span<const HostRef<CDataSequence>> sequences) {
    for (const auto& sequence : sequences) {
        if (!sequence->sortedBy && !sequence->Numbers().bIsEmpty()) sequence->sortedBy = categories.sortedBy;
    }
}

}  // namespace

void SortCategories(const CCategoryList& categories, const CNumberRange& numbers,
                    std::span<const HostRef<CDataSequence>> sequences) {
    AdoptCategoryOrder(categories, sequences);
    if (numbers.bIsEmpty()) return;
    const History order = FindOrder(categories, numbers);
    if (!order) return;

    // Most sequences share their history, and go on sharing it.
    std::map<History, History> extended = {{nullptr, order}};
    for (const auto& sequence : sequences) {
        History& history = extended[sequence->sortedBy];
        if (!history) history = std::make_shared<CRearrangement>(sequence->sortedBy->Then(*order));
    }
    Rearrange(sequences, [&](const CDataSequence&) { return order.get(); });
    for (const auto& sequence : sequences) {
        if (!sequence->Numbers().bIsEmpty()) sequence->sortedBy = extended.at(sequence->sortedBy);
    }
}

void UndoCategorySort(const CCategoryList& categories, std::span<const HostRef<CDataSequence>> sequences) {
    AdoptCategoryOrder(categories, sequences);
    std::map<History, CRearrangement> inverses;
    for (const auto& sequence : sequences) {
        const History& history = sequence->sortedBy;
        if (history && !inverses.contains(history)) inverses.emplace(history, history->Inverse());
    }
    Rearrange(sequences, [&](const CDataSequence& sequence) -> const CRearrangement* {
        return sequence.sortedBy ? &inverses.at(sequence.sortedBy) : nullptr;
    });
    for (const auto& sequence : sequences) sequence->sortedBy = nullptr;
}

void FollowCategoryOrder(CDataSequence& clone, const CCategoryList& source, const CCategoryList& target) {
    if (clone.Numbers().bIsEmpty()) return;
    const History& sorted = clone.sortedBy ? clone.sortedBy : source.sortedBy;
    const History& wanted = target.sortedBy;
    if (sorted != wanted) {
        const CRearrangement none;
        const CRearrangement undo = sorted ? sorted->Inverse() : none;
        const CRearrangement move = undo.Then(wanted ? *wanted : none);
        if (!move.bIsIdentity()) clone.PrepareMove(move)();
    }
    clone.sortedBy = wanted;
}

}  // namespace qelmar
