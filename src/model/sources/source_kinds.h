// One maker for each kind of source; each class is private to its file.
#pragma once

#include "model/sources/data_source.h"

namespace qelmar {

std::shared_ptr<CDataSource> MakeValueListSource();
std::shared_ptr<CDataSource> MakeNamedValueSource();
std::shared_ptr<CDataSource> MakeDataFileSource();
std::shared_ptr<CDataSource> MakeHostArraySource();
std::shared_ptr<CDataSource> MakeControlSource(SourceKind kind);
std::shared_ptr<CDataSource> MakeItemProviderSource();
std::shared_ptr<CDataSource> MakeComputedSource();

}  // namespace qelmar
