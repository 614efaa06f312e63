// An argument for each type of parameter that an operation has. It lives for the length of the call.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>

#include "devhost/allocator.h"
#include "qelmar/palette.h"
#include "qelmar/picture.h"
#include "qelmar/point_info.h"
#include "qelmar/table.h"
#include "tests/sweeps/hostile/stage.h"

namespace qelmar::sweeps {

// Passes a value as it is.
template <class T>
struct Given {
    T Get() { return value; }
    std::string Describe() const {
        if constexpr (std::is_pointer_v<T>) {
            return value ? "(object)" : "(null)";
        } else if constexpr (std::is_floating_point_v<T>) {
            return Shown(value);
        } else {
            return std::to_string(static_cast<int64_t>(value));
        }
    }

    T value = {};
};

// Passes the address of a value.
template <class T>
struct Pointed {
    T* Get() { return &value; }
    std::string Describe() const { return text; }

    T value = {};
    std::string text = "&";
};

// Passes a counted object of the host's, or null.
template <class Face>
struct Lent {
    Face* Get() { return object; }
    std::string Describe() const { return object ? "(object)" : "(null)"; }

    HostRef<Face> object;
};

// Integers and enumerations.
template <class T>
struct Parameter : Given<T> {
    Parameter(Stage&, Arguments& arguments) : Given<T>{static_cast<T>(arguments.Integer())} {}
};

// Room for a result.
template <class T>
struct Parameter<T*> : Pointed<T> {
    Parameter(Stage&, Arguments&) {}
};

// A record with its defaults, and some fields overwritten.
template <class Record>
struct Parameter<const Record*> : Pointed<Record> {
    Parameter(Stage&, Arguments& arguments) { this->text = '{' + arguments.ScribbleOn(this->value) + " }"; }
};

#define QELMAR_PARAMETER(Type, Holder, ...)                                                                      \
    template <>                                                                                                  \
    struct Parameter<Type> : Holder {                                                                            \
        Parameter([[maybe_unused]] Stage& stage, [[maybe_unused]] Arguments& arguments) : Holder{__VA_ARGS__} {} \
    }

QELMAR_PARAMETER(double, Given<double>, arguments.Real());
QELMAR_PARAMETER(intptr_t, Given<intptr_t>, arguments.Word());
QELMAR_PARAMETER(ChartType, Given<ChartType>, arguments.Type());
QELMAR_PARAMETER(Formula, Given<Formula>, Formula{static_cast<int32_t>(Formula::Constant) - arguments.Between(0, 4)});
QELMAR_PARAMETER(SourceKind, Given<SourceKind>,
                 SourceKind(arguments.IsHostile() ? arguments.Integer() : arguments.Below(8)));
QELMAR_PARAMETER(HWND, Given<HWND>, stage.Control().Window());
QELMAR_PARAMETER(Interface*, Given<Interface*>, nullptr);
QELMAR_PARAMETER(IRangeListener*, Given<IRangeListener*>, arguments.OneIn(2) ? &stage.Control() : nullptr);
QELMAR_PARAMETER(IHostControl*, Given<IHostControl*>, arguments.OneIn(4) ? nullptr : &stage.Control());
QELMAR_PARAMETER(ICallInterface*, Given<ICallInterface*>,
                 arguments.OneIn(4) ? nullptr : stage.Program().callInterface.Get());
QELMAR_PARAMETER(IDataEngine*, Given<IDataEngine*>,
                 arguments.OneIn(2) ? nullptr : stage.Program().callInterface->data.engine.Get());
QELMAR_PARAMETER(IDataHandle*, Lent<IDataHandle>, stage.AnyData(arguments));
QELMAR_PARAMETER(DynamicValueRecord*, Pointed<devhost::Value>, arguments.Dynamic());
QELMAR_PARAMETER(ErrorRecord*, Given<ErrorRecord*>,
                 static_cast<ErrorRecord*>(component::pGetErrorHolder(stage.Program().Instance())));
// The one that is read is a tooltip's notification.
QELMAR_PARAMETER(void*, Pointed<NMTTDISPINFOW>);

template <>
struct Parameter<const wchar_t*> {
    Parameter(Stage&, Arguments& arguments) : text(arguments.Text()) {}
    const wchar_t* Get() { return text.empty() ? nullptr : text.c_str(); }
    std::string Describe() const { return Shown(text); }

