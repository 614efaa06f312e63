// The face that the chart control holds.
#include <windows.h>

#include "model/series/category_list.h"
#include "model/series/description.h"
#include "model/series/host_faces.h"
#include "model/series/series.h"
#include "model/sources/data_source.h"
#include "qelmar/table.h"
#include "runtime/text/text_helpers.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

using namespace data_handle;
using Object = CDataSequence;
using HandleTable = Table<Object, kOperationCount>;

// ---- Settings

const CSeriesStyle& StyleOf(Object& self) {
    // Every category list reads this one shared style, with the defaults of CSeriesStyle in the
    // fields not named here. It is const, so the setters below go through pAsSeries instead of
    // StyleOf.
    static const CSeriesStyle kOfCategories{.colour = kBlack, .markerShape = kNoMarker, .alpha = kOpaque};
    return self.pAsSeries() ? self.pAsSeries()->style : kOfCategories;
}

template <auto Field>
constexpr auto Get = [](Object& self) { return StyleOf(self).*Field; };

// A category list has no style of its own, so a setting sent to it is dropped without any sign to
// the caller.
template <auto Field>
constexpr auto Set = [](Object& self, auto value) {
    if (CSeries* series = self.pAsSeries()) series->style.*Field = value;
};

// Hands out a pointer into the style's own string, not a copy. It holds only until that text is
// set again or the series goes away.
template <auto Field>
constexpr auto GetText = [](Object& self) { return (StyleOf(self).*Field).c_str(); };

template <auto Field>
constexpr auto SetText = [](Object& self, const wchar_t* text) { Set<Field>(self, TextOrEmpty(text)); };

template <size_t Wall>
constexpr auto GetProjection = [](Object& self) { return StyleOf(self).projectionStyles[Wall]; };

template <size_t Wall>
constexpr auto SetProjection = [](Object& self, PenStyle style) {
    if (CSeries* series = self.pAsSeries()) series->style.projectionStyles[Wall] = style;
};

// A category list has none, and answers one that nothing reads. Each operation has its own.
template <bool ForEditing>
constexpr auto GetColourScale = [](Object& self) -> IColourScale* {
    // The template parameter is used nowhere in the body; it only makes two instantiations, each
    // with its own static. What a caller writes through pEditColourScale on a category list
    // therefore never shows through pGetColourScale, though all category lists share it.
    static CColorScale unused;
    return self.pAsSeries() ? &self.pAsSeries()->colourScale : &unused;
};

void AddSettings(HandleTable& table) {
    using Style = CSeriesStyle;
    table.Add(pszGetName, GetText<&Style::name>).Add(SetName, SetText<&Style::name>);
    // Reading asks the style's method, while SetLineWidth writes the field directly, so the width
    // read need not be the number last set.
    table.Add(nGetLineWidth, [](Object& self) { return StyleOf(self).nGetLineWidth(); });
    table.Add(SetLineWidth, Set<&Style::lineWidth>);
    table.Add(nGetColour, Get<&Style::colour>).Add(SetColour, Set<&Style::colour>);
    table.Add(nGetMarkerShape, Get<&Style::markerShape>).Add(SetMarkerShape, Set<&Style::markerShape>);
    table.Add(nGetAxis, Get<&Style::axis>).Add(SetAxis, Set<&Style::axis>);
    table.Add(pszGetImage, GetText<&Style::image>).Add(SetImage, SetText<&Style::image>);
    table.Add(nGetChartType, Get<&Style::type>).Add(SetChartType, Set<&Style::type>);
    table.Add(nGetAlpha, Get<&Style::alpha>).Add(SetAlpha, Set<&Style::alpha>);
    table.Add(nGetPointSize, Get<&Style::pointSize>).Add(SetPointSize, Set<&Style::pointSize>);
    table.Add(nGetLineMode, Get<&Style::lineMode>).Add(SetLineMode, Set<&Style::lineMode>);
    table.Add(nGetLineStyle, Get<&Style::lineStyle>).Add(SetLineStyle, Set<&Style::lineStyle>);
    table.Add(nGetMarkerMode, Get<&Style::markerMode>).Add(SetMarkerMode, Set<&Style::markerMode>);
    table.Add(nGetOptionA, GetProjection<0>).Add(SetOptionA, SetProjection<0>);
    table.Add(nGetOptionB, GetProjection<1>).Add(SetOptionB, SetProjection<1>);
    table.Add(nGetOptionC, GetProjection<2>).Add(SetOptionC, SetProjection<2>);
    table.Add(pGetColourScale, GetColourScale<false>).Add(pEditColourScale, GetColourScale<true>);

    // A series with a computed source reads as 1 whatever was set. The setting is still stored:
    // after setting 0 the answer is 1 while the source is computed, and 0 once a source of another
    // kind is bound.
    table.Add(SetSmoothing, Set<&Style::smoothing>).Add(nGetSmoothing, [](Object& self) {
        const bool computed = self.pAsSeries() && self.Source().nGetKind() == SourceKind::Computed;
        return computed ? 1 : StyleOf(self).smoothing;
    });
    // The kind is unsigned, so one comparison covers both ends: -1 from the host arrives as
    // 4294967295 and reads as kOptionNotSet.
    table.Add(nGetLabelOption, [](Object& self, uint32_t kind) {
        return kind < kLabelOptionCount ? StyleOf(self).labelOptions[kind] : kOptionNotSet;
    });
    table.Add(SetLabelOption, [](Object& self, uint32_t kind, int32_t value) {
        if (self.pAsSeries() && kind < kLabelOptionCount) self.pAsSeries()->style.labelOptions[kind] = value;
    });
    // The record is filled for a category list too, with a default one, so the caller never reads
    // back its own old contents.
    table.Add(GetImageRecord, [](Object& self, CPlacementRecord* out) {
        if (out) *out = self.pAsSeries() ? self.pAsSeries()->imageRecord : CPlacementRecord();
    });
    table.Add(SetImageRecord, [](Object& self, const CPlacementRecord* record) {
        if (record && self.pAsSeries()) self.pAsSeries()->imageRecord = *record;
    });
}

