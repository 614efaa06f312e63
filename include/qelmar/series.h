// The series and the category lists that the host holds.
//
// Both kinds of object have the same three faces, which lie one after the other in memory. What only a series has, a
// category list answers with a default and ignores when it is set; and the other way round. A text that an operation
// answers stays the object's, and holds until the object is next changed.
#pragma once

#include "qelmar/chart_types.h"
#include "qelmar/colour.h"
#include "qelmar/dynamic_value.h"
#include "qelmar/painter_records.h"
#include "qelmar/source_desc.h"

namespace qelmar {

struct CPlacementRecord;
struct ErrorRecord;
struct IColourScale;
struct IValueReader;
struct IValueWriter;

// The handle, for the chart control.
struct IDataHandle : CountedInterface<6, 7> {};
// For the language: the object's properties and values, and its type.
struct IDataObject : CountedInterface<1, 2> {};
struct IDataType : CountedInterface<0, 1> {};

inline IDataObject* ObjectFaceOf(IDataHandle* handle) { return reinterpret_cast<IDataObject*>(handle + 1); }

namespace data_handle {
template <size_t N, class Signature>
using Op = Operation<IDataHandle, N, Signature>;

inline constexpr Op<0, int32_t()> nGetKind;
inline constexpr Op<1, int32_t()> nGetVersion;
inline constexpr Op<2, int32_t()> nGetModuleTag;
inline constexpr Op<8, uint32_t()> nGetRefCount;
inline constexpr Op<9, Bool()> bIsValid;
// The engine's object behind the handle.
inline constexpr Op<10, void*()> pGetObject;

// The source and the settings, without the values. Answers the block's size; 0 and null when memory is short.
inline constexpr Op<11, uint32_t(void** block)> nGetDescription;
inline constexpr Op<12, void(void* block)> FreeDescription;

inline constexpr Op<13, const wchar_t*()> pszGetName;
inline constexpr Op<14, void(const wchar_t*)> SetName;

// Setting the kind only announces the source that bSetSource or bSetComputedSource will make. Those two do not check
// it with the host.
inline constexpr Op<15, SourceKind()> nGetSourceKind;
inline constexpr Op<16, void(SourceKind)> SetSourceKind;
inline constexpr Op<17, const wchar_t*()> pszGetSourceText1;
inline constexpr Op<18, const wchar_t*()> pszGetSourceText2;
inline constexpr Op<19, const wchar_t*()> pszGetSourceText3;
inline constexpr Op<20, Bool(const wchar_t*, const wchar_t*, const wchar_t*)> bSetSource;
// Whether the source fetches again before every layout.
inline constexpr Op<21, Bool()> bGetSourceRefresh;
inline constexpr Op<22, void(Bool)> SetSourceRefresh;

inline constexpr Op<23, int32_t()> nGetLineWidth;
inline constexpr Op<24, void(int32_t)> SetLineWidth;
inline constexpr Op<25, Colour()> nGetColour;
inline constexpr Op<26, void(Colour)> SetColour;
inline constexpr Op<27, int32_t()> nGetMarkerShape;
inline constexpr Op<28, void(int32_t)> SetMarkerShape;
inline constexpr Op<29, int32_t()> nGetAxis;
inline constexpr Op<30, void(int32_t)> SetAxis;
inline constexpr Op<31, const wchar_t*()> pszGetImage;
inline constexpr Op<32, void(const wchar_t*)> SetImage;
inline constexpr Op<33, void(CPlacementRecord* out)> GetImageRecord;
inline constexpr Op<34, void(const CPlacementRecord*)> SetImageRecord;
// For the next bSetSource. No reference is taken until then.
inline constexpr Op<35, void(IItemProvider*)> SetItemProvider;

// INT32_MAX and INT32_MIN while the object is empty.
inline constexpr Op<36, int32_t()> nGetLowestNumber;
inline constexpr Op<37, int32_t()> nGetHighestNumber;
// A series' value as a real, or a category's label as a text.
inline constexpr Op<38, Bool(int32_t number, DynamicValueRecord* out)> bGetValueAt;
inline constexpr Op<39, Colour(int32_t category)> nGetCategoryColour;
inline constexpr Op<40, int32_t(int32_t category)> nGetCategoryAttribute;
inline constexpr Op<41, uint32_t()> nGetValueType;

inline constexpr Op<42, ChartType()> nGetChartType;
inline constexpr Op<43, void(ChartType)> SetChartType;
inline constexpr Op<44, int32_t()> nGetAlpha;
inline constexpr Op<45, void(int32_t)> SetAlpha;
inline constexpr Op<46, Bool(Formula, double value)> bSetComputedSource;
inline constexpr Op<47, Formula()> nGetSourceCode;
inline constexpr Op<48, double()> dGetSourceValue;
inline constexpr Op<49, int32_t()> nGetSmoothing;
inline constexpr Op<50, void(int32_t)> SetSmoothing;
inline constexpr Op<51, int32_t()> nGetPointSize;
inline constexpr Op<52, void(int32_t)> SetPointSize;
inline constexpr Op<53, LineMode()> nGetLineMode;
inline constexpr Op<54, void(LineMode)> SetLineMode;
inline constexpr Op<55, PenStyle()> nGetLineStyle;
inline constexpr Op<56, void(PenStyle)> SetLineStyle;
inline constexpr Op<57, int32_t(uint32_t kind)> nGetLabelOption;
inline constexpr Op<58, void(uint32_t kind, int32_t value)> SetLabelOption;
inline constexpr Op<59, MarkerMode()> nGetMarkerMode;
inline constexpr Op<60, void(MarkerMode)> SetMarkerMode;
inline constexpr Op<61, IColourScale*()> pGetColourScale;
inline constexpr Op<62, IColourScale*()> pEditColourScale;
// The lines of a point cloud's projections on its floor, its back wall and its side wall.
inline constexpr Op<63, PenStyle()> nGetOptionA;
inline constexpr Op<64, void(PenStyle)> SetOptionA;
inline constexpr Op<65, PenStyle()> nGetOptionB;
inline constexpr Op<66, void(PenStyle)> SetOptionB;
inline constexpr Op<67, PenStyle()> nGetOptionC;
inline constexpr Op<68, void(PenStyle)> SetOptionC;

inline constexpr Op<69, int32_t(int32_t series, int32_t category)> nGetCellMarkerShape;
inline constexpr Op<70, int32_t(int32_t series, int32_t category)> nGetCellMarkerSize;
inline constexpr Op<71, Colour(int32_t series, int32_t category)> nGetCellColour;
inline constexpr Op<72, Colour(int32_t series, int32_t category)> nGetCellColour2;
inline constexpr Op<73, const wchar_t*(int32_t series, int32_t category)> pszGetCellText;
// As bGetValueAt, but a category that stands for a date, a time or a duration answers that.
inline constexpr Op<74, Bool(int32_t number, DynamicValueRecord* out)> bGetTypedValueAt;

inline constexpr size_t kOperationCount = 75;
}  // namespace data_handle

enum class SeriesProperty : int32_t {
    Colour = 0,
    Name = 1,
    LineWidth = 2,
    Refresh = 3,
    Minimum = 4,  // these four can only be read
    Maximum = 5,
    SourceKind = 7,
    SourceName = 8,
    SecondaryAxis = 9,
};

// The operations named by their number answer constants whose meaning is the host's.
namespace data_object {
template <size_t N, class Signature>
using Op = Operation<IDataObject, N, Signature>;

inline constexpr Op<3, void*()> pGetObject;
inline constexpr Op<4, const wchar_t*()> pszGetName;
inline constexpr Op<5, void(const wchar_t*)> SetName;
inline constexpr Op<20, int32_t()> nQuery20;
inline constexpr Op<21, int32_t()> nQuery21;
// Each with a reference added.
inline constexpr Op<23, IDataObject*()> pGetObjectFace;
inline constexpr Op<26, IDataType*()> pGetTypeFace;
inline constexpr Op<42, int32_t()> nQuery42;
inline constexpr Op<44, int32_t()> nQuery44;
inline constexpr Op<45, int32_t()> nQuery45;
// Drops one reference of a host string and clears the holder.
inline constexpr Op<54, void(wchar_t** holder)> ReleaseString;

// Of a series. The order of their arguments is ours; `error` may be null.
inline constexpr Op<70, Bool(SeriesProperty, IValueWriter*, ErrorRecord* error)> bReadProperty;
inline constexpr Op<71, Bool(SeriesProperty, IValueReader*, ErrorRecord* error)> bWriteProperty;
// A gap gives the missing value; a number beyond the stored ones gives 0.
inline constexpr Op<72, Bool(int32_t point, double* out)> bReadValue;
inline constexpr Op<73, Bool(int32_t point, double value, ErrorRecord* error)> bWriteValue;

inline constexpr size_t kOperationCount = 74;
}  // namespace data_object

namespace data_type {
template <size_t N, class Signature>
using Op = Operation<IDataType, N, Signature>;

// Both faces come with a reference added.
inline constexpr Op<2, IDataType*()> pGetTypeFace;
inline constexpr Op<3, int32_t()> nQuery3;
inline constexpr Op<6, int32_t()> nGetKind;
inline constexpr Op<10, IDataObject*()> pGetObjectFace;
inline constexpr Op<25, int32_t()> nQuery25;

inline constexpr size_t kOperationCount = 91;
}  // namespace data_type

}  // namespace qelmar
