/*
 * Prints a chart in one of two ways: drawn straight onto a printer's device context, or recorded
 * in an enhanced metafile that the host's component places on its page. PrintDialog takes the
 * second way when the host supplies a component. Both ways draw while a PrintPass lives, which
 * lends the graph its stored settings and puts the earlier state back. After a dialog or the start
 * of a document the graph is fetched from the slot again, as it may have changed. The metafiles
 * are kept in one list for the whole module.
 */
#include "presentation/end_user/print.h"

#include <list>

#include "drawing/gdi.h"
#include "model/graph.h"
#include "model/graph_slot.h"
#include "model/host_context.h"
#include "presentation/chart_frame.h"
#include "presentation/display.h"
#include "presentation/end_user/system_calls.h"
#include "presentation/export.h"
#include "presentation/paint.h"
#include "qelmar/barrier.h"
#include "qelmar/printing.h"
#include "runtime/paths.h"
#include "runtime/scope_exit.h"
#include "runtime/text/number_text.h"

namespace qelmar {
namespace {

using printing::kCurrent;

// While this lives, the graph draws its stored settings in print colours. It is left as it was last drawn.
class PrintPass {
public:
    // Both copies are made in the initialiser list, before the body touches the working settings;
    // taken any later, they would not hold the state to return to.
    explicit PrintPass(CGraph& graph) : graph_(graph), working_(graph.working), stored_(graph.stored) {
        UseStoredSettings(graph);
        // A change of target is for the next paint to make.
        graph.working.display.mode = working_.display.mode;
        graph.working.display.control = working_.display.control;
        graph.display.printing = true;
    }
    PrintPass(const PrintPass&) = delete;

    ~PrintPass() {
        // The plain resets come first, so they take effect whatever happens to the assignments in
        // Guarded. The page scale is set by the code that draws during the pass, and must not
        // reach the next paint on the screen.
        graph_.display.printing = false;
        graph_.display.pageScale = {1, 1};
        Guarded([this] {
            graph_.working.CGraphSettings::operator=(std::move(working_));
            graph_.stored.CGraphSettings::operator=(std::move(stored_));
        });
    }

private:
    CGraph& graph_;
    CGraphSettings working_;
    CGraphSettings stored_;
};

// The pixels and the millimetres of a device.
struct Measures {
    explicit Measures(HDC dc)
        : pixels{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)},
          millimetres{GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE)} {}

    Rect ToPixels(const Rect& rect) const { return Scaled(rect, pixels, millimetres); }
    Rect ToMillimetres(const Rect& rect) const { return Scaled(rect, millimetres, pixels); }

    Size pixels;
    Size millimetres;

private:
    static Rect Scaled(const Rect& rect, Size times, Size per) {
        // MulDiv multiplies in 64 bits and rounds to the nearest: on a page of 200 mm and 4800
        // pixels, 10 mm is pixel 240. A device size of 0 gives -1 for both edges along that axis,
        // and so no extent.
        return {MulDiv(rect.left, times.width, per.width), MulDiv(rect.top, times.height, per.height),
                MulDiv(rect.right, times.width, per.width), MulDiv(rect.bottom, times.height, per.height)};
    }
};

// ---- Straight to a printer

// Null when the user cancels, or there is no printer.
OwnedDC ChoosePrinter(HWND owner, DWORD flags) {
    PRINTDLGW dialog{.lStructSize = sizeof dialog, .hwndOwner = owner, .Flags = PD_RETURNDC | flags};
    const bool chosen = System().choosePrinter(&dialog);
    // The dialog allocates these two blocks and leaves them to the caller. The device context does
    // not depend on them, so they go whether or not a printer was chosen.
    for (const HGLOBAL block : {dialog.hDevMode, dialog.hDevNames}) {
        if (block) GlobalFree(block);
    }
    return OwnedDC(chosen ? dialog.hDC : nullptr);
}

// With PD_RETURNDEFAULT the call answers for the default printer without showing a dialog, hence
// no owner.
OwnedDC pGetDefaultPrinterDC() { return ChoosePrinter(nullptr, PD_RETURNDEFAULT); }

