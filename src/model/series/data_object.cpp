// The two faces through which the language reads and writes a series.
#include "model/series/host_faces.h"
#include "model/series/series.h"
#include "model/sources/data_source.h"
#include "qelmar/data_sources.h"
#include "qelmar/table.h"
#include "runtime/errors/error.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

using Object = CDataSequence;

bool Report(ErrorRecord* error, Status status) {
    if (error) vSetError(*error, status);
    return false;
}

// A data file joins text 0 and text 1 with a dot, so "sales" and "total" read as "sales.total";
// the other kinds show text 0 alone.
std::wstring SourceName(const CDataSource& source) {
    return source.nGetKind() == SourceKind::DataFile ? source.Text(0) + L'.' + source.Text(1) : source.Text(0);
}

CDynamicValue ColourValue(Colour colour) {
    CDynamicValue value;
    value.Set(ValueType::UInt32, &colour);
    return value;
}

std::optional<CDynamicValue> GetProperty(const CSeries& series, SeriesProperty property) {
    using Value = CDynamicValue;
    const CValueRange& range = series.ValueRange();
    switch (property) {
        // The answer is the resolved colour, while bWriteProperty stores into style.colour.
        // Writing back what was read here therefore replaces kPaletteColour with a fixed colour,
        // and the series stops following the palette.
        case SeriesProperty::Colour: return ColourValue(series.nGetShownColour());
        case SeriesProperty::Name: return Value::FromText(series.style.name, ValueType::HeapText);
        case SeriesProperty::LineWidth: return Value::FromInteger(series.style.nGetLineWidth());
        case SeriesProperty::Refresh: return Value::FromBool(series.Source().refresh);
        // An empty range has its lowest at the largest double and its highest at the most negative
        // one; the host gets 0 for both ends in place of those.
        case SeriesProperty::Minimum: return Value::FromReal(range.bIsEmpty() ? 0 : range.lowest);
        case SeriesProperty::Maximum: return Value::FromReal(range.bIsEmpty() ? 0 : range.highest);
        // This kind is a field of the object that can be set ahead of a bind, whereas SourceName
        // below asks the source that is bound now, so the two can differ until bBind sets the
        // field again.
        case SeriesProperty::SourceKind: return Value::FromInteger(static_cast<int32_t>(series.announcedKind));
        case SeriesProperty::SourceName: return Value::FromText(SourceName(series.Source()), ValueType::HeapText);
        case SeriesProperty::SecondaryAxis: return Value::FromBool(series.style.bIsOnSecondaryAxis());
    }
    return std::nullopt;
}

bool bReadProperty(const CSeries& series, SeriesProperty property, IValueWriter* writer, ErrorRecord* error) {
    const auto value = GetProperty(series, property);
    if (!value) return Report(error, Status::UnknownProperty);
    return writer && value_writer::bWrite(writer, &*value);
}

// The field keeps its value when the reader has none of that type.
template <class Field>
bool bReadInto(Field& field, IValueReader* reader, ValueType type) {
    CDynamicValue value;
    if (!reader || !value_reader::bRead(reader, nullptr, static_cast<uint32_t>(type), &value)) return false;
    // Chosen at compile time: integral fields take the integer, the rest take the text. An enum is
    // not integral to this trait, so one passed here would end up on the text path.
    const auto read = [&] {
        if constexpr (std::is_integral_v<Field>) {
            return value.AsInteger();
        } else {
            return value.ToText();
        }
    }();
    if (read) field = static_cast<Field>(*read);
    return read.has_value();
}

// Minimum, Maximum, SourceKind and SourceName can be read but not written; they reach the default
// case and are reported like an unknown number. A value that bReadInto cannot convert gives false
// with no record.
bool bWriteProperty(CSeries& series, SeriesProperty property, IValueReader* reader, ErrorRecord* error) {
    switch (property) {
        case SeriesProperty::Colour: return bReadInto(series.style.colour, reader, ValueType::UInt32);
        case SeriesProperty::Name: return bReadInto(series.style.name, reader, ValueType::HeapText);
        case SeriesProperty::LineWidth: return bReadInto(series.style.lineWidth, reader, ValueType::Int32);
        // The flag sits in the bound source and not in the series; nSetDataSource copies it to the
        // next source, so it outlasts a change.
        case SeriesProperty::Refresh: return bReadInto(series.Source().refresh, reader, ValueType::Boolean);
        case SeriesProperty::SecondaryAxis: return bReadInto(series.style.axis, reader, ValueType::Boolean);
        default: return Report(error, Status::UnknownProperty);
    }
}

bool bReadValue(const CSeries& series, int32_t point, double* out) {
    if (out) *out = series.dGetValueForHost(point);
    return out != nullptr;
}

// Refused when the point lies beyond kPointNumberLimit, for example 33,554,433, one above 1 << 25,
// or when its slot cannot be made; both come back as NotStored.
bool bWriteValue(CSeries& series, int32_t point, double value, ErrorRecord* error) {
    return series.bSetValue(point, value) || Report(error, Status::NotStored);
}

// A category list answers false.
template <auto Function>
constexpr auto OfSeries =
    [](Object& self, auto... args) { return self.pAsSeries() && Function(*self.pAsSeries(), args...); };

// Converts to whichever face the operation answers.
constexpr auto SharedSelf = [](Object& self) { return Share(&self).Detach(); };

}  // namespace

// Built at the first call and kept for the life of the program; the CDataSequence constructor puts
// the same pointer into each object. The value and property operations go through OfSeries, since
// the object behind a call may be a category list.
const Slot* DataObjectSlots() {
    static const auto kTable =
        Table<Object, data_object::kOperationCount>()
            .AddCounting<IDataObject>()
            .Add(data_object::pGetObject, [](Object& self) { return &self; })
            .Add(data_object::pszGetName, [](Object& self) { return data_handle::pszGetName(&self); })
            .Add(data_object::SetName, [](Object& self, const wchar_t* name) { data_handle::SetName(&self, name); })
            .Add(data_object::nQuery20, Answer<3>)
            .Add(data_object::nQuery21, Answer<1>)
            .Add(data_object::pGetObjectFace, SharedSelf)
            .Add(data_object::pGetTypeFace, SharedSelf)
            .Add(data_object::nQuery42, Answer<1>)
            .Add(data_object::nQuery44, Answer<31>)
            .Add(data_object::nQuery45, Answer<1>)
            .Add(data_object::ReleaseString,
                 [](Object&, wchar_t** holder) {
                     // The holder is set to null before its text is let go, so a second call with
                     // the same holder finds null and does not release the text twice.
                     if (holder) CHostString::Adopt(std::exchange(*holder, nullptr)).vEmpty();
                 })
            .Add(data_object::bReadProperty, OfSeries<bReadProperty>)
            .Add(data_object::bWriteProperty, OfSeries<bWriteProperty>)
            .Add(data_object::bReadValue, OfSeries<bReadValue>)
            .Add(data_object::bWriteValue, OfSeries<bWriteValue>);
    return kTable.Slots();
}

const Slot* DataTypeSlots() {
    static const auto kTable = Table<Object, data_type::kOperationCount>()
                                   .AddCounting<IDataType>()
                                   .Add(data_type::pGetTypeFace, SharedSelf)
                                   .Add(data_type::nQuery3, Answer<1>)
                                   .Add(data_type::nGetKind, Answer<4>)
                                   .Add(data_type::pGetObjectFace, SharedSelf)
                                   .Add(data_type::nQuery25, Answer<50>);
    return kTable.Slots();
}

}  // namespace qelmar
