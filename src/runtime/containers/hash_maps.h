// The keyed containers. Refused memory throws std::bad_alloc and leaves their contents as they were.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <unordered_map>

#include "runtime/text/xstring.h"

namespace qelmar {

// Entries in the order in which they were inserted. A key may be inserted again: its latest entry is the one found.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class CXHashTable {
public:
    struct Entry {
        const Key key;
        Value value;
    };

    size_t nGetCount() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    void vInsert(const Key& key, Value value) {
        entries_.push_back({key, std::move(value)});
        try {
            latest_.insert_or_assign(key, entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
    }

    // Null when the key is absent. The entry stays in place until vRemoveAll.
    Entry* pFind(const Key& key) {
        const auto found = latest_.find(key);
        return found == latest_.end() ? nullptr : &entries_[found->second];
    }

    void vRemoveAll() {
        latest_.clear();
        entries_.clear();
    }

private:
    std::deque<Entry> entries_;
    std::unordered_map<Key, size_t, Hash, Equal> latest_;
};

template <class Value>
using CXHashMap = CXHashTable<uint32_t, Value>;

// Texts by id, in order of id.
class CIdStringMap {
public:
    size_t nGetCount() const { return texts_.size(); }
    auto begin() const { return texts_.begin(); }
    auto end() const { return texts_.end(); }

    CXString& pGetOrAdd(uint32_t id) { return texts_[id]; }

    const CXString* pLookup(uint32_t id) const {
        const auto found = texts_.find(id);
        return found == texts_.end() ? nullptr : &found->second;
    }

    void vRemoveAll() { texts_.clear(); }

private:
    std::map<uint32_t, CXString> texts_;
};

}  // namespace qelmar