void MapChartToPage(CGraph& graph, HDC printer, Rect area) {
    const Measures page(printer);
    if (area.IsEmpty()) {
        // The margin is taken in millimetres: 10 on a page of 210 by 297 leaves the area from 10,
        // 10 to 200, 287.
        const int32_t margin = graph.ScaledMargin(Margin::Page);
        area = {margin, margin, page.millimetres.width - margin, page.millimetres.height - margin};
    }
    const Rect from = GetDrawingRect(graph, FrameInset::Without);
    const Rect to = page.ToPixels(area);
    // The mode has to be set before the extents, which the fixed modes ignore. This one scales
    // each axis by itself, so the chart fills the area even when the proportions differ.
    SetMapMode(printer, MM_ANISOTROPIC);
    SetWindowOrgEx(printer, from.left, from.top, nullptr);
    SetWindowExtEx(printer, from.Width(), from.Height(), nullptr);
    SetViewportOrgEx(printer, to.left, to.top, nullptr);
    SetViewportExtEx(printer, to.Width(), to.Height(), nullptr);
    // A side without extent gives 1 instead of a division by zero. A chart 800 wide on 4000 pixels
    // gives 5.
    const auto ratio = [](double page, double chart) { return page > 0 && chart > 0 ? page / chart : 1.0; };
    graph.display.pageScale = {ratio(to.Width(), from.Width()), ratio(to.Height(), from.Height())};
}

// ---- Through the host's component

// An empty file of a name that nobody else has, deleted with this.
class PrintFile {
public:
    PrintFile() {
        constexpr int kAttempts = 100;
        // Shared by all objects, so each attempt has a new number; the process id keeps apart the
        // names of programs running at the same time.
        static constinit uint32_t serial = 0;
        const auto folder = bGetTempFolder();
        for (int attempt = 0; folder && name_.empty() && attempt < kAttempts; ++attempt) {
            Claim(*folder + L"qelmar-" + IntegerText(GetCurrentProcessId()) + L'-' + IntegerText(++serial) + L".emf");
        }
    }
    PrintFile(const PrintFile&) = delete;
    ~PrintFile() {
        if (!name_.empty()) DeleteFileW(name_.c_str());
    }

    // Empty when no file could be made.
    const std::wstring& Name() const { return name_; }

private:
    void Claim(std::wstring name) {
        // CREATE_NEW tests for the name and takes it in one step, so a file that already exists is
        // never taken over.
        const HANDLE file =
            CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (file == INVALID_HANDLE_VALUE) return;
        // Opened without sharing, the file must be closed before the metafile can be written to it
        // by name.
        CloseHandle(file);
        name_ = std::move(name);
    }

    std::wstring name_;
};

// A list, since PlaceOnPage keeps an iterator and a reference to its entry while others may be
// added. The entries can be neither copied nor moved.
std::list<PrintFile> printFiles;

// Multiplied in 64 bits before saturating, as 30,000,000 mm would already exceed 32 bits.
Rect InHundredths(const Rect& rect) {
    const auto scaled = [](int64_t millimetres) { return Saturate(millimetres * 100); };
    return {scaled(rect.left), scaled(rect.top), scaled(rect.right), scaled(rect.bottom)};
}

// The largest rectangle of the chart's proportions, at the corner of the area or of the page.
RectF Fit(const Rect& chart, const Rect& area, SizeF page) {
    const SizeF room = area.IsEmpty() ? page : SizeF{double(area.Width()), double(area.Height())};
    // The smaller ratio wins, so neither side overflows: a chart of 200 by 100 in a room of 100 by
    // 100 gets 0.5, and becomes 100 by 50. The chart must not be empty; PlaceOnPage sees to that.
    const double scale = std::min(room.width / chart.Width(), room.height / chart.Height());
    const SizeF size = {scale * chart.Width(), scale * chart.Height()};
    if (area.IsEmpty()) return {0, 0, std::trunc(size.width), std::trunc(size.height)};
    return {double(area.left), double(area.top), size.width, size.height};
}

bool PlaceOnPage(CGraph& graph, IPrintComponent* component, const Rect& area, SizeF page) {
    const ScreenDC screen = GetScreenDC();
    if (!screen) return false;
    const PrintPass pass(graph);
    // Measured after the pass has begun, so that the rectangle belongs to the settings being
    // printed.
    const Rect frame = Measures(screen.get()).ToMillimetres(GetDrawingRect(graph, FrameInset::Without));
    if (frame.IsEmpty()) return false;
    // The program may print again when it hears the paint's warnings, so this need not stay the last.
    const auto entry = printFiles.emplace(printFiles.end());
    const std::wstring& file = entry->Name();
    const RectF place = Fit(frame, area, page);
    // The component's page is taken at the screen's resolution, at which the picture is drawn.
    if (const double scale = place.width / frame.Width(); scale > 0 && std::isfinite(scale)) {
        graph.display.pageScale = {scale, scale};
    }
    if (file.empty() || !WriteEnhancedMetafile(graph, file, InHundredths(frame))) {
        // Erasing the entry deletes its file too, which is possible here because the component has
        // not been given the name.
        printFiles.erase(entry);
        return false;
    }

    ICallInterface* context = area.IsEmpty() ? nullptr : graph.HostContext()->pGetHostWindowContext();
    // The component takes corners, not a size: 100 by 50 at 20, 30 is passed as 20, 30, 120, 80.
    printing::PlacePicture(component, context, file.c_str(), kCurrent, place.x, place.y, place.x + place.width,
                           place.y + place.height, kCurrent, kCurrent, kCurrent, kCurrent);
    return true;
}

}  // namespace

