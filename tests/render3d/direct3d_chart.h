/*
 * Sets up a one-bar 3D chart named "c" for Direct3D tests, which change it through Do, show it
 * with ShowInWindow and judge the pictures that Redraw returns.
 */
#pragma once

#include "devhost/control/chart_control.h"
#include "drawing/colours.h"
#include "qelmar/parameter_codes.h"
#include "tests/support/control_test.h"

namespace qelmar {

inline bool IsBarRed(Colour colour) { return Red(colour) > 100 && Green(colour) < 20 && Blue(colour) < 20; }

// One opaque red bar of full height: from the front it covers the middle of the picture.
class Direct3DChart : public ControlTest {
protected:
    Direct3DChart() {
        Do("CreateChart", "c", ChartType::GroupedBar3D);
        Do("SeriesValue", "c", 1, 10.0);
        // Red is the lowest byte, so this is red 255 with no green or blue.
        Do("SeriesColour", "c", 1, 0x0000FF);
        Do("Gradient", "c", false);
        Do("View3D", "c", ViewCode::Transparency, 0);
        Do("View3D", "c", ViewCode::Intro, 0);
    }

    void ShowInWindow() {
        control->OpenWindow(L"c");
        // A failed ASSERT leaves only this method; the calling test runs on.
        ASSERT_TRUE(control->Show(L"c"));
    }

    devhost::Image Redraw() {
        Do("DrawChart", "c");
        return control->Picture();
    }

    static bool ShowsTheBar(const devhost::Image& image) {
        // The white corner rules out a picture that is red all over.
        return IsBarRed(image.ColourAt(image.size.width / 2, image.size.height / 2)) && image.ColourAt(1, 1) == kWhite;
    }

    double Rotation() { return Do("View3D", "c", ViewCode::Rotation).AsReal(); }
    // The chart as a type seen from a camera.
    void TurnTo(ChartType type, double rotation, double elevation) {
        // The type goes first because a new type can bring its own camera; the angles set after it
        // then hold.
        Do("ChartType", "c", type);
        Do("View3D", "c", ViewCode::Rotation, rotation);
        Do("View3D", "c", ViewCode::Elevation, elevation);
    }
    ChartType DrawnType() { return static_cast<ChartType>(Do("ChartType", "c").AsInteger()); }
};

}  // namespace qelmar
