#include "model/series/category_sort.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

#include "model/series/rearrangement.h"

namespace qelmar {
namespace {

using History = std::shared_ptr<const CRearrangement>;

bool IsInOrder(const CCategoryList& categories, const CNumberRange& numbers) {
    for (int32_t number = numbers.lowest; number < numbers.highest; ++number) {
        if (categories.nCompareCategories(number + 1, number) < 0) return false;
    }
    return true;
}

History FindOrder(const CCategoryList& categories, const CNumberRange& numbers) {
    std::vector<int32_t> from(numbers.highest - numbers.lowest + 1);
    std::iota(from.begin(), from.end(), 0);
    std::ranges::stable_sort(from, [&](int32_t a, int32_t b) {
        return categories.nCompareCategories(numbers.lowest + a, numbers.lowest + b) < 0;
    });
    return std::make_shared<CRearrangement>(numbers.lowest, std::move(from));
}

void Rearrange(CDataSequence& sequence, const CRearrangement& order) {
    if (!sequence.Numbers().bIsEmpty()) order.Apply([&](int32_t a, int32_t b) { sequence.Swap(a, b); });
}

void MakeRoomFor(CDataSequence& sequence, const CRearrangement& order) {
    if (!sequence.Numbers().bIsEmpty() && !order.Numbers().bIsEmpty()) sequence.MakeRoom(order.Numbers());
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
    if (IsInOrder(categories, numbers)) return;
    const History order = FindOrder(categories, numbers);

    // Most sequences share their history, and go on sharing it.
    std::map<History, History> extended = {{nullptr, order}};
    for (const auto& sequence : sequences) {
        MakeRoomFor(*sequence, *order);
        History& history = extended[sequence->sortedBy];
        if (!history) history = std::make_shared<CRearrangement>(sequence->sortedBy->Then(*order));
    }
    for (const auto& sequence : sequences) {
        Rearrange(*sequence, *order);
        if (!sequence->Numbers().bIsEmpty()) sequence->sortedBy = extended.at(sequence->sortedBy);
    }
}

void UndoCategorySort(const CCategoryList& categories, std::span<const HostRef<CDataSequence>> sequences) {
    AdoptCategoryOrder(categories, sequences);
    std::map<History, CRearrangement> inverses;
    for (const auto& sequence : sequences) {
        const History& history = sequence->sortedBy;
        if (!history) continue;
        MakeRoomFor(*sequence, *history);
        if (!inverses.contains(history)) inverses.emplace(history, history->Inverse());
    }
    for (const auto& sequence : sequences) {
        if (const History history = std::move(sequence->sortedBy)) Rearrange(*sequence, inverses.at(history));
    }
}

void FollowCategoryOrder(CDataSequence& clone, const CCategoryList& source, const CCategoryList& target) {
    if (clone.Numbers().bIsEmpty()) return;
    const History& sorted = clone.sortedBy ? clone.sortedBy : source.sortedBy;
    const History& wanted = target.sortedBy;
    if (sorted != wanted) {
        std::optional<CRearrangement> undo;
        if (sorted) {
            MakeRoomFor(clone, *sorted);
            undo = sorted->Inverse();
        }
        if (wanted) MakeRoomFor(clone, *wanted);
        if (undo) Rearrange(clone, *undo);
        if (wanted) Rearrange(clone, *wanted);
    }
    clone.sortedBy = wanted;
}

}  // namespace qelmar