std::shared_ptr<IPrintComponent> pGetPrintComponent(const CGraph& graph) {
    return graph.HostContext() ? graph.HostContext()->pGetPrintComponent() : nullptr;
}

bool bPrintPage(CGraph& graph, const Rect& area, HDC printer) {
    // Only a context obtained here is released on return; one that was passed in stays the
    // caller's.
    const OwnedDC defaultPrinter = printer ? nullptr : pGetDefaultPrinterDC();
    if (defaultPrinter) printer = defaultPrinter.get();
    if (!printer) return false;

    // A copy, because the document information points into it while the start of the document may
    // replace the graph.
    const std::wstring title = graph.stored.Text(TextKind::Title);
    const DOCINFOW document{.cbSize = sizeof document, .lpszDocName = title.c_str()};
    // A printer may ask the user for a file name here.
    const auto slot = Share(graph.slot);
    if (System().startDocument(printer, &document) <= 0) return false;
    bool printed = false;
    // Set up only once a document has started, as there is nothing to abort before. The pass is
    // declared later and so ends first: the graph has its settings back before the abort.
    const ScopeExit abortUnlessPrinted([&] {
        if (!printed) System().abortDocument(printer);
    });
    if (!slot->Graph() || System().startPage(printer) <= 0) return false;

    CGraph& current = *slot->Graph();
    const PrintPass pass(current);
    MapChartToPage(current, printer, area);
    // The chain stops at the first step that fails, and printed then stays false, which aborts the
    // document.
    printed = PaintOnDevice(current, printer, DeviceKind::Raster) && System().endPage(printer) > 0 &&
              System().endDocument(printer) > 0;
    return printed;
}

bool bPrintWithHostComponent(CGraph& graph, IPrintComponent* component, const Rect& area) {
    printing::BeginJob(component, graph.HostObject(), 0, 0, 1, kCurrent, kCurrent, kCurrent, kCurrent);
    bool placed = false;
    // EndJob follows BeginJob on every way out, with CancelJob before it when no picture was
    // placed.
    const ScopeExit endJob([&] {
        if (!placed) printing::CancelJob(component);
        printing::EndJob(component);
    });
    printing::SetOwner(component, pGetTargetWindow(graph), graph.HostObject());
    const SizeF page = {printing::dGetPageWidth(component, kCurrent), printing::dGetPageHeight(component, kCurrent)};
    printing::ConvertLength(component, page.width, /*horizontal=*/true);
    printing::ConvertLength(component, page.height, /*horizontal=*/false);
    placed = PlaceOnPage(graph, component, area, page);
    return placed;
}

bool PrintDialog(CGraphSlot& slot, HWND owner) {
    static constinit bool underWay = false;
    // The flag is tested and set together. The guard that clears it comes after this return, so a
    // refused call leaves the flag of the running one alone.
    if (std::exchange(underWay, true)) return false;
    const ScopeExit done([] { underWay = false; });

    if (const auto held = pGetPrintComponent(*slot.Graph())) {
        IPrintComponent* component = held.get();
        printing::SetOwner(component, pGetTargetWindow(*slot.Graph()), slot.Graph()->HostObject());
        // The dialog has to run before the slot is tested, since it is during the dialog that the
        // graph may go. The shared pointer keeps the component alive throughout.
        if (printing::bRunDialog(component) && slot.Graph()) bPrintWithHostComponent(*slot.Graph(), component, {});
    } else if (const OwnedDC printer = ChoosePrinter(owner, PD_PRINTSETUP); printer && slot.Graph()) {
        bPrintPage(*slot.Graph(), {}, printer.get());
    }
    // True says that the dialog had its turn, not that a page was printed; a cancel or a failed
    // job ends here too.
    return true;
}

// Destroying the entries is what deletes the files, so the component must be finished with them by
// now.
void DeletePrintFiles() { printFiles.clear(); }

}  // namespace qelmar