// ---- The source and the description

template <size_t Index>
constexpr auto GetSourceText = [](Object& self) {
    // Between SetSourceKind and the next successful binding, the announced kind may differ from
    // that of the bound source. The texts then belong to the former kind, and the answer is empty.
    return self.announcedKind == self.Source().nGetKind() ? self.Source().Text(Index).c_str() : L"";
};

// The kind comes from the last SetSourceKind, which therefore has to be called before either of
// the operations that bind. The detailed status is dropped here; the caller learns only success or
// failure.
bool bBindAnnounced(Object& self, CDataSourceDesc desc) {
    desc.kind = self.announcedKind;
    desc.designTime = 1;
    Status ignored = Status::Ok;
    return self.nSetDataSource(desc, ignored);
}

// The caller's pointer is cleared before any work that can fail, so a result of 0 comes with a
// null block. A block that is handed out belongs to the caller, who returns it through
// FreeDescription.
uint32_t DescribeOnHeap(Object& self, void** block) {
    if (!block) return 0;
    *block = nullptr;
    const std::vector<uint8_t> bytes = WriteDescription(self);
    *block = HeapAlloc(GetProcessHeap(), 0, bytes.size());
    if (!*block) return 0;
    std::memcpy(*block, bytes.data(), bytes.size());
    return static_cast<uint32_t>(bytes.size());
}

void AddSource(HandleTable& table) {
    // The kind read and written here is only the announced one; setting it leaves the bound source
    // as it is. The refresh flag, in contrast, goes straight to the source bound at that moment.
    table.Add(nGetSourceKind, [](Object& self) { return self.announcedKind; })
        .Add(SetSourceKind, [](Object& self, SourceKind kind) { self.announcedKind = kind; })
        .Add(pszGetSourceText1, GetSourceText<0>)
        .Add(pszGetSourceText2, GetSourceText<1>)
        .Add(pszGetSourceText3, GetSourceText<2>)
        .Add(bGetSourceRefresh, [](Object& self) { return self.Source().refresh; })
        .Add(SetSourceRefresh, [](Object& self, Bool refresh) { self.Source().refresh = refresh; })
        .Add(nGetSourceCode, [](Object& self) { return self.Source().nGetCode(); })
        .Add(dGetSourceValue, [](Object& self) { return self.Source().dGetValue(); })
        .Add(SetItemProvider, [](Object& self, IItemProvider* provider) { self.itemProvider = provider; });
    // The texts fill the descriptor in the order of the arguments, the same order in which the
    // three text getters index them. The provider must have been set beforehand, as it is read
    // from the sequence now.
    table.Add(bSetSource, [](Object& self, auto... texts) {
        return bBindAnnounced(self, {.texts = {texts...}, .itemProvider = self.itemProvider});
    });
    table.Add(bSetComputedSource, [](Object& self, Formula code, double value) {
        return bBindAnnounced(self, {.code = code, .value = value});
    });
    table.Add(nGetDescription, [](Object& self, void** block) { return DescribeOnHeap(self, block); });
    // Has to free from the process heap, because DescribeOnHeap allocates there.
    table.Add(FreeDescription, [](Object&, void* block) {
        if (block) HeapFree(GetProcessHeap(), 0, block);
    });
}

