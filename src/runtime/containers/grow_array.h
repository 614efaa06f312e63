#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace qelmar {

// An array that grows on demand and answers for any index. New elements are value-initialised.
template <class Element>
class CXGrowArray {
public:
    size_t nGetCount() const { return elements_.size(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    // Past the end: the first element, or a default one when there is none.
    const Element& pAt(size_t index) const {
        static const Element kDefault{};
        if (index < elements_.size()) return elements_[index];
        return elements_.empty() ? kDefault : elements_.front();
    }

    Element& pAtGrow(size_t index) {
        if (index >= elements_.size()) SetCount(std::min(index, elements_.max_size()) + 1);
        return elements_[index];
    }

    // Answers the element's index.
    size_t nAppend(Element element) {
        elements_.push_back(std::move(element));
        return elements_.size() - 1;
    }

    void SetCount(size_t count) { elements_.resize(count); }
    void vReserve(size_t count) { elements_.reserve(count); }
    void vRemoveAll() { elements_ = std::vector<Element>(); }

    void vRemoveAt(size_t index) {
        if (index < elements_.size()) elements_.erase(elements_.begin() + index);
    }

    // For colour stops. Those whose position is not a number go last.
    void vSortByPosition() {
        const auto unplaced =
            std::ranges::stable_partition(elements_, [](const Element& stop) { return !std::isnan(stop.position); });
        std::ranges::stable_sort(elements_.begin(), unplaced.begin(), {}, &Element::position);
    }

private:
    std::vector<Element> elements_;
};

}  // namespace qelmar
