// What the data sources read of the host. Every operation number in this file is ours.
//
// A counted object that an operation answers carries a reference for the caller. An `out` value is the caller's own;
// the host sets its type and payload.
#pragma once

#include "qelmar/dynamic_value.h"
#include "qelmar/host_objects.h"
#include "qelmar/source_desc.h"
#include "qelmar/status.h"

struct HWND__;

namespace qelmar {

struct ErrorRecord;
struct IDataHandle;

// ---- Single values

inline constexpr int32_t kNoColumn = -1;

// Which value of an array is wanted.
struct CReaderRecord {
    uint64_t size = sizeof(CReaderRecord);
    int32_t index = 0;  // from 0
    int32_t column = kNoColumn;
    const wchar_t* member = nullptr;
    uint64_t reserved[2] = {};
};
static_assert(sizeof(CReaderRecord) == 40 && offsetof(CReaderRecord, column) == 12);

struct IValueReader : CountedInterface<0, 1> {};
struct IValueWriter : CountedInterface<0, 1> {};

namespace value_reader {
// False when there is no value, or none of that type. `where` is null for a reader of one value.
inline constexpr Operation<IValueReader, 2, Bool(const CReaderRecord* where, uint32_t type, DynamicValueRecord* out)>
    bRead;
}  // namespace value_reader

namespace value_writer {
inline constexpr Operation<IValueWriter, 2, Bool(const DynamicValueRecord*)> bWrite;
}  // namespace value_writer

// ---- What the program has named

// A procedure of the program. A result without a type, or a boolean, ends the series.
struct INamedElement : CountedInterface<0, 1> {};

namespace named_element {
inline constexpr Operation<INamedElement, 2, Bool(int32_t series, int32_t point, DynamicValueRecord* out)> bCall;
}  // namespace named_element

// Its elements are read through value_reader::bRead.
struct IHostArray : IValueReader {};

enum class ArrayKind : uint32_t { Plain = 257, OfStructures = 258, TwoDimensional = 513 };

namespace host_array {
template <size_t N, class Signature>
using Op = Operation<IHostArray, N, Signature>;

inline constexpr Op<3, ArrayKind()> nGetKind;
inline constexpr Op<4, Bool(const wchar_t* member, uint32_t* type)> bFindMember;
inline constexpr Op<5, Bool(int32_t column)> bHasColumn;
inline constexpr Op<6, int32_t()> nGetCount;
inline constexpr Op<7, uint32_t()> nGetElementType;

inline constexpr size_t kOperationCount = 8;
}  // namespace host_array

// A list, or a column of a table. It is read through the gate that its nature names.
struct IItemControl : CountedInterface<0, 1> {};

enum class ControlNature : int32_t { Window = 0, Page = 1 };

namespace item_control {
inline constexpr Operation<IItemControl, 2, ControlNature()> nGetNature;
}  // namespace item_control

// The services application::kObjectGate, for the controls of windows, and kPageGate, for those of pages.
struct IGate : CountedInterface<0, 1> {};

enum class ControlProperty : int32_t {
    Value = 1,
    DisplayType = 2,
    PageItemCount = 14,
    WindowItemCount = 26,
    ItemText = 75,  // of a window's control only
};

enum class DisplayType : int32_t { Date = 20002, Time = 20003, Duration = 20006 };

namespace gate {
// Items count from 1; 0 is the control itself.
inline constexpr Operation<IGate, 3, Bool(IItemControl*, int32_t item, ControlProperty, DynamicValueRecord* out)>
    bGetProperty;

inline constexpr size_t kOperationCount = 4;
}  // namespace gate

// ---- Item providers

struct IItemProvider : CountedInterface<0, 1> {};

// `owner` is the series or category list that the provider fills; the provider must hold no reference on it.
namespace item_provider {
template <size_t N, class Signature>
using Op = Operation<IItemProvider, N, Signature>;

inline constexpr Op<2, void(IDataHandle* owner, const wchar_t*, const wchar_t*, const wchar_t*)> SetUp;
// The series is -1 for a category list.
inline constexpr Op<3, Bool(CGraph* chart, int32_t series)> bBegin;
// Items count from 1. A value without a type, or a boolean, ends them.
inline constexpr Op<4, void(ICallInterface* host, IDataHandle* owner, int32_t item, DynamicValueRecord* out)> GetItem;
inline constexpr Op<5, void(IDataHandle* owner)> Detach;
inline constexpr Op<6, IItemProvider*(IDataHandle* newOwner)> pClone;

inline constexpr size_t kOperationCount = 7;
}  // namespace item_provider

// ---- Data files

struct IDataEngine : CountedInterface<5, 6> {};
// One item of a file, in whichever record is current.
struct IItemReader : CountedInterface<0, 1> {};
// The engine's word on a query that it wants checked. It lives for that call.
struct IQueryDesc : Interface {};

enum class DataFileKind : int32_t { File = 0, Query = 8, Unchecked = 9 };
enum class DataItemType : int32_t { Time = 11, Date = 14, DateTime = 34, Duration = 35 };
enum class DataProperty : int32_t { IsNull = 92, DefaultKey = 98 };

namespace data_engine {
template <size_t N, class Signature>
using Op = Operation<IDataEngine, N, Signature>;

inline constexpr uint32_t kFirstFlags = 16384;
inline constexpr uint32_t kNextFlags = 128;
inline constexpr uint32_t kRestoreFlags = 8;
inline constexpr int32_t kNoIndex = -1;

inline constexpr Op<7, void(ICallInterface*, HWND__* window)> BeginUse;
inline constexpr Op<8, void()> EndUse;
inline constexpr Op<9, DataFileKind(const wchar_t* file)> nGetFileKind;
inline constexpr Op<10, Bool(const wchar_t* file, const wchar_t* item)> bHasItem;
// True when the query has run, so that its items are known.
inline constexpr Op<11, Bool(IQueryDesc*)> bCheckQuery;
// Each is true while there is a record.
inline constexpr Op<12, Bool(const wchar_t* file, const wchar_t* key, uint32_t flags)> bReadFirst;
inline constexpr Op<13, Bool(const wchar_t* file, const wchar_t* key, uint32_t flags)> bReadNext;
inline constexpr Op<14, Bool(int32_t* position, const wchar_t* file, uint32_t flags)> bSavePosition;
inline constexpr Op<15, void(int32_t position, uint32_t flags)> RestorePosition;
inline constexpr Op<16, Bool(const wchar_t* file, int32_t index, DataProperty, DynamicValueRecord* out, ErrorRecord*)>
    bGetProperty;
inline constexpr Op<17, IItemReader*(const wchar_t* file, const wchar_t* item)> pGetItemReader;

inline constexpr size_t kOperationCount = 18;
}  // namespace data_engine

namespace item_reader {
template <size_t N, class Signature>
using Op = Operation<IItemReader, N, Signature>;

inline constexpr Op<2, Bool(DynamicValueRecord* out, int32_t index, ErrorRecord*)> bRead;
inline constexpr Op<3, Bool(int32_t index, DataProperty, DynamicValueRecord* out, ErrorRecord*)> bGetProperty;
inline constexpr Op<4, DataItemType()> nGetType;

inline constexpr size_t kOperationCount = 5;
}  // namespace item_reader

// Unlike the others in this file, these numbers are fixed.
namespace query_desc {
template <size_t N, class Signature>
using Op = Operation<IQueryDesc, N, Signature>;

inline constexpr Op<0, int32_t()> nGetKind;
inline constexpr Op<1, int32_t()> nGetVersion;
inline constexpr Op<2, int32_t()> nGetModuleTag;
inline constexpr Op<6, const wchar_t*()> pszGetName;
inline constexpr Op<9, const wchar_t*()> pszGetKey;
inline constexpr Op<10, uint32_t()> nGetFlags;

inline constexpr size_t kOperationCount = 12;
}  // namespace query_desc

// ---- How the sources reach all this

namespace call {
inline constexpr Op<300, Bool(const CDataSourceDesc*, Status*)> bAcceptsSource;
inline constexpr Op<301, Bool()> bAcceptsFetch;
// Each answers null when the program has nothing of that name.
inline constexpr Op<302, INamedElement*(const wchar_t* name)> pFindNamedElement;
inline constexpr Op<303, IHostArray*(const wchar_t* name)> pFindArray;
inline constexpr Op<304, IItemControl*(const wchar_t* name)> pFindControl;
inline constexpr Op<305, IDataEngine*(ErrorRecord*)> pMakeDataEngine;
}  // namespace call

}  // namespace qelmar
