#pragma once

#include "model/graph.h"
#include "render3d/direct3d/device/library.h"
#include "render3d/direct3d/scene/scene.h"
#include "render3d/direct3d/scene/view_control.h"

namespace qelmar {

class CD3DRenderer;
class CD3DSolid;

// A chart that Direct3D draws into its window. Each paint also copies the frame to the graph's painter and draws the
// legend there, so that the control, an export and a print all have the same picture. When that cannot be done, the
// status is DrawingFailed, and the caller draws the chart's 2D type.
//
// The camera is in the stored settings: the user moves it between paints.
class CD3DGraph : public CGraph {
public:
    CD3DGraph();
    ~CD3DGraph() override;

    // The chart must have data to draw. No device is needed.
    virtual Scene BuildScene(const SceneFinish& finish) = 0;

    void Paint() final;
    intptr_t OnWindowMessage(const WindowMessage& message, Bool* handled) final;
    void ReleaseD3DResources() final;
    Colour GetSceneBackground() const final { return background_; }
    CD3DGraph* pGetDirect3DGraph() final { return this; }
    bool bIs2DClass() const final { return false; }
    bool bIsWholeChart() const final { return false; }

protected:
    virtual CameraRig Rig();
    // Gives a solid the colour of a series or a slice, and the finish.
    void Coat(CD3DSolid& solid, int32_t colourNumber, const SceneFinish& finish) const;

private:
    // Where the last paint put the scene, in pixels of the back buffer. A key or a drag has no painter to measure
    // the legend with, and draws there again.
    struct Stage {
        Rect viewport;
        std::wstring title;  // cut to the drawing's width, as a flat chart's is
    };

    // d3d_graph.cpp
    void ShowD3DMessage(uint32_t messageId);
    bool AcquireDevice(HWND__* window);
    SceneFinish FinishAtRest() const;
    void LayOut();
    void PlaceTitle();
    bool FitScene();
    void PlayIntro();
    bool Render(const Scene& scene, const CViewRecord& view, bool showsLabels);
    bool Present();
    void RenderFrame();
    bool CopyFrameToDC();
    void DrawLegendOverFrame();

    // d3d_graph_input.cpp
    void OnD3DKeyDown(uintptr_t key);
    void OnDrag(Point to);
    void ChooseSteered(const CViewRecord& before, Steering steering);
    void OnButtonUp(const WindowMessage& message);
    void PaintD3DWindow();

    Direct3DLibrary library_;
    std::unique_ptr<CD3DRenderer> renderer_;
    Scene scene_;
    Stage stage_;
    Colour background_;
    std::optional<CameraDrag> drag_;
    // Of the automatic fit, which centres the picture.
    float shiftX_ = 0;
    float shiftY_ = 0;
    bool introShown_ = false;
};

}  // namespace qelmar