// ---- Values, categories and cells

const CCategoryEntry& EntryOf(Object& self, int32_t category) {
    return self.pAsCategoryList() ? self.pAsCategoryList()->Entry(category) : kNoCategory;
}

const CPointCell& CellOf(Object& self, int32_t series, int32_t category) {
    return self.pAsCategoryList() ? self.pAsCategoryList()->Cell(series, category) : kNoCell;
}

// With Typed false, a category always answers its label as text. With Typed true, a label made
// from a date answers the date, one made from a duration the duration, and any other its text. A
// series ignores Typed.
template <bool Typed>
constexpr auto GetValueAt = [](Object& self, int32_t number, DynamicValueRecord* record) {
    if (!record) return false;
    CDynamicValue& out = CDynamicValue::Of(*record);
    // Stands before the check for a value, so a series answers true for every number and leaves it
    // to dGetValueForHost what an empty one reads as.
    if (const CSeries* series = self.pAsSeries()) {
        out.SetReal(series->dGetValueForHost(number));
        return true;
    }
    // For a category list this means a label whose text is not empty. On false the record is left
    // untouched.
    if (!self.bHasValue(number)) return false;

    const CCategoryLabel& label = EntryOf(self, number).label;
    if (const auto* moment = std::get_if<CXDateTime>(&label.time); Typed && moment) {
        out.SetDateTime(*moment);
    } else if (const auto* duration = std::get_if<int64_t>(&label.time); Typed && duration) {
        out.SetDuration(*duration);
    } else {
        out.SetText(label.text, ValueType::HeapText);
    }
    return true;
};

void AddItems(HandleTable& table) {
    table.Add(nGetLowestNumber, [](Object& self) { return self.Numbers().lowest; })
        .Add(nGetHighestNumber, [](Object& self) { return self.Numbers().highest; })
        .Add(bGetValueAt, GetValueAt<false>)
        .Add(bGetTypedValueAt, GetValueAt<true>)
        .Add(nGetCategoryColour, [](Object& self, int32_t category) { return EntryOf(self, category).colour; })
        .Add(nGetCategoryAttribute, [](Object& self, int32_t category) { return EntryOf(self, category).attribute; })
        .Add(nGetCellMarkerSize, [](Object& self, auto... cell) { return CellOf(self, cell...).markerSize; })
        .Add(nGetCellColour2, [](Object& self, auto... cell) { return CellOf(self, cell...).colour2; });
    table.Add(nGetValueType, [](Object& self) {
        const CCategoryList* categories = self.pAsCategoryList();
        return static_cast<uint32_t>(categories ? categories->nGetValueType() : ValueType::None);
    });
    table.Add(nGetCellMarkerShape, [](Object& self, auto... cell) {
        return self.pAsCategoryList() ? self.pAsCategoryList()->nGetMarkerShape(cell...) : kMarkerNotSet;
    });
    // The category's colour stands in only where the series has no cell. A cell that exists
    // answers its own colour, even if it was made for another setting.
    table.Add(nGetCellColour, [](Object& self, int32_t series, int32_t category) {
        const CCategoryEntry& entry = EntryOf(self, category);
        const CPointCell* cell = entry.pFindCell(series);
        return cell ? cell->colour : entry.colour;
    });
    // Null tells a series apart from a category list, where a missing cell gives the text of
    // kNoCell.
    table.Add(pszGetCellText, [](Object& self, auto... cell) {
        return self.pAsCategoryList() ? CellOf(self, cell...).text.c_str() : nullptr;
    });
}

// Series and category lists share this one table, so each operation added must cope with both.
HandleTable MakeTable() {
    HandleTable table;
    table.AddCounting<IDataHandle>()
        .Add(nGetKind, Answer<8>)
        .Add(nGetVersion, Answer<1>)
        .Add(nGetModuleTag, Answer<6>)
        .Add(nGetRefCount, Method<&Object::nGetRefCount>)
        .Add(bIsValid, Answer<1>)
        .Add(pGetObject, [](Object& self) { return &self; });
    AddSettings(table);
    AddSource(table);
    AddItems(table);
    return table;
}

}  // namespace

// Built on the first call, once even if threads race, and kept until the program ends, so the
// slots may be held for as long as any handle lives.
const Slot* DataHandleSlots() {
    static const HandleTable kTable = MakeTable();
    return kTable.Slots();
}

}  // namespace qelmar
