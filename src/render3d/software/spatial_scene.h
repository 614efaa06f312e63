#pragma once

#include "model/graph.h"
#include "render3d/software/scene.h"

namespace qelmar {

// The scene of a chart that lies in the unit cube, seen under the chart's three view angles, which the mouse turns.
class CSpatialScene : public CScene3D {
public:
    // Turns the cube as the settings say, and fits it into the rectangle.
    void vSetUpForSpatialGraph(const CParamRecord& settings, const Rect& rect);

    // A drag with the left button turns the view, and a click goes to the graph. Both have the chart painted again,
    // in the course of which the host may replace the graph, and this scene with it.
    void nOnMouseMessage(CGraph& graph, const WindowMessage& message, Bool* handled);
    bool bIsButtonDown() const { return buttonDown_; }

private:
    // False while the mouse is still too near to where the last turn left it.
    bool TurnTo(CGraph& graph, Point mouse);

    bool buttonDown_ = false;
    bool turned_ = false;  // since the button went down
    Point lastMouse_;
};

}  // namespace qelmar
