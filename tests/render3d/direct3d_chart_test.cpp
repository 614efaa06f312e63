// What a user sees of a Direct3D chart's camera and layout, read from its picture.
#include "tests/render3d/direct3d_chart.h"

namespace qelmar {
namespace {

constexpr double kDegreesClose = 1e-3;

TEST_F(Direct3DChart, KeepsTheCameraThatWasChosenThroughTypeChanges) {
    Do("ChartType", "c", ChartType::GroupedBar);
    ShowInWindow();
    Do("View3D", "c", ViewCode::Rotation, 45.0);
    Do("ChartType", "c", ChartType::GroupedBar3D);
    const devhost::Image turned = Redraw();
    EXPECT_NEAR(Rotation(), 45, kDegreesClose);

    for (const ChartType type : {ChartType::StackedBar3D, ChartType::GroupedBar, ChartType::DepthCylinder3D}) {
        Do("ChartType", "c", type);
        Redraw();
    }
    EXPECT_NEAR(Rotation(), 45, kDegreesClose);
    Do("ChartType", "c", ChartType::GroupedBar3D);
    EXPECT_TRUE(Redraw().pixels == turned.pixels) << "and back again";
}

TEST_F(Direct3DChart, TakesTheCameraOfItsNewTypeUnlessTheUserTurnedIt) {
    ShowInWindow();
    Do("ChartType", "c", ChartType::DepthBar3D);
    Redraw();
    // Depth rows are seen from the side and from above: 0.6363 and 0.6945 radians.
    EXPECT_NEAR(Rotation(), 323.543, kDegreesClose);
    EXPECT_NEAR(Do("View3D", "c", ViewCode::Elevation).AsReal(), 39.793, kDegreesClose);

    // A sixth of the window's height is a twelfth of a turn. The pie keeps its own elevation, which nobody changed.
    control->Drag({100, 100}, {180, 100});
    Do("ChartType", "c", ChartType::Pie3D);
    Redraw();
    EXPECT_NEAR(Rotation(), 353.543, kDegreesClose);
    EXPECT_NEAR(Do("View3D", "c", ViewCode::Elevation).AsReal(), 60, kDegreesClose);
}

}  // namespace
}  // namespace qelmar
