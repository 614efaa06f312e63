#pragma once

#include "model/sources/data_source.h"
#include "qelmar/data_sources.h"

namespace qelmar {

// A source that reads something the program has named. The program is asked first, at set-up and at every fetch.
class CProgramSource : public CDataSource {
public:
    bool bSetUp(CDataSequence& owner, const CDataSourceDesc& desc, Status& status) final;
    bool bFetch(const CFetch& fetch) final;

protected:
    using CDataSource::CDataSource;

    // `program` is null at design time.
    virtual bool bCheck(ICallInterface* program, const CDataSourceDesc& desc, Status& status) = 0;
    virtual bool bDeliver(ICallInterface* program, const CFetch& fetch) = 0;
};

}  // namespace qelmar
