#include "model/series/data_sequence.h"

#include "model/series/host_faces.h"
#include "model/sources/data_source.h"
#include "qelmar/barrier.h"

namespace qelmar {
namespace {

std::shared_ptr<CDataSource> MakeSourceOrSayWhy(SourceKind kind, Status& status) {
    if (kind > SourceKind::Computed) {
        status = Status::OutOfRange;
        return nullptr;
    }
    auto source = Guarded([&] { return MakeDataSource(kind); });
    if (!source) status = Status::DataUnavailable;
    return source;
}

}  // namespace

CDataSequence::CDataSequence() : source_(MakeDataSource(SourceKind::ValueList)) {
    IDataHandle::table = DataHandleSlots();
    IDataObject::table = DataObjectSlots();
    IDataType::table = DataTypeSlots();
}

CDataSequence::~CDataSequence() = default;

CDataSequence* CDataSequence::FromHandle(IDataHandle* handle) {
    return handle ? static_cast<CDataSequence*>(data_handle::pGetObject(handle)) : nullptr;
}

bool CDataSequence::nSetDataSource(const CDataSourceDesc& desc, Status& status, Refused refused) {
    auto source = MakeSourceOrSayWhy(desc.kind, status);
    if (!source) return false;
    source->refresh = source_->refresh;
    return bBind(std::move(source), desc, status, refused);
}

bool CDataSequence::bStartOnSource(const CDataSourceDesc& desc, Status& status) {
    auto source = MakeSourceOrSayWhy(desc.kind, status);
    if (!source) return false;
    bBind(std::move(source), desc, status);
    return true;
}

bool CDataSequence::bBind(std::shared_ptr<CDataSource> source, const CDataSourceDesc& desc, Status& status,
                          Refused refused) {
    const auto setUp = [&] {
        return Guarded([&] { return source->bSetUp(*this, desc, status); },
                       [&] { return Refuse(status, Status::DataUnavailable); });
    };
    // A provider of items is given its owner when it is set up, so the old one lets go of the owner first. Every
    // other kind only checks with the host, so it can be checked before anything changes.
    const bool checkFirst = refused == Refused::ChangesNothing && desc.kind != SourceKind::ItemProvider;
    if (checkFirst && !setUp()) return false;
    // The descriptor's texts may be the old source's own, so that one lives until the new one is set up.
    const auto old = std::exchange(source_, source);
    old->Unbind();
    announcedKind = desc.kind;
    Reset();
    source->pending = checkFirst || setUp();
    return source->pending;
}

bool CDataSequence::bFetch(CGraph& graph, int32_t series) {
    const auto source = source_;
    if (!source->pending) return true;
    const auto alive = Share(this);
    return Guarded([&] { return source->bFetch({*this, graph, series}); });
}

void CDataSequence::Reset(ResetMode mode) {
    ClearItems(mode);
    numbers_ = {};
    sortedBy = nullptr;
}

void CDataSequence::CloneStateOf(const CDataSequence& other) {
    source_ = other.source_->Clone(*this);
    announcedKind = other.announcedKind;
    numbers_ = other.numbers_;
    cloneMark_ = other.cloneMark_;
    sortedBy = other.sortedBy;
}

void CDataSequence::UnbindSource() { source_->Unbind(); }

}  // namespace qelmar