    std::wstring text;
};

template <>
struct Parameter<const CSeriesSourceRecord*> {
    Parameter(Stage& stage, Arguments& arguments)
        : record{.kind = Parameter<SourceKind>(stage, arguments).Get()},
          texts{arguments.Text(), arguments.Text(), arguments.Text()} {
        if (arguments.IsHostile()) record.size = arguments.Integer();
    }
    const CSeriesSourceRecord* Get() {
        std::ranges::transform(texts, record.texts, &std::wstring::c_str);
        return &record;
    }
    std::string Describe() const { return std::to_string(static_cast<uint32_t>(record.kind)) + ' ' + Shown(texts[0]); }

    CSeriesSourceRecord record;
    std::wstring texts[3];
};

// From the chart's own settings: the defaults would make every chart a line chart.
template <>
struct Parameter<const CParamRecord*> : Pointed<CParamRecord> {
    Parameter(Stage& stage, Arguments& arguments) {
        CParamRecord* stored = nullptr;
        if (const auto chart = stage.AnyChart(arguments); chart && chart::bGetParams(chart, &stored)) value = *stored;
        text = '{' + arguments.ScribbleOn(value) + " }";
    }
};

template <>
struct Parameter<CPointInfoRecord*> : Pointed<CPointInfoRecord> {
    Parameter(Stage&, Arguments& arguments) { value.level = arguments.OneIn(2) ? value.level : arguments.Integer(); }
    ~Parameter() {
        for (const wchar_t* text : {value.tooltip, value.categoryText, value.extraText})
            devhost::ReleaseStringBlock(text);
    }
};

// The small objects that a host may bring, each answering what it likes.
struct Accessory : IPalette, ISharedObject, IValueReader, IValueWriter, devhost::CountedObject<Accessory> {
    explicit Accessory(Arguments& arguments)
        : CountedObject("accessory"), number(arguments.Integer()), value(arguments.Dynamic()) {
        using Self = Accessory;
        static const auto kPalette =
            Table<Self, 5>()
                .AddCounting<IPalette>()
                .Add(palette::bIsValid, Answer<true>)
                .Add(palette::nGetColour, [](Self& self, int32_t rank) { return Colour(self.number) * Colour(rank); });
        static const auto kShared = Table<Self, 5>().AddCounting<ISharedObject>().Add(
            shared_object::nGetKind, [](Self& self) { return SurfaceKind{self.number}; });
        static const auto kReader = Table<Self, 3>().AddCounting<IValueReader>().Add(
            value_reader::bRead, [](Self& self, const CReaderRecord*, uint32_t, DynamicValueRecord* out) {
                self.value.CopyTo(out);
                return true;
            });
        static const auto kWriter =
            Table<Self, 3>().AddCounting<IValueWriter>().Add(value_writer::bWrite, Answer<true>);
        IPalette::table = kPalette.Slots();
        ISharedObject::table = kShared.Slots();
        IValueReader::table = kReader.Slots();
        IValueWriter::table = kWriter.Slots();
    }

    int32_t number;
    devhost::Value value;
};

template <class Face>
requires std::derived_from<Accessory, Face>
struct Parameter<Face*> : Lent<Accessory> {
    Parameter(Stage&, Arguments& arguments) : Lent{arguments.OneIn(4) ? nullptr : MakeCounted<Accessory>(arguments)} {}
};

}  // namespace qelmar::sweeps
