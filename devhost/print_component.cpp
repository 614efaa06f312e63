/*
 * Answers the print operations of a chart on the host's side and turns a print job into an image.
 * One Printer is shared by whoever offers the component and the components made from it: answers
 * are set there, and what was asked is logged there. A job runs from BeginJob through the placed
 * pictures to EndJob, which hands the drawn page to takePage; CancelJob drops the page instead.
 */
#include "devhost/print_component.h"

#include <cmath>

#include "devhost/ledger.h"
#include "devhost/painter/gdi.h"
#include "qelmar/printing.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

// Halves round away from zero. The A4 page comes to 840 by 1188 pixels, from 210 * 4 and 297 * 4.
LONG Pixels(double millimetres) { return std::lround(millimetres * Printer::kPixelsPerMillimetre); }

class PrintComponent : public IPrintComponent, public CountedObject<PrintComponent> {
public:
    explicit PrintComponent(std::shared_ptr<Printer> printer)
        : CountedObject("print component"), printer_(std::move(printer)) {
        // Built once and shared by the instances, so nothing that belongs to one instance may go
        // into the table.
        static const Operations kTable = MakeTable();
        table = kTable.Slots();
    }

private:
    using Self = PrintComponent;
    using Operations = Table<Self, printing::kOperationCount>;

    // The body arrives only as a type and is made anew inside the lambda, so it must capture
    // nothing. Its number is logged before it runs.
    template <size_t kNumber, class Signature, class Body>
    static void AddLogged(Operations& table, printing::Op<kNumber, Signature> operation, Body) {
        table.Add(operation, [](Self& self, auto... arguments) {
            self.printer_->operations.push_back(kNumber);
            return Body()(self, arguments...);
        });
    }

    static Operations MakeTable() {
        Operations table;
        // Destroy and bIsBusy go in unlogged, so they never show up in Printer::operations.
        table.Add(printing::Destroy, [](Self& self) { self.Release(); });
        table.Add(printing::bIsBusy, [](Self& self) { return self.printer_->busy; });
        AddLogged(table, printing::SetOwner, Answer<0>);
        AddLogged(table, printing::bRunDialog, [](Self& self) { return self.printer_->dialog(); });
        AddLogged(table, printing::BeginJob, [](Self& self, auto...) { self.BeginJob(); });
        AddLogged(table, printing::dGetPageWidth, Answer<Printer::kPageMillimetres.width>);
        AddLogged(table, printing::dGetPageHeight, Answer<Printer::kPageMillimetres.height>);
        AddLogged(table, printing::ConvertLength, Answer<0>);
        AddLogged(table, printing::PlacePicture,
                  [](Self& self, ICallInterface*, const wchar_t* file, int32_t, double left, double top, double right,
                     double bottom, auto...) {
                      self.Place(file, {left, top, right - left, bottom - top});
                  });
        AddLogged(table, printing::CancelJob, Method<&Self::CancelJob>);
        AddLogged(table, printing::EndJob, Method<&Self::EndJob>);
        return table;
    }

    // Paper that nobody takes is not worth drawing on.
    void BeginJob() {
        // Set even when no page is made, so that Place can tell a job without paper from no job at
        // all.
        inJob_ = true;
        if (!printer_->takePage) return;
        page_.emplace(Size{Pixels(Printer::kPageMillimetres.width), Pixels(Printer::kPageMillimetres.height)});
    }

    void Place(const wchar_t* file, const RectF& place) {
        printer_->lastFile = file;
        printer_->lastPlace = place;
        // Opened even when there is no page to draw on, so a bad picture is still reported.
        const HENHMETAFILE picture = inJob_ ? GetEnhMetaFileW(file) : nullptr;
        if (!picture) return TheLedger().Complain("a picture that is none, or outside a print job");
        // The edges are rounded, not the size: x 10.1 and width 50.1 give 40 and 241.
        const RECT area = {Pixels(place.x), Pixels(place.y), Pixels(place.x + place.width),
                           Pixels(place.y + place.height)};
        // GDI works through the whole of a curve, however little of it falls on the page.
        constexpr double kLongestSideMillimetres = 1000;
        if (page_ && std::max(place.width, place.height) <= kLongestSideMillimetres) {
            PlayEnhMetaFile(page_->Context(), picture, &area);
        }
        // Frees the handle; the file on disk stays.
        DeleteEnhMetaFile(picture);
    }

    void CancelJob() {
        inJob_ = false;
        page_.reset();
    }

    void EndJob() {
        // Both are tested because takePage may have been set or cleared since BeginJob.
        if (page_ && printer_->takePage) printer_->takePage(page_->Snapshot());
        CancelJob();
    }

    std::shared_ptr<Printer> printer_;
    bool inJob_ = false;
    std::optional<Canvas> page_;
};

}  // namespace

std::shared_ptr<Printer> OfferPrintComponent(Application& application) {
    const auto printer = std::make_shared<Printer>();
    // The factory keeps its own share of the printer, so the caller may drop the returned pointer.
    application.OfferComponent(printing::kComponentName,
                               [printer]() -> Interface* { return MakeCounted<PrintComponent>(printer).Detach(); });
    return printer;
}

}  // namespace qelmar::devhost
