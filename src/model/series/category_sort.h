// Puts the categories of a time axis in order, and the values of every series with them.
#pragma once

#include <span>

#include "model/series/category_list.h"

namespace qelmar {

// Stable; moves nothing when the categories are in order. `sequences` holds the category list too, and nothing twice.
// Either all of them are rearranged or, when memory is short, none.
void SortCategories(const CCategoryList& categories, const CNumberRange& numbers,
                    std::span<const HostRef<CDataSequence>> sequences);

// Back to the order of delivery, so that what is fetched again lines up with what is not.
void UndoCategorySort(const CCategoryList& categories, std::span<const HostRef<CDataSequence>> sequences);

// A series cloned from the list of `source`, in the order that it has there, put in the order of `target`. Both lists
// are taken to have been delivered alike.
void FollowCategoryOrder(CDataSequence& clone, const CCategoryList& source, const CCategoryList& target);

}  // namespace qelmar
