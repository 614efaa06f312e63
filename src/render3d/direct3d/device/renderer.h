// The thin layer that submits a scene to the device of a window.
#pragma once

#include "render3d/direct3d/device/font.h"
#include "render3d/direct3d/scene/scene.h"

namespace qelmar {

struct FrameRequest {
    const Scene& scene;
    Camera camera;
    Rect viewport;  // empty: no scene
    Colour background;
    Vector3f light;  // where the main light comes from
    std::wstring_view title;
    Point titleCorner;
    bool showsLabels;
    TextDirection valueDirection;
};

class CD3DRenderer {
public:
    using Fonts = std::array<CFontRecord, kFontRoleCount>;

    // Null when the device, its buffer or its state blocks cannot be made. `fonts` must outlive the renderer.
    static std::unique_ptr<CD3DRenderer> Create(IDirect3D9& direct3D, HWND window, int32_t samples, const Fonts& fonts);
    CD3DRenderer(HostRef<IDirect3DDevice9> device, HWND window, int32_t samples, const Fonts& fonts);

    // Whether it was made for just that, and its device is not lost.
    bool Serves(HWND window, int32_t samples) const;
    IDirect3DDevice9& Device() const { return *device_; }
    Size BackBufferSize() const { return SizeOf(Describe(BackBufferOf(*device_))); }

    Size MeasureText(FontRole role, std::wstring_view text) { return pGetD3DFont(role).vMeasureText(text); }

    // Into the back buffer. False when the frame is not whole: the device is lost, or refused the scene or a lock.
    bool Render(const FrameRequest& frame);
    bool Present() { return SUCCEEDED(device_->Present(nullptr, nullptr, nullptr, nullptr)); }

private:
    bool IsLost() const { return FAILED(device_->TestCooperativeLevel()); }
    CD3DFont& pGetD3DFont(FontRole role);
    void DrawScene(const FrameRequest& frame);
    void DrawShape(const Shape3D& shape);
    // Where it was drawn; none when it was not, also because it would touch `previous`.
    std::optional<CRectXYWH> DrawLabel(const AxisLabel& label, const FrameRequest& frame,
                                       const std::optional<CRectXYWH>& previous);
    void DrawLabel(const ValueLabel& label, const FrameRequest& frame);
    void Write(std::wstring_view text, Point at, FontRole font, FontRole colour,
               TextDirection direction = TextDirection::Horizontal);

    HostRef<IDirect3DDevice9> device_;
    HWND window_;
    int32_t samples_;
    const Fonts& fontRecords_;
    VertexStream stream_;
    HostRef<IDirect3DStateBlock9> savedState_;
    HostRef<IDirect3DStateBlock9> textState_;
    std::array<std::optional<CD3DFont>, kFontRoleCount> fonts_;
};

}  // namespace qelmar
