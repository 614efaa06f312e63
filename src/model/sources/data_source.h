#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "model/series/data_sequence.h"
#include "qelmar/source_desc.h"

namespace qelmar {

struct CFetch {
    CDataSequence& owner;
    CGraph& graph;
    int32_t series;  // the owner's number in the chart, or kCategoryList
};

// Delivers the values of one series, or the labels of one category list, before a layout.
class CDataSource {
public:
    static constexpr size_t kTextCount = 3;

    virtual ~CDataSource() = default;

    SourceKind nGetKind() const { return kind_; }
    const std::wstring& Text(size_t index) const { return texts_[index]; }
    virtual Formula nGetCode() const { return Formula::Constant; }
    virtual double dGetValue() const { return 0; }

    // Takes what it needs of the descriptor and, unless at design time, checks it with the host.
    virtual bool bSetUp(CDataSequence& owner, const CDataSourceDesc& desc, Status& status) = 0;
    // Safe also after a set-up that failed. What was delivered before a failure stays in the owner.
    virtual bool bFetch(const CFetch& fetch) = 0;
    // Whether the next layout may replace what the owner holds.
    virtual bool bHasWork() const { return pending; }
    virtual std::shared_ptr<CDataSource> Clone(CDataSequence& newOwner) const = 0;
    // The owner is going, or is being bound to another source.
    virtual void Unbind() {}

    // Clears the pending flag and empties the owner.
    void BeginFetch(CDataSequence& owner);

    Bool refresh = 1;     // fetch again before every layout
    bool pending = true;  // fetch before the next one

protected:
    explicit CDataSource(SourceKind kind) : kind_(kind) {}
    CDataSource(const CDataSource&) = default;

    void KeepTexts(const CDataSourceDesc& desc, size_t count);

    std::array<std::wstring, kTextCount> texts_;

private:
    SourceKind kind_;
};

// The base of the sources whose clone is a plain copy.
template <class Source, class Base = CDataSource>
class CCopiedSource : public Base {
public:
    std::shared_ptr<CDataSource> Clone(CDataSequence&) const override {
        return std::make_shared<Source>(static_cast<const Source&>(*this));
    }

protected:
    explicit CCopiedSource(SourceKind kind) : Base(kind) {}
};

// Null for an unknown kind.
std::shared_ptr<CDataSource> MakeDataSource(SourceKind kind);

inline bool Refuse(Status& status, Status reason) {
    status = reason;
    return false;
}

// The host has flagged the value, or it has no type.
bool IsNull(const CDynamicValue& value);

// Appends the items 1, 2, ... that `getItem` gives, until one has no type or is a boolean.
bool bAddItems(const CFetch& fetch, const std::function<void(int32_t item, CDynamicValue& out)>& getItem);

}  // namespace qelmar
