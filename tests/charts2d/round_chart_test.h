#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "devhost/host_image.h"
#include "devhost/painter/recorder.h"
#include "model/point_info.h"
#include "model/series/series_style.h"
#include "qelmar/chart.h"
#include "qelmar/settings.h"
#include "tests/support/control_test.h"

namespace qelmar {

// A bare chart "c" that fills a control: no title, legend, frame, gradient or labels, and black outlines.
// Its centre is at (320, 240).
class RoundChartTest : public ControlTest {
protected:
    using Values = std::vector<std::optional<double>>;
    using Texts = std::vector<std::wstring>;
    static constexpr Point kCentre{320, 240};

    using ControlTest::ControlTest;

    static constexpr Colour ColourOf(int32_t number) { return 0x507000 + 0x10 * number; }

    // Categories are labelled with a letter, from "A" for number 1 on.
    void NewChart(ChartType type, const Values& values, int32_t first = 1) {
        control->Close();
        Do("CreateChart", "c", type);
        for (int32_t category = first; const auto& value : values) {
            if (value) Do("SeriesValue", "c", 1, category, *value);
            Do("CategoryLabel", "c", category, std::string(1, static_cast<char>('A' + (category - 1) % 26)).c_str());
            if (type != ChartType::Radar) Do("CategoryColour", "c", category, ColourOf(category));
            ++category;
        }
        control->Show(L"c");
        Params().frame = Params().gradient = Params().automaticOutline = false;
        Params().titlePosition = Params().legendPosition = Position::None;
        ShowAllLabels(false);
    }

    void Show(LabelPart part, bool on = true) { Do("DefaultLabelOption", "c", part, on); }

    void ShowAllLabels(bool on = true) {
        for (const LabelPart part : {LabelPart::Category, LabelPart::Value, LabelPart::Percentage}) Show(part, on);
    }

    devhost::Image Painted() {
        recorder.reset();
        control->Paint();
        return control->Picture();
    }

    // Paints into a new `recorder`, which also takes all later paints.
    const devhost::Recorder& Record() {
        recorder.emplace();
        control->Paint();
        return *recorder;
    }

    void RecordAnimation(int32_t step, int32_t stepCount) {
        chart::SetAnimationStepCount(Chart(), stepCount);
        chart::SetAnimationStep(Chart(), step);
        Record();
    }

    // Gives the single column a picture of 100 by 200 pixels.
    void FillImage(int32_t opacityPercent) {
        const auto image = MakeCounted<devhost::HostImage>(devhost::Image({100, 200}, devhost::kOpaqueBlack));
        Do("FillImage", "c", image.Get(), opacityPercent);
    }

    // Degrees clockwise from the top.
    static Point At(double degrees, double distance, Point centre = kCentre) {
        const double angle = degrees * std::numbers::pi / 180;
        return {centre.x + static_cast<int32_t>(std::lround(std::sin(angle) * distance)),
                centre.y - static_cast<int32_t>(std::lround(std::cos(angle) * distance))};
    }

    static Colour ColourAt(const devhost::Image& image, Point pixel) { return image.ColourAt(pixel.x, pixel.y); }

    std::wstring TooltipAt(Point pixel) {
        control->Hover(pixel);
        return control->tooltipText;
    }

    devhost::Outcome Property(PointProperty property, Point pixel) {
        return Call("PointProperty", "c", property, pixel.x, pixel.y);
    }

    // The category that the chart finds there, or kNoPoint.
    int32_t Hit(Point pixel) {
        const devhost::Outcome outcome = Property(PointProperty::Point, pixel);
        return outcome.status == Status::Ok ? outcome.value.AsInteger() : kNoPoint;
    }

    std::optional<devhost::Recorder> recorder;
};

}  // namespace qelmar
