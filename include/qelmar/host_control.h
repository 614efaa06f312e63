// The host's chart control, which owns the window that a chart is drawn in, and the objects that come with it.
#pragma once

#include "qelmar/geometry.h"
#include "qelmar/interface.h"

struct HDC__;
struct HWND__;

namespace qelmar {

struct IChart;
struct IPainter;

// Takes the texts of a control that shows tooltips by itself.
struct ITooltipOwner : CountedInterface<0, 1> {};

namespace tooltip_owner {
inline constexpr Operation<ITooltipOwner, 2, void(const wchar_t* text)> SetText;
}

enum class Redraw : int32_t { Later = 0, Now = 1 };

enum class ControlOption : int32_t {
    Crosshair = 0,
    TurnedPictures = 1,  // how turned category pictures are drawn
    ZoomFonts = 2,       // the engine multiplies font heights by dGetZoom itself
};

// A host image that a chart is drawn into offers the same operations.
struct IHostControl : CountedInterface<0, 1> {};

namespace control {
template <size_t N, class Signature>
using Op = Operation<IHostControl, N, Signature>;

// The host may redraw from inside Refresh, and a redraw can replace the graph.
inline constexpr Op<3, void(Redraw)> Refresh;
inline constexpr Op<4, Bool(Size* out)> GetSize;
inline constexpr Op<6, HWND__*()> GetWindow;
inline constexpr Op<7, void*()> GetHandle;
inline constexpr Op<8, void(IChart* chartOrNull)> AttachInterface;
inline constexpr Op<9, void()> BeginDraw;
inline constexpr Op<10, IPainter*()> GetPainter;                         // with a reference for the caller
inline constexpr Op<11, void(wchar_t** hostString)> GetPersistenceBase;  // the first part of the saved settings' key
inline constexpr Op<12, double()> dGetZoom;
inline constexpr Op<13, Bool()> bAllowsDepthClip;
inline constexpr Op<14, Bool()> bDrawsCellShapes;  // gradient discs are drawn as a sector with an outline
inline constexpr Op<15, HDC__*(int32_t one, uintptr_t wParam, intptr_t lParam)> pBeginMouseDraw;
inline constexpr Op<16, Bool(Point* out)> GetOrigin;
inline constexpr Op<17, Bool()> bGetAnimation;
inline constexpr Op<18, void()> StartAnimation;  // the control then steps the frames through the chart interface
inline constexpr Op<19, Bool()> bAllowsScrollStrips;
inline constexpr Op<20, void(Bool on)> SetAnimation;
inline constexpr Op<21, void(IChart*)> AfterPaint;
inline constexpr Op<22, Bool()> bTooltipLabelMode;  // the control shows the category itself: tooltips leave it out
inline constexpr Op<23, Bool(ControlOption)> bHasOption;
inline constexpr Op<24, Bool(ControlOption)> bGetOption;
inline constexpr Op<25, void(ControlOption, Bool)> SetOption;
inline constexpr Op<26, int32_t()> nGetZoomMode;
inline constexpr Op<27, Bool(int32_t one, double* x, double* y)> GetScaleFactors;
inline constexpr Op<28, Bool()> bIsReady;
inline constexpr Op<29, ITooltipOwner*()> pGetTooltipOwner;  // with a reference for the caller
inline constexpr Op<30, HWND__*(int32_t zero)> pGetDrawWindow;

// The answer of nGetZoomMode for which pixel settings are multiplied by the scale factors.
inline constexpr int32_t kZoomPixelSettings = 1;
}  // namespace control

// The control's zoom. It is not counted: the control takes it back before it goes.
struct IRangeListener : Interface {};

namespace range_listener {
template <size_t N, class Signature>
using Op = Operation<IRangeListener, N, Signature>;

inline constexpr Op<0, void(Bool on)> SetHorizontalZoom;
inline constexpr Op<1, void(Bool on)> SetVerticalZoom;
inline constexpr Op<2, void(double minimum, double maximum)> SetXRange;
inline constexpr Op<3, void(double minimum, double maximum)> SetYRange;
inline constexpr Op<4, void()> ResetZoom;
}  // namespace range_listener

// Tells the engine what kind of surface the control stands on.
struct ISharedObject : CountedInterface<0, 1> {};

enum class SurfaceKind : int32_t { Page = 2, Report = 4, FullDisplay = 6 };

namespace shared_object {
inline constexpr Operation<ISharedObject, 4, SurfaceKind()> nGetKind;
}

}  // namespace qelmar
