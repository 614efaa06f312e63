// The language functions, by the signatures of their overloads.

#include "devhost/host_image.h"
#include "qelmar/host_font.h"
#include "tests/sweeps/hostile/stage.h"

namespace qelmar::sweeps {
namespace {

using namespace devhost;

// The arguments of one call, and what they point to.
class CallArguments {
public:
    CallArguments(Stage& stage, Arguments& arguments, std::string_view function)
        : stage_(stage), arguments_(arguments), function_(function) {}

    void Add(TypeCode code) {
        const bool namesChart = values.empty() && type_code::Base(code) != type_code::kInteger;
        values.push_back(namesChart ? Chart(code) : Make(code));
    }

    std::vector<Value> values;

private:
    // Not counted by the value that holds it.
    static Value Address(const void* address) { return Value::Of(ValueType::Int64, address); }

    Value Chart(TypeCode code) {
        if (code == type_code::kChartHandle) return ToValue(stage_.AnyChart(arguments_).Get());
        return arguments_.OneIn(16) ? arguments_.Text() : stage_.name;
    }

    Value Make(TypeCode code) {
        using namespace type_code;
        switch (Base(code)) {
            case kBoolean: return arguments_.IsHostile() ? arguments_.Integer() : arguments_.Between(0, 1);
            case kInteger: return arguments_.Integer();
            case kReal: return arguments_.Real();
            case kDuration: return Value::Duration(arguments_.Duration());
            case kDynamic: return arguments_.Dynamic();
            case kFileName: return arguments_.FileName();
            case kText8: return arguments_.OneIn(2) ? arguments_.Text() : SettingsOfAnyChart();
            case kWindow: return Address(arguments_.OneIn(2) ? stage_.Control().Window() : nullptr);
            case kFont:
            case kPicture:
            case kImageControl:
            case kTypedObject: return Address(arguments_.OneIn(8) ? nullptr : Object(Base(code)));
            default: return function_.starts_with("SaveAs") ? arguments_.FileName() : arguments_.Text();
        }
    }

    Value SettingsOfAnyChart() {
        stage_.round.Step("ChartXML");
        return stage_.Program().Call("ChartXML", stage_.AnyChart(arguments_).Get()).value;
    }

    const void* Object(TypeCode code) {
        if (code == type_code::kFont) {
            arguments_.ScribbleOn(font_);
            return &font_;
        }
        if (code == type_code::kPicture) {
            picture_ = NewPicture();
            return static_cast<IHostImage*>(picture_.Get());
        }
        image_ = MakeCounted<ImageControl>(Share<IHostControl>(&stage_.Control()));
        if (code == type_code::kImageControl) return static_cast<IImageControl*>(image_.Get());
        return static_cast<IImageHolder*>(image_.Get());
    }

    HostRef<HostImage> NewPicture() {
        if (arguments_.IsHostile()) return MakeCounted<HostImage>(std::vector<uint8_t>(arguments_.Below(64), 'B'));
        const Size size = {arguments_.Between(1, 40), arguments_.Between(1, 40)};
        const auto form = arguments_.OneIn(2) ? HostImage::Form::Picture : HostImage::Form::Bitmap;
        return MakeCounted<HostImage>(Image(size, kOpaqueBlack), form);
    }

    Stage& stage_;
    Arguments& arguments_;
    std::string_view function_;
    HostFontRecord font_ = {.faceName = L"Arial"};
    HostRef<HostImage> picture_;
    HostRef<ImageControl> image_;
};

}  // namespace

void CallFunction(Stage& stage, Arguments& arguments, std::string_view function) {
    const CFunctionRecord& record = *stage.Program().language.Functions().at(function);
    const COverloadEntry& overload = record.overloads[arguments.Below(record.overloadCount)];
    CallArguments call(stage, arguments, function);
    for (const TypeCode code : ParametersOf(overload)) call.Add(code);
    if (overload.parameterWord & COverloadEntry::kTakesMore) {
        for (size_t more = arguments.Below(4); more > 0; --more) call.Add(type_code::kText);
    }

    std::string line(function);
    for (const Value& value : call.values) line += ' ' + Shown(value);
    stage.round.Step(line);
    stage.Program().Invoke(overload, call.values);
}

void CallAnyFunction(Stage& stage, Arguments& arguments) {
    CallFunction(stage, arguments, arguments.Pick(stage.Program().language.Functions()).first);
}

}  // namespace qelmar::sweeps
