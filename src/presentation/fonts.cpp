/*
 * Makes a chart's fonts on its current painter and remembers what they have measured. pSelectFont
 * asks the graph's current FontMemory, which hands out the same SelectedFont for the same painter,
 * role and scale; without such a memory each call makes a new font. ChartFont is a thin handle
 * that shares the SelectedFont and adds a colour, and it answers null, zero or an empty size when
 * there is no font behind it.
 */
#include "presentation/fonts.h"

#include <unordered_map>

#include "drawing/host_font.h"
#include "model/graph.h"
#include "model/host_context.h"
#include "qelmar/font_hook.h"
#include "runtime/host_services.h"

namespace qelmar {
namespace {

constexpr double kHookedZoom = 2;
constexpr double kUpwardAngle = 90;
// Enough for every axis and legend; the labels of a million points are not worth keeping.
constexpr size_t kMaxRememberedExtents = 10'000;

// Report is tested first, and the host flag selects it even for a graph without a shared object.
// An empty answer means that the font is not offered to a hook.
std::optional<FontHookMode> HookMode(const CGraph& graph) {
    ISharedObject* shared = graph.SharedObject();
    const auto kind = shared ? std::optional(shared_object::nGetKind(shared)) : std::nullopt;
    if (kind == SurfaceKind::Report || Host().HasAnyFlag(host_flag::kFontHook)) return FontHookMode::Report;
    if (kind == SurfaceKind::Page) return FontHookMode::Page;
    return std::nullopt;
}

HostRef<IFontHook> pGetObjGate(const CGraph& graph) {
    IApplication* host = ApplicationOf(graph.HostContext());
    if (!host) return nullptr;
    const HostRef<IGate> objects = Adopt(pGetService<IGate>(host, application::kObjectGate));
    if (!objects) return nullptr;
    const HostRef<IGateObject> current = Adopt(gate::pGetCurrentObject(objects));
    return Adopt(current ? gate_object::pGetFontHook(current) : nullptr);
}

HostRef<IFont> MakeFont(const CGraph& graph, FontRole role, double scale) {
    HostRef<IFont> made = Adopt(painter::pCreateFont(graph.Painter()));
    if (!made) return nullptr;

    // The hook reads the original and writes the copy. Without a hook the copy keeps the
    // original's values.
    const LogFont& original = graph.working.Font(role).font;
    LogFont adapted = original;
    double zoom = 1;
    if (const auto mode = HookMode(graph)) {
        zoom = kHookedZoom;
        if (const auto hook = pGetObjGate(graph)) font_hook::Adapt(hook, &original, *mode, &adapted);
    }
    IHostControl* host = graph.pGetHostControl();
    // The control's own zoom replaces the hooked one, so kHookedZoom counts just for a graph
    // without a host control.
    if (host) zoom = control::dGetZoom(host);
    if (host && control::bGetOption(host, ControlOption::ZoomFonts)) {
        // Zoom and scale go into the height itself, so they are not set on the font as well: a
        // height of -12 at zoom 2 and scale 1.5 becomes -36. In the other branch the height stays
        // as it is and the font is told both factors.
        adapted.height = TruncatePixel(adapted.height * zoom * scale);
    } else {
        font::SetZoom(made, zoom);
        font::SetScale(made, scale);
    }
    *std::rbegin(adapted.faceName) = L'\0';
    font::SetLogFont(made, reinterpret_cast<const tagLOGFONTW*>(&adapted));
    return made;
}

}  // namespace

class SelectedFont {
public:
    SelectedFont(const CGraph& graph, FontRole role, double scale)
        : painter_(Share(graph.Painter())),
          role_(role),
          scale_(scale),
          useLayouts_(graph.working.chart.textLayouts),
          font_(MakeFont(graph, role, scale)) {}

    // The copy starts without remembered extents and without a turned font, since both belong to
    // the old size.
    SelectedFont(const SelectedFont& source, double points)
        : painter_(source.painter_),
          role_(source.role_),
          scale_(source.scale_),
          useLayouts_(source.useLayouts_),
          font_(ResizedFont(source.font_, points)) {}

    bool Is(IPainter* target, FontRole role, double scale) const {
        return painter_ == target && role_ == role && scale_ == scale;
    }

    IFont* Get() const { return font_; }

    IFont* Turned() {
        // Made on first use. If turning fails, the next call tries again.
        if (font_ && !turned_) turned_ = TurnedFont(font_, kUpwardAngle);
        return turned_;
    }

    // A text is copied only to be remembered, and to be measured, which wants its end marked.
    Size Measure(std::wstring_view text) {
        // The transparent hash and comparison let a view be looked up without building a string.
        if (const auto known = extents_.find(text); known != extents_.end()) return known->second;
        std::wstring whole(text);
        const Size size = nMeasureTextLayout(painter_, font_, whole.c_str(), {}, useLayouts_);
        // When the memory is full it keeps what it has, and further texts are measured at each
        // call.
        if (extents_.size() < kMaxRememberedExtents) extents_.emplace(std::move(whole), size);
        return size;
    }

private:
    // Holding the painter keeps its address from being reused, so Is can compare plain pointers.
    HostRef<IPainter> painter_;
    FontRole role_;
    double scale_;
    bool useLayouts_;
    HostRef<IFont> font_;
    HostRef<IFont> turned_;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>{}(text); }
    };
    std::unordered_map<std::wstring, Size, TextHash, std::equal_to<>> extents_;
};

IFont* ChartFont::Get() const { return selected_ ? selected_->Get() : nullptr; }

IFont* ChartFont::Turned() const { return selected_ ? selected_->Turned() : nullptr; }

double ChartFont::PointSize() const { return Get() ? HostFontDescription(Get()).size : 0; }

ChartFont ChartFont::Resized(double points) const {
    return {Get() ? std::make_shared<SelectedFont>(*selected_, points) : nullptr, role_, colour_};
}

Size ChartFont::Measure(std::wstring_view text) const {
    return Get() && !text.empty() ? selected_->Measure(text) : Size();
}

ChartFont pSelectFont(const CGraph& graph, FontRole role, double scale) {
    const Colour colour = graph.working.Font(role).colour;
    if (!graph.Painter()) return {nullptr, role, colour};
    FontMemory* memory = graph.display.fonts;
    return {memory ? memory->Select(role, scale) : std::make_shared<SelectedFont>(graph, role, scale), role, colour};
}

// Memories nest like a stack: each puts itself in front and its destructor puts the outer one
// back, so they must end in the reverse order of their making.
FontMemory::FontMemory(CGraph& graph) : graph_(graph), outer_(std::exchange(graph.display.fonts, this)) {}

FontMemory::~FontMemory() { graph_.display.fonts = outer_; }

std::shared_ptr<SelectedFont> FontMemory::Select(FontRole role, double scale) {
    for (const auto& known : fonts_) {
        if (known->Is(graph_.Painter(), role, scale)) return known;
    }
    // A SelectedFont whose font could not be made is kept too, so the same request is not tried
    // again while this memory lives.
    return fonts_.emplace_back(std::make_shared<SelectedFont>(graph_, role, scale));
}

}  // namespace qelmar
