/*
 * Draws a whole chart frame on a Direct3D 9 device: the title, the sorted shapes and their labels.
 * Create makes the device and gives up unless the vertex buffer and both state blocks exist;
 * Render then clears, writes the title and hands over to DrawScene, which joins shapes and
 * interleaves axis labels. Shapes and text pass through the same stream_, whose failure flag
 * Render collects at the end. Text needs other device states than shapes, so Write saves the
 * current ones and puts them back.
 */
#include "render3d/direct3d/device/renderer.h"

#include "drawing/geometry.h"
#include "runtime/scope_exit.h"

namespace qelmar {
namespace {

constexpr D3DCOLOR kBackdropAmbient = 0x808080;

// Pixels with an alpha below 8 of 255 are dropped; the others are blended over the picture without
// regard to depth.
constexpr std::pair<D3DRENDERSTATETYPE, DWORD> kTextRenderStates[] = {
    {D3DRS_ALPHABLENDENABLE, TRUE},         {D3DRS_ALPHATESTENABLE, TRUE}, {D3DRS_ALPHAREF, 8},
    {D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL}, {D3DRS_ZENABLE, FALSE},        {D3DRS_MULTISAMPLEANTIALIAS, FALSE},
};

// Colour and alpha are each the product of texture and vertex, so a white texel takes on the
// text's colour and a transparent one leaves no trace.
constexpr std::pair<D3DTEXTURESTAGESTATETYPE, DWORD> kTextStageStates[] = {
    {D3DTSS_COLOROP, D3DTOP_MODULATE}, {D3DTSS_COLORARG1, D3DTA_TEXTURE}, {D3DTSS_COLORARG2, D3DTA_DIFFUSE},
    {D3DTSS_ALPHAOP, D3DTOP_MODULATE}, {D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
};

// The device is the chart's own, so all that is not named here or above keeps Direct3D's default.
constexpr std::pair<D3DRENDERSTATETYPE, DWORD> kFixedRenderStates[] = {
    {D3DRS_CULLMODE, D3DCULL_NONE},          {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA}, {D3DRS_DITHERENABLE, TRUE},
    {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA}, {D3DRS_SPECULARENABLE, TRUE},
};

// Between BeginStateBlock and EndStateBlock the calls are recorded and not carried out. The
// constructor records the same list twice: textState_ keeps these values, while savedState_ needs
// just the list, because Capture overwrites its values with the device's current ones. A state
// added to the two tables is thereby also restored after text. Null when recording cannot begin.
HostRef<IDirect3DStateBlock9> RecordTextState(IDirect3DDevice9& device) {
    if (FAILED(device.BeginStateBlock())) return nullptr;
    // This puts the texture of stage 0 on the list, so that restoring brings back the one bound
    // before the text.
    device.SetTexture(0, nullptr);
    for (const auto& [state, value] : kTextRenderStates) device.SetRenderState(state, value);
    for (const auto& [state, value] : kTextStageStates) device.SetTextureStageState(0, state, value);
    return Obtain<IDirect3DStateBlock9>(device, &IDirect3DDevice9::EndStateBlock);
}

void SetTransform(IDirect3DDevice9& device, D3DTRANSFORMSTATETYPE kind, const Matrix4f& matrix) {
    const auto converted = std::bit_cast<D3DMATRIX>(matrix);
    device.SetTransform(kind, &converted);
}

void SetCamera(IDirect3DDevice9& device, const Camera& camera) {
    SetTransform(device, D3DTS_WORLD, camera.world);
    SetTransform(device, D3DTS_VIEW, camera.view);
    SetTransform(device, D3DTS_PROJECTION, camera.projection);
}

void SetViewport(IDirect3DDevice9& device, const Rect& rect) {
    const D3DVIEWPORT9 viewport = {Saturate<DWORD>(rect.left),
                                   Saturate<DWORD>(rect.top),
                                   Saturate<DWORD>(rect.Width()),
                                   Saturate<DWORD>(rect.Height()),
                                   /*MinZ=*/0,
                                   /*MaxZ=*/1};
    device.SetViewport(&viewport);
}

struct Brightness {
    float diffuse;
    float specular;
};

void SetLight(IDirect3DDevice9& device, DWORD number, Vector3f direction, Brightness brightness) {
    const auto [diffuse, specular] = brightness;
    const D3DLIGHT9 light = {.Type = D3DLIGHT_DIRECTIONAL,
                             .Diffuse = {diffuse, diffuse, diffuse, 0},
                             .Specular = {specular, specular, specular, 0},
                             .Direction = std::bit_cast<D3DVECTOR>(direction)};
    device.SetLight(number, &light);
    device.LightEnable(number, TRUE);
}

// A weaker light comes from the opposite side. Solids have no ambient light, so a face that both graze is black.
void SetupLights(IDirect3DDevice9& device, Vector3f source) {
    constexpr D3DMATERIAL9 kMaterial = {.Diffuse = {1, 1, 1, 1}, .Ambient = {1, 1, 1, 1}, .Power = 20};
    device.SetMaterial(&kMaterial);
    // A directional light is described by the way it travels, hence from the source to the centre.
    // A source at (0.5, 0.5, -2) gives (0, 0, 1).
    const Vector3f direction = Normalised(kSceneCentre - source);
    SetLight(device, 0, direction, {.diffuse = 1, .specular = 0.5f});
    SetLight(device, 1, -direction, {.diffuse = 0.5f, .specular = 0.2f});
}

// A backdrop is drawn before all else and behind it, so it needs no depth: then the lines on it always show, at any
// slope.
void SetBackdropStates(IDirect3DDevice9& device, bool on) {
    device.SetRenderState(D3DRS_AMBIENT, on ? kBackdropAmbient : 0);
    device.SetRenderState(D3DRS_ZWRITEENABLE, !on);
}

// With ZENABLE off, depth is neither tested nor written, so blended shapes cover each other in the
// order in which they are submitted.
void SetTransparencyStates(IDirect3DDevice9& device, bool on) {
    device.SetRenderState(D3DRS_ALPHABLENDENABLE, on);
    device.SetRenderState(D3DRS_ZENABLE, !on);
}

}  // namespace

std::unique_ptr<CD3DRenderer> CD3DRenderer::Create(IDirect3D9& direct3D, HWND window, int32_t samples,
                                                   const Fonts& fonts) {
    auto device = pCreateD3DDevice(direct3D, window, samples);
    if (!device) return nullptr;
    auto renderer = std::make_unique<CD3DRenderer>(std::move(device), window, samples, fonts);
    // The constructor cannot report failure, so its results are tested here. A renderer that lacks
    // one of them is destroyed along with its device.
    return renderer->stream_ && renderer->savedState_ && renderer->textState_ ? std::move(renderer) : nullptr;
}

// Members are initialised in the order of their declaration: device_ comes first because the
// stream and the blocks are made from it, and it is released last, after them and the fonts.
CD3DRenderer::CD3DRenderer(HostRef<IDirect3DDevice9> device, HWND window, int32_t samples, const Fonts& fonts)
    : device_(std::move(device)),
      window_(window),
      samples_(samples),
      fontRecords_(fonts),
      stream_(*device_),
      savedState_(RecordTextState(*device_)),
      textState_(RecordTextState(*device_)) {
    // Neither the text blocks nor the functions that switch states for shapes touch these, so
    // setting them once is enough.
    for (const auto& [state, value] : kFixedRenderStates) device_->SetRenderState(state, value);
}

bool CD3DRenderer::Serves(HWND window, int32_t samples) const {
    return window == window_ && samples == samples_ && !IsLost();
}

// Fonts are made on first use and remade when their record has changed, since fontRecords_ refers
// to the caller's array. Remaking destroys the old font, so do not keep the reference across
// calls.
CD3DFont& CD3DRenderer::pGetD3DFont(FontRole role) {
    const LogFont& wanted = fontRecords_[static_cast<size_t>(role)].font;
    std::optional<CD3DFont>& font = fonts_[static_cast<size_t>(role)];
    if (!font || !font->IsMadeFrom(wanted)) font.emplace(*device_, wanted);
    return *font;
}

bool CD3DRenderer::Render(const FrameRequest& frame) {
    // Clear is confined to the current viewport, and DrawScene left that at the scene's part in
    // the frame before. The title, too, is placed in the whole back buffer.
    SetViewport(*device_, RectAt({}, BackBufferSize()));
    device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, ToArgb(frame.background), 1, 0);
    if (FAILED(device_->BeginScene())) return false;
    // Ends the scene on every way out once BeginScene has succeeded.
    const ScopeExit endScene([&] { device_->EndScene(); });
    Write(frame.title, frame.titleCorner, FontRole::Title, FontRole::Title);
    if (!frame.viewport.IsEmpty()) DrawScene(frame);
    // A lost device takes every call and draws nothing.
    return !stream_.TakeFailure() && !IsLost();
}

void CD3DRenderer::DrawScene(const FrameRequest& frame) {
    SetViewport(*device_, frame.viewport);
    SetCamera(*device_, frame.camera);
    SetupLights(*device_, frame.light);

    const auto drawables = frame.scene.SortDrawables(frame.camera.eye);
    // A draw call costs the device far more than the vertices in it: the shapes that follow each other in the same
    // states go to it as one, so that a frame costs what its vertices cost, not its solids.
    Shape3D joined;
    // Submits what has been gathered and starts an empty shape with the states of the next one.
    // Two opaque shapes followed by a blended one thus make two groups. Calling it with nothing
    // gathered is harmless, as DrawShape returns at once without records.
    const auto drawJoined = [&](const Shape3D& next) {
        DrawShape(joined);
        joined = {.blended = next.blended, .backdrop = next.backdrop};
    };
    for (const CD3DDrawable* drawable : drawables) {
        const Shape3D shape = drawable->Build(frame.camera.eye);
        if (shape.blended != joined.blended || shape.backdrop != joined.backdrop) drawJoined(shape);
        // A strip cannot be split between two draws, so the joined ones are held to the length
        // that the stream takes in one piece.
        joined.Append(shape, VertexStream::kLongestStrip);
        if (!frame.showsLabels || shape.labels.empty()) continue;
        // Its labels lie over it.
        drawJoined(shape);
        // As on a flat axis, a label that would touch the one before it is left out.
        std::optional<CRectXYWH> previous;
        // A label that was left out does not become `previous`. With labels at 0 to 30, 20 to 50
        // and 40 to 70 on one line, the second is skipped and the third, compared with the first,
        // is drawn.
        for (const AxisLabel& label : shape.labels) {
            const auto drawn = DrawLabel(label, frame, previous);
            if (drawn) previous = drawn;
        }
    }
    // The last group has no successor to trigger its drawing.
    DrawShape(joined);
    if (!frame.showsLabels) return;
    // Value labels wait for a second pass, so that no shape drawn later covers them.
    for (const CD3DDrawable* drawable : drawables) {
        if (const auto label = drawable->GetLabel()) DrawLabel(*label, frame);
    }
}

void CD3DRenderer::DrawShape(const Shape3D& shape) {
    if (shape.records.empty()) return;
    SetTransparencyStates(*device_, shape.blended);
    if (shape.backdrop) SetBackdropStates(*device_, true);
    for (const CD3DPrimitiveRecord& record : shape.records) {
        // A record's `first` counts within the array of its own kind, lines or surface, so the
        // type has to choose the array before the range is cut out.
        if (IsLine(record.type)) {
            stream_.Draw(record.type, std::span(shape.lines).subspan(record.first, record.count));
            continue;
        }
        stream_.Draw(record.type, std::span(shape.surface).subspan(record.first, record.count));
    }
    // Left on, the backdrop's ambient light would brighten the solids that follow, and they would
    // write no depth. The transparency states need no such reset, because they are set for each
    // shape that is drawn.
    if (shape.backdrop) SetBackdropStates(*device_, false);
}

std::optional<CRectXYWH> CD3DRenderer::DrawLabel(const AxisLabel& label, const FrameRequest& frame,
                                                 const std::optional<CRectXYWH>& previous) {
    const Size size = MeasureText(FontRole::Labels, label.text);
    const auto at = PlaceLabel(label, size, frame.camera, frame.viewport);
    if (!at) return std::nullopt;
    const CRectXYWH box = {at->x, at->y, size.width, size.height};
    if (previous && bRectsOverlap(box, *previous)) return std::nullopt;
    // The letters come from the Labels font, but their colour from the record of the axis titles.
    Write(label.text, *at, FontRole::Labels, FontRole::AxisTitles);
    return box;
}

// Unlike axis labels, these are not tested for overlap, and they can be turned.
void CD3DRenderer::DrawLabel(const ValueLabel& label, const FrameRequest& frame) {
    const Size size = MeasureText(FontRole::Labels, label.text);
    if (const auto at = PlaceLabel(label, size, frame.valueDirection, frame.camera, frame.viewport)) {
        Write(label.text, *at, FontRole::Labels, FontRole::Labels, frame.valueDirection);
    }
}

void CD3DRenderer::Write(std::wstring_view text, Point at, FontRole font, FontRole colour, TextDirection direction) {
    if (text.empty()) return;
    // Capture has to come before textState_ is applied, or the text's own states would be saved.
    // Without the restore, alpha testing and the texture would stay on for the next shape, since
    // DrawShape does not set them.
    savedState_->Capture();
    const ScopeExit restore([&] { savedState_->Apply(); });
    textState_->Apply();
    pGetD3DFont(font).nDrawText(stream_, text, at, ToArgb(fontRecords_[static_cast<size_t>(colour)].colour), direction,
                                BackBufferSize());
}

}  // namespace qelmar
