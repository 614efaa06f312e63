// How a chart control gets its chart: pQueryProxy gives a service proxy, which gives a manager, which makes charts.
//
// An interface that an operation answers carries a reference for the caller.
#pragma once

#include "qelmar/chart.h"
#include "qelmar/component.h"

namespace qelmar {

struct CDataSourceDesc;

// Either a component instance's, whose charts the program can reach by name, or one that stands alone.
struct IManager : CountedInterface<6, 7> {};

namespace manager {
template <size_t N, class Signature>
using Op = Operation<IManager, N, Signature>;

inline constexpr Op<0, int32_t()> nGetKind;
inline constexpr Op<1, int32_t()> nGetVersion;
inline constexpr Op<2, int32_t()> nGetModuleTag;
// False once the component instance is gone; nothing is made or found then.
inline constexpr Op<8, Bool()> bIsAttached;
// A name that is taken gets "_1", "_2" ... behind it.
inline constexpr Op<9, IChart*(const wchar_t* name, ChartType, uint32_t seriesCreationMode)> pCreateChart;
// Drops the caller's reference, and with the last one the chart that was made here.
inline constexpr Op<10, void(IChart*)> ReleaseChart;
inline constexpr Op<11, IChart*(const wchar_t* const* hostString)> pGetChartByNameString;
inline constexpr Op<17, IChart*(const wchar_t* name)> pGetChartByName;
inline constexpr Op<14, Bool()> bIsDirect3DAvailable;

inline constexpr Op<12, IDataHandle*()> pNewSeries;
inline constexpr Op<15, IDataHandle*()> pNewCategoryList;
// From the block that such an object wrote of itself; null when it is short or corrupt. The source and the chart may
// be null. The code page is that of the name in blocks older than version 5.
inline constexpr Op<13,
                    IDataHandle*(const void* block, uint32_t size, const CDataSourceDesc*, IChart*, uint32_t codePage)>
    pReadDescription;
inline constexpr Op<16, IDataHandle*(const void* block, uint32_t size, const CDataSourceDesc*, IChart*)>
    pReadCategoryDescription;

inline constexpr size_t kOperationCount = 18;
}  // namespace manager

struct IServiceProxy : Interface {};

namespace service_proxy {
template <size_t N, class Signature>
using Op = Operation<IServiceProxy, N, Signature>;

inline constexpr Op<0, int32_t()> nGetKind;
inline constexpr Op<1, int32_t()> nGetVersion;
inline constexpr Op<2, int32_t()> nGetModuleTag;
inline constexpr Op<6, void()> Destroy;
inline constexpr Op<7, IManager*(IComponent*)> pGetManagerInterface;
// The manager of the instance on which the named part of the program runs. With `hold`, that part stands in for the
// running program between language calls.
inline constexpr Op<8, IManager*(ICallInterface*, const wchar_t* name, Bool hold)> pGetManagerInterfaceOfElement;
inline constexpr Op<9, IManager*()> pNewStandaloneInterfaceNoHost;
inline constexpr Op<10, IManager*(IApplication*)> pNewStandaloneInterface;

inline constexpr size_t kOperationCount = 11;
}  // namespace service_proxy

}  // namespace qelmar
