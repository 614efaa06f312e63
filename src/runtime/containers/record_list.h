#pragma once

#include <cstddef>
#include <iterator>
#include <list>

namespace qelmar {

// A list with a cursor, which is on a record whenever there is one.
template <class Record>
class CXRecordList {
public:
    enum class Side { Before, After };

    CXRecordList() = default;
    CXRecordList(const CXRecordList&) = delete;
    CXRecordList& operator=(const CXRecordList&) = delete;

    size_t nGetCount() const { return records_.size(); }

    // Next to the cursor, which moves onto the new record.
    void vInsert(Record record, Side side) {
        const bool after = side == Side::After && !records_.empty();
        cursor_ = records_.insert(after ? std::next(cursor_) : cursor_, std::move(record));
    }

    Record* pGetCurrent() { return records_.empty() ? nullptr : &*cursor_; }

    Record* pFirst() {
        cursor_ = records_.begin();
        return pGetCurrent();
    }

    // Null at the end, where the cursor stays.
    Record* pNext() { return records_.empty() || std::next(cursor_) == records_.end() ? nullptr : &*++cursor_; }

    void vRemoveAll() {
        records_.clear();
        cursor_ = records_.end();
    }

private:
    std::list<Record> records_;
    typename std::list<Record>::iterator cursor_ = records_.end();
};

}  // namespace qelmar
