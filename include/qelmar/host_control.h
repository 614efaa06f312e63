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
inline constexpr size_t kOperationCount = 3;
inline constexpr Operation<ITooltipOwner, 2, void(const wchar_t* text)> SetText;
}  // namespace tooltip_owner

enum class Redraw : int32_t { Later = 0, Now = 1 };

enum class ControlOption : int32_t {
    Crosshair = 0,
    TurnedPictures = 1,  // how turned category pictures are drawn
    ZoomFonts = 2,       // the engine multiplies font heights by dGetZoom itself
};

// A host image that a chart is drawn into offers the same operations. Any operation that the control leaves out
// may answer 0, except dGetZoom, which must answer a real, and 1 for no zoom: a slot that answers an integer leaves
// the real undefined. A control that draws needs 0, 1, 4, 8, 10, 12 and 28, and 3 to redraw when a program asks.
struct IHostControl : CountedInterface<0, 1> {};

namespace control {
template <size_t N, class Signature>
using Op = Operation<IHostControl, N, Signature>;

inline constexpr size_t kOperationCount = 31;

// The host may redraw from inside Refresh, and a redraw can replace the graph. With Redraw::Now it paints at once,
// through chart::PaintWithHost.
inline constexpr Op<3, void(Redraw)> Refresh;
// False: the chart takes the size of its own rectangle, or of the window of GetWindow.
inline constexpr Op<4, Bool(Size* out)> GetSize;
inline constexpr Op<6, HWND__*()> GetWindow;
inline constexpr Op<7, void*()> GetHandle;
// Hands over no reference: a control that keeps the chart takes one, and lets it go at the next call. The chart may
// be the one that the control holds already.
inline constexpr Op<8, void(IChart* chartOrNull)> AttachInterface;
// Just before GetPainter, and after the chart lets go of the control. The engine paints no background in a control:
// this is where the control clears its picture.
inline constexpr Op<9, void()> BeginDraw;
inline constexpr Op<10, IPainter*()> GetPainter;  // with a reference for the caller
// The first part of the saved settings' key: a host string, whose reference passes to the engine; or left null.
inline constexpr Op<11, void(wchar_t** hostString)> GetPersistenceBase;
// How much the control enlarges what it shows; 1 for nothing. Fonts are drawn at their size times this.
inline constexpr Op<12, double()> dGetZoom;
inline constexpr Op<13, Bool()> bAllowsDepthClip;
inline constexpr Op<14, Bool()> bDrawsCellShapes;  // gradient discs are drawn as a sector with an outline
inline constexpr Op<15, HDC__*(int32_t one, uintptr_t wParam, intptr_t lParam)> pBeginMouseDraw;
// Where the chart's picture begins in the painter's surface. False: at (0, 0).
inline constexpr Op<16, Bool(Point* out)> GetOrigin;
inline constexpr Op<17, Bool()> bGetAnimation;
inline constexpr Op<18, void()> StartAnimation;  // the control then steps the frames through the chart interface
inline constexpr Op<19, Bool()> bAllowsScrollStrips;
inline constexpr Op<20, void(Bool on)> SetAnimation;
inline constexpr Op<21, void(IChart*)> AfterPaint;
inline constexpr Op<22, Bool()> bTooltipLabelMode;  // the control shows the category itself: tooltips leave it out
inline constexpr Op<23, Bool(ControlOption)> bHasOption;
inline constexpr Op<24, Bool(ControlOption)> bGetOption;  // 0 for every option is a plain control
inline constexpr Op<25, void(ControlOption, Bool)> SetOption;
inline constexpr Op<26, int32_t()> nGetZoomMode;  // 0: pixel settings are taken as they are
// False: both factors are 1.
inline constexpr Op<27, Bool(int32_t one, double* x, double* y)> GetScaleFactors;
inline constexpr Op<28, Bool()> bIsReady;
inline constexpr Op<29, ITooltipOwner*()> pGetTooltipOwner;  // with a reference for the caller
inline constexpr Op<30, HWND__*(int32_t zero)> pGetDrawWindow;

// The answer of nGetZoomMode for which pixel settings are multiplied by the scale factors.
inline constexpr int32_t kZoomPixelSettings = 1;
}  // namespace control

// The control's zoom. It is not counted: the control takes it back before it goes. A control without one gives none.
struct IRangeListener : Interface {};

namespace range_listener {
template <size_t N, class Signature>
using Op = Operation<IRangeListener, N, Signature>;

inline constexpr size_t kOperationCount = 5;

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
