// The smallest host that docs/hosting.md describes, written from that page and the headers of include/qelmar/ alone.
//
// It starts the engine, draws a bar chart into a BMP file that the engine writes, and a line chart into a control of
// its own whose painter draws on a bitmap; looks at a few pixels of each; stops the engine; and checks that every
// string and block that its allocator handed out came back. Its painter draws with GDI, and only what these two
// charts need: the operations that it leaves out do nothing and answer 0, which is safe for a painter.
//
// Exit status 0 when every check holds.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qelmar/chart.h"
#include "qelmar/descriptor.h"
#include "qelmar/dynamic_value.h"
#include "qelmar/error_record.h"
#include "qelmar/find_export.h"
#include "qelmar/host_control.h"
#include "qelmar/host_ref.h"
#include "qelmar/host_string.h"
#include "qelmar/manager.h"
#include "qelmar/painter.h"
#include "qelmar/status.h"
#include "qelmar/table.h"

using namespace qelmar;

namespace {

// Implements the host's interfaces as tables of operations and plays the host's part from main.
// The engine asks Execution for the allocator and theApplication for the painting service, whose
// painters draw on device contexts. In the other direction, Language finds a function's wrapper in
// the engine's descriptor and calls it with program as the call interface, through which warnings
// and text results come back. DrawBars and DrawLine run while the component instance is open; the
// memory counts are compared with 0 only after the engine has stopped. Check adds what does not
// hold to this counter, which decides the exit status.
int failures = 0;

// A failed check does not end the run, so one run can report several failures. Code that cannot go
// on after a failure has to look at the counter itself, as DrawBars does before it reads pixels.
void Check(bool holds, const char* what) {
    if (holds) return;
    ++failures;
    std::fprintf(stderr, "minimal host: %s\n", what);
}

// ---- Memory. Strings carry their header; plain blocks are the memory stream's.

std::atomic<int> liveStrings = 0;
// Both counts rise when memory is handed out and fall when it comes back. Resizing something that
// exists leaves them as they are, even when it moves. main expects 0 in each at the end.
std::atomic<int> liveBlocks = 0;

// The header, the text and a terminator of two bytes share one block, and the caller gets the
// address just behind the header. A text of five characters asks for 10 bytes: the block has room
// for the header and 12 bytes, while the recorded capacity stays 10. When memory runs out, the
// caller's pointer is left unchanged.
ERuntimeStatus AllocateString(void** text, uint32_t bytes) {
    auto* header = static_cast<HostStringHeader*>(std::malloc(sizeof(HostStringHeader) + bytes + 2));
    if (!header) return ERuntimeStatus::NoMemory;
    *header = {.capacityBytes = bytes};
    // Clearing the terminator along with the text makes the new string a valid empty one before
    // anything is written to it.
    std::memset(static_cast<void*>(header + 1), 0, bytes + 2);
    ++liveStrings;
    *text = header + 1;
    return ERuntimeStatus::Ok;
}

// The engine lowers the count itself, and calls Free when it reaches 0.
void FreeString(const void* text) {
    --liveStrings;
    // The block begins at the header, so that address has to go to free, not the address of the
    // text.
    std::free(&HeaderOf(text));
}

// A null text is a first allocation and is counted there. Otherwise the header moves along with
// the text, so the reference count in it is kept and the string still counts as one. When realloc
// fails, the old block stays valid and the caller's pointer still leads to it.
ERuntimeStatus ReallocateString(void** text, uint32_t bytes) {
    if (!*text) return AllocateString(text, bytes);
    auto* header = static_cast<HostStringHeader*>(std::realloc(&HeaderOf(*text), sizeof(HostStringHeader) + bytes + 2));
    if (!header) return ERuntimeStatus::NoMemory;
    header->capacityBytes = bytes;
    *text = header + 1;
    return ERuntimeStatus::Ok;
}

// A string that the host keeps, as it keeps a text result: it takes a reference, and lets it go in the same way.
void ReleaseString(const void* text) {
    // The count is an ordinary member of the header, so atomic_ref makes this one decrement
    // atomic. Only the holder that brings it to 0 frees the string, and a null text is passed
    // over.
    if (text && --std::atomic_ref(HeaderOf(text).references) == 0) FreeString(text);
}

// The operations fall into two families that must not be mixed: strings go through the functions
// above and have a header, while the ones for bytes hand out bare blocks without one.
const auto kAllocator =
    Table<IAllocator, allocator::kOperationCount>()
        .Add(allocator::Free, [](IAllocator&, void* text) { FreeString(text); })
        .Add(allocator::Allocate,
             [](IAllocator&, void** text, uint32_t bytes, uint32_t) { return AllocateString(text, bytes); })
        .Add(allocator::Reallocate,
             [](IAllocator&, void** text, uint32_t bytes, uint32_t) { return ReallocateString(text, bytes); })
        .Add(allocator::AllocateBytes,
             [](IAllocator&, size_t bytes, const HostAllocRequest*) {
                 void* block = std::malloc(bytes);
                 // Only a block that was really handed out is counted, so a failed request leaves
                 // the balance even.
                 if (block) ++liveBlocks;
                 return block;
             })
        .Add(allocator::ReallocateBytes,
             [](IAllocator&, void* block, size_t bytes, const HostAllocRequest*) {
                 void* moved = std::realloc(block, bytes);
                 // For a null block realloc acts as malloc, and only then is there a new block to
                 // count.
                 if (moved && !block) ++liveBlocks;
                 return moved;
             })
        .Add(allocator::FreeBytes, [](IAllocator&, void* block, const HostAllocRequest*) {
            // A null block was never counted, so it must not lower the count; free itself accepts
            // null.
            if (block) --liveBlocks;
            std::free(block);
        });
// It holds a pointer to the slots of kAllocator, which therefore has to be defined before it and
// live as long.
IAllocator theAllocator{{kAllocator.Slots()}};

// ---- Drawing: a painter on a device context, and fonts for it

bool Visible(Colour colour) { return (colour >> 24) == 0; }

// Stores the engine's description and the two factors separately, and makes a GDI font only when a
// text is measured or drawn. A change of zoom or scale thus takes effect at the next text,
// whatever the order of the setters.
class Font : public IFont, public Counted<Font> {
public:
    Font() {
        // The table is built once, at the first construction, and shared by later fonts. The
        // operations therefore capture nothing and get their object as the parameter self; the
        // other classes here follow the same pattern.
        static const auto kTable =
            Table<Font, font::kOperationCount>()
                .AddCounting<IFont>()
                .Add(font::SetLogFont,
                     [](Font& self, const tagLOGFONTW* given) { std::memcpy(&self.logFont_, given, sizeof(LOGFONTW)); })
                .Add(font::SetZoom, [](Font& self, double zoom) { self.zoom_ = zoom; })
                .Add(font::SetScale, [](Font& self, double scale) { self.scale_ = scale; });
        table = kTable.Slots();
    }

    // The caller owns the font that is returned and has to delete it. The height keeps its sign,
    // by which GDI tells a character height from a cell height: -12 with zoom 2 and scale 1.5
    // becomes -36. A fraction is cut off towards zero.
    HFONT Make() const {
        LOGFONTW scaled = logFont_;
        scaled.lfHeight = static_cast<LONG>(logFont_.lfHeight * zoom_ * scale_);
        return CreateFontIndirectW(&scaled);
    }

private:
    LOGFONTW logFont_ = {};
    double zoom_ = 1;
    double scale_ = 1;
};

// Draws on a device context that it borrows: it never deletes it, so the context must outlive the
// painter. Lines, boxes, polygons and ellipses pass through Shape, which sets up pen and brush,
// and texts pass through ForEachLine, which sets up the font. Measuring and drawing therefore use
// the same font and the same division into lines.
class Painter : public IPainter, public Counted<Painter> {
public:
    explicit Painter(HDC dc) : dc_(dc) {
        using P = Painter;
        static const auto kTable =
            Table<P, painter::kOperationCount>()
                .AddCounting<IPainter>()
                .Add(painter::BeginGroup, [](P& self, int32_t, void*) { SaveDC(self.dc_); })
                .Add(painter::EndGroup, [](P& self) { RestoreDC(self.dc_, -1); })
                .Add(painter::SetClipRect,
                     [](P& self, const CRectXYWH* box, ClipMode mode) {
                         (mode == ClipMode::Intersect ? IntersectClipRect : ExcludeClipRect)(
                             self.dc_, box->x, box->y, box->x + box->width, box->y + box->height);
                     })
                .Add(painter::DrawLine,
                     [](P& self, const CPenRecord* pen, const Point* from, const Point* to) {
                         self.Shape(nullptr, pen, [&] {
                             MoveToEx(self.dc_, from->x, from->y, nullptr);
                             LineTo(self.dc_, to->x, to->y);
                         });
                     })
                .Add(painter::FillRectangle,
                     [](P& self, const CBrushRecord* brush, const CRectXYWH* box) { self.Box(brush, nullptr, *box); })
                .Add(painter::DrawRectangle, [](P& self, const CBrushRecord* brush, const CPenRecord* pen,
                                                const CRectXYWH* box) { self.Box(brush, pen, *box); })
                .Add(painter::FillRectStyled,
                     [](P& self, const CRectStyleRecord* style, const CRectXYWH* box) {
                         // One colour is enough here; a real painter shades from the first to the second.
                         const CBrushRecord brush{.colour = style->firstColour};
                         self.Box(&brush, nullptr, *box);
                     })
                .Add(painter::DrawPolygonOutline, [](P& self, const CPenRecord* pen, const Point* points,
                                                     int32_t count) { self.Polygon(nullptr, pen, points, count); })
                .Add(painter::FillPolygon,
                     [](P& self, const CBrushRecord* brush, const CPenRecord* pen, const Point* points, int32_t count) {
                         self.Polygon(brush, pen, points, count);
                     })
                .Add(painter::FillPolygonEx,
                     [](P& self, const CBrushRecord* brush, const CPenRecord* pen, const Point* points, int32_t count,
                        const CFillRecord*) { self.Polygon(brush, pen, points, count); })
                .Add(painter::DrawEllipse,
                     [](P& self, const CBrushRecord* brush, const CPenRecord* pen, const RectF* box) {
                         // GDI leaves out the right and bottom edge of the box it is given, hence
                         // the 1 added to each. A box from 10.6 with a width of 20 becomes 10 to
                         // 31, and its last column is 30.
                         self.Shape(brush, pen, [&] {
                             Ellipse(self.dc_, int(box->x), int(box->y), int(box->x + box->width) + 1,
                                     int(box->y + box->height) + 1);
                         });
                     })
                .Add(painter::pCreateFont, [](P&) -> IFont* { return new Font; })
                .Add(painter::DrawTextAt,
                     [](P& self, IFont* font, const CTextFormatRecord* format, const wchar_t* text, const Point* anchor,
                        const CRectXYWH*) { self.Text(font, *format, text, *anchor); })
                .Add(painter::DrawTextBlock,
                     [](P& self, IFont* font, const CTextFormatRecord* format, const wchar_t* text,
                        const CRectXYWH* box) {
                         // Text places its lines from a single point, so the box is reduced to a
                         // point on its upper edge. The format belongs to the caller, so the
                         // alignment is changed in a copy.
                         CTextFormatRecord top = *format;
                         top.vertical = VerticalAlignment::Top;
                         // The point has to agree with the alignment that Text sets. In a box at
                         // 10 with a width of 100, a text to the left starts at 10, a centred one
                         // lies around 60, and one to the right ends at 110.
                         const int x = format->horizontal == HorizontalAlignment::Centre  ? box->x + box->width / 2
                                       : format->horizontal == HorizontalAlignment::Right ? box->x + box->width
                                                                                          : box->x;
                         self.Text(font, top, text, {x, box->y});
                     })
                .Add(painter::GetTextExtent,
                     [](P& self, IFont* font, const CTextFormatRecord*, const CRectXYWH*, const wchar_t* text,
                        Size* out, void*) { *out = self.Measure(font, text); });
        table = kTable.Slots();
    }

private:
    // Draws with the record's pen and brush, or with none where they leave no mark.
    template <class Draw>
    void Shape(const CBrushRecord* brush, const CPenRecord* pen, Draw draw) {
        // A colour with anything in its top byte counts as invisible, so such a brush fills
        // nothing, just as a null brush or one of kind None does.
        const bool fills = brush && brush->kind != BrushKind::None && Visible(brush->colour);
        const bool strokes = pen && pen->nGetEffectiveStyle() != PenStyle::None;
        if (!fills && !strokes) return;
        const HBRUSH newBrush = fills ? CreateSolidBrush(brush->colour) : nullptr;
        const HPEN newPen = strokes ? CreatePen(PS_SOLID, pen->width, pen->colour) : nullptr;
        // Where one of the two is missing, a stock object that draws nothing takes its place.
        // Without it, the pen or brush that happened to be selected in the context would leave its
        // mark.
        const HGDIOBJ oldBrush = SelectObject(dc_, fills ? newBrush : GetStockObject(NULL_BRUSH));
        const HGDIOBJ oldPen = SelectObject(dc_, strokes ? newPen : GetStockObject(NULL_PEN));
        draw();
        // The old objects go back first, because a pen or brush should not be deleted while it is
        // selected into a context. The stock objects are not deleted, since newBrush and newPen
        // are null for them.
        SelectObject(dc_, oldBrush);
        SelectObject(dc_, oldPen);
        if (newBrush) DeleteObject(newBrush);
        if (newPen) DeleteObject(newPen);
    }

    // A rectangle ends before its right and bottom edge; GDI's Rectangle leaves them out only without a pen.
    void Box(const CBrushRecord* brush, const CPenRecord* pen, const CRectXYWH& box) {
        // For a box at 10 with a width of 5, both cases cover the columns 10 to 14. With a pen,
        // Rectangle gets 15 and leaves that column out; without one it loses a further column, so
        // it gets 16.
        const int grow = pen && pen->nGetEffectiveStyle() != PenStyle::None ? 0 : 1;
        Shape(brush, pen, [&] { Rectangle(dc_, box.x, box.y, box.x + box.width + grow, box.y + box.height + grow); });
    }

    void Polygon(const CBrushRecord* brush, const CPenRecord* pen, const Point* points, int32_t count) {
        std::vector<POINT> corners(count);
        for (int32_t i = 0; i < count; ++i) corners[i] = {points[i].x, points[i].y};
        // The leading colons are needed, as this method hides the GDI function of the same name.
        // GDI closes the figure itself, so an outline also gets the side from the last corner to
        // the first.
        Shape(brush, pen, [&] { ::Polygon(dc_, corners.data(), count); });
    }

    // Each line of the text, ended by CR LF, under the one before.
    template <class Line>
    void ForEachLine(IFont* font, std::wstring_view text, Line line) {
        // The cast relies on the engine passing back only fonts that this painter's pCreateFont
        // made. With a null font, the text uses whatever font the context already has.
        const HFONT made = font ? static_cast<Font*>(font)->Make() : nullptr;
        const HGDIOBJ old = made ? SelectObject(dc_, made) : nullptr;
        // The comparison includes the end of the text, so an empty text still yields one empty
        // line, and so does a CR LF at the very end. For the four characters a, CR, LF, b the
        // lines start at 0 and 3; the next start would be 6, which ends the loop.
        for (size_t start = 0; start <= text.size();) {
            // When no further CR LF is found, find returns the largest size_t, and the minimum
            // turns that into the end of the text.
            const size_t end = std::min(text.find(L"\r\n", start), text.size());
            line(text.substr(start, end - start));
            start = end + 2;
        }
        // Selecting the old font returns the one made here, which is by then out of the context
        // and can be deleted.
        if (made) DeleteObject(SelectObject(dc_, old));
    }

    // The width is that of the widest line and the height is the sum of the lines: 30 by 16 above
    // 50 by 16 measures 50 by 32.
    Size Measure(IFont* font, std::wstring_view text) {
        Size size;
        ForEachLine(font, text, [&](std::wstring_view line) {
            SIZE extent = {};
            GetTextExtentPoint32W(dc_, line.data(), int(line.size()), &extent);
            size = {std::max<int32_t>(size.width, extent.cx), size.height + extent.cy};
        });
        return size;
    }

    void Text(IFont* font, const CTextFormatRecord& format, const wchar_t* text, Point anchor) {
        const UINT horizontal = format.horizontal == HorizontalAlignment::Centre  ? TA_CENTER
                                : format.horizontal == HorizontalAlignment::Right ? TA_RIGHT
                                                                                  : TA_LEFT;
        // Alignment, colour and background mode stay in the context after the call, so they are
        // set anew for each text instead of being taken as found.
        SetTextAlign(dc_, horizontal | (format.vertical == VerticalAlignment::Bottom ? TA_BOTTOM : TA_TOP));
        SetTextColor(dc_, format.colour);
        // Otherwise GDI would fill the cells behind the letters with the background colour and
        // cover what is already drawn there.
        SetBkMode(dc_, TRANSPARENT);
        ForEachLine(font, text, [&](std::wstring_view line) {
            TextOutW(dc_, anchor.x, anchor.y, line.data(), int(line.size()));
            SIZE extent = {};
            // The step to the next line is the height of a fixed letter in the selected font, so
            // it does not depend on what the line holds. The anchor is this method's own copy, and
            // moving it does not reach the caller.
            GetTextExtentPoint32W(dc_, L"X", 1, &extent);
            anchor.y += extent.cy;
        });
    }

    HDC dc_;
};

// The service "MainPnt". Files and pictures take their painters from operation 2; a control has its own.
struct PaintingService : IPaintingService {
    // Operations 0 and 1 can answer a constant because the object is static and no count decides
    // when it goes. A handle that GDI does not recognise gets no painter, only null.
    PaintingService() {
        static const auto kTable =
            Table<PaintingService, painting_service::kOperationCount>()
                .Add(Operation<IPaintingService, 0, uint32_t()>(), Answer<1>)
                .Add(Operation<IPaintingService, 1, uint32_t()>(), Answer<1>)
                .Add(painting_service::pMakePainter, [](PaintingService&, void* handle, PainterTarget) -> IPainter* {
                    // Both kinds come as device contexts here: a memory bitmap's, or a metafile's.
                    return GetObjectType(static_cast<HGDIOBJ>(handle)) ? new Painter(static_cast<HDC>(handle))
                                                                       : nullptr;
                });
        table = kTable.Slots();
    }
} paintingService;

// ---- The application, the running program, and the services that the engine asks for

struct Application : IApplication {
    Application() {
        static const auto kTable = Table<Application, application::kOperationCount>().Add(
            application::pGetService,
            [](Application&, int32_t family, int32_t number, const wchar_t* name, Interface*) -> Interface* {
                const ServiceName& wanted = application::kPaintingService;
                // Family, number and name must all match. A request for another service is
                // answered with null, which tells the engine that this host does not offer it.
                if (family != wanted.family || number != wanted.number || std::wcscmp(name, wanted.name) != 0) {
                    return nullptr;
                }
                return &paintingService;  // it lives as long as the program, so its count needs no keeping
            });
        table = kTable.Slots();
    }
} theApplication;

// The program's warnings go to a receiver; the engine hands it back with each one.
struct WarningReceiver : IWarningReceiver {
    WarningReceiver() {
        static const auto kTable = Table<WarningReceiver, 2>()
                                       .Add(Operation<IWarningReceiver, 0, uint32_t()>(), Answer<1>)
                                       .Add(Operation<IWarningReceiver, 1, uint32_t()>(), Answer<1>);
        table = kTable.Slots();
    }
} warningReceiver;

// Stands for the running program in every call that Language makes and every painting of the
// control. What the engine reports through it is only stored, and DrawBars looks at it afterwards.
struct Program : ICallInterface {
    Program() {
        using Self = Program;
        static const auto kTable =
            Table<Self, call::kOperationCount>()
                .Add(Operation<ICallInterface, 101, uint32_t()>(), Answer<1>)
                .Add(Operation<ICallInterface, 51, uint32_t()>(), Answer<1>)
                .Add(call::bAcceptsChart, Answer<1>)
                .Add(call::bAcceptsWarnings, Answer<1>)
                .Add(call::pGetWarningReceiver, [](Self&) -> IWarningReceiver* { return &warningReceiver; })
                .Add(call::SendChartWarning,
                     [](Self& self, Interface* warning, IWarningReceiver*) {
                         // Only the number is kept and not the record, so nothing here depends on
                         // how long the engine keeps the warning.
                         self.warnings.push_back(static_cast<Status>(static_cast<ErrorRecord*>(warning)->id));
                     })
                // The value is the engine's until the call returns: a string is kept by taking a reference.
                .Add(call::SetResult, [](Self& self, uint32_t, const void* value, uint32_t type) {
                    // For a text, value points to the string's pointer and not to its characters,
                    // so the copy below takes just the size of a pointer. Results of other types
                    // are ignored and leave the stored text as it was.
                    if (type != type_code::kHostString) return;
                    std::memcpy(&self.text, value, sizeof self.text);
                    if (self.text) ++std::atomic_ref(HeaderOf(self.text).references);
                });
        table = kTable.Slots();
    }

    std::vector<Status> warnings;
    // Whoever takes the text out of this field has to give the reference back with ReleaseString,
    // or the count of live strings does not return to 0.
    const wchar_t* text = nullptr;  // the last text result, with a reference of the host's
} program;

// It is exported under its plain C name, so that it can be found in the executable, whose handle
// main passes as hostModule. Commands other than GetService are answered with 0.
extern "C" __declspec(dllexport) intptr_t Execution(Command command, intptr_t data) noexcept {
    if (command != Command::GetService) return 0;
    switch (static_cast<HostService>(data)) {
        case HostService::Allocator: return reinterpret_cast<intptr_t>(&theAllocator);
        case HostService::Level: return 30;
        default: return 0;  // the kind, the mode and the flags of a desktop; no other service
    }
}

// This host passes no dynamic values, so it converts none.
extern "C" __declspec(dllexport) ERuntimeStatus
    nConversionDepassementExt(const void*, uint32_t, ConversionResult*, uint32_t, Bool, uint32_t) noexcept {
    return ERuntimeStatus::NoConversion;
}
// There is nothing to release, since no conversion of this host ever succeeds.
extern "C" __declspec(dllexport) void FinConversion(ConversionResult*, uint32_t) noexcept {}

// ---- Calling the language functions through the descriptor

class Language {
public:
    // The descriptor belongs to the engine's module and the instance to main; both are only
    // borrowed, so a Language must not be used after either has gone.
    Language(HMODULE engine, IComponent* instance) : instance_(instance) {
        const auto read = FindExport(engine, exports::InfoComposante);
        descriptor_ = reinterpret_cast<const CComponentDescriptor*>(read(Selector::Descriptor, 0));
    }

    // Calls the overload of `name` whose parameters have these types, and answers the status that it reported.
    Status Call(std::string_view name, std::initializer_list<TypeCode> types, std::initializer_list<void*> arguments) {
        const COverloadEntry* overload = Find(name, types);
        if (!overload) {
            std::fprintf(stderr, "minimal host: no overload of %.*s\n", int(name.size()), name.data());
            return Status::NotSupported;
        }
        // The record ties this one call to program. It lives on the stack, so the instance must
        // have its previous record back before this method returns; otherwise it would be left
        // pointing at a dead one.
        CCallRecord record{.callInterface = &program};
        CCallRecord* previous = component::pSwapCallRecord(instance_, &record);
        // Each argument is the address of a value, and for a text that is the address of its
        // pointer. The callers therefore keep their values in variables that live through the
        // call.
        overload->wrapper(&record, instance_, std::data(arguments));
        component::pSwapCallRecord(instance_, previous);

        auto* error = static_cast<ErrorRecord*>(component::pGetErrorHolder(instance_));
        if (error->level == ErrorLevel::None) return Status::Ok;
        const auto status = static_cast<Status>(error->id);
        // The error stays in the instance's holder, so it is cleared by copying an empty record
        // over it. Without that, the next successful call would report this status again. The
        // status is read first, because the copy overwrites it.
        const ErrorRecord none;
        error_record::vCopyFrom(error, &none);
        return status;
    }

private:
    // The names lie one behind the other, each ended by a zero, in the order of the function
    // records. The pointer has to advance with the index: after CreateChart, with 11 letters, it
    // moves on by 12. An overload fits only if the number of parameters and the base type of each
    // are equal; nothing is converted.
    const COverloadEntry* Find(std::string_view name, std::initializer_list<TypeCode> types) const {
        const char* names = descriptor_->nameTable;
        for (int32_t i = 0; i < descriptor_->functionCount; ++i, names += std::strlen(names) + 1) {
            // The loop's own step still moves the name pointer on, so skipping a function keeps
            // names and records aligned.
            if (name != names) continue;
            const CFunctionRecord& function = descriptor_->functions[i];
            for (int32_t k = 0; k < function.overloadCount; ++k) {
                const COverloadEntry& overload = function.overloads[k];
                // The word is masked because the number of parameters takes up only some of its
                // bits.
                const size_t count = overload.parameterWord & COverloadEntry::kCountMask;
                if (count != types.size()) continue;
                bool same = true;
                // The parameters begin at entry 1 of the signature, so the first type asked for is
                // compared with signature[1].
                for (size_t p = 0; p < count; ++p)
                    same &= type_code::Base(overload.signature[1 + p]) == types.begin()[p];
                if (same) return &overload;
            }
        }
        return nullptr;
    }

    const CComponentDescriptor* descriptor_ = nullptr;
    IComponent* instance_;
};

using namespace type_code;

// ---- A control: it owns a bitmap, clears it, and hands the chart a painter on it

class Control : public IHostControl {
public:
    static constexpr int32_t kWidth = 400;
    static constexpr int32_t kHeight = 300;

    Control() {
        using Self = Control;
        static const auto kTable =
            Table<Self, control::kOperationCount>()
                .Add(Operation<IHostControl, 0, uint32_t()>(), Answer<1>)
                .Add(Operation<IHostControl, 1, uint32_t()>(), Answer<1>)
                .Add(control::Refresh,
                     [](Self& self, Redraw redraw) {
                         // Paint is called from nowhere else, so the picture changes through the
                         // control only when the engine asks for it at once.
                         if (redraw == Redraw::Now) self.Paint();
                     })
                .Add(control::GetSize,
                     [](Self&, Size* out) {
                         *out = {kWidth, kHeight};
                         return Bool(1);
                     })
                .Add(control::AttachInterface, [](Self& self, IChart* chart) { self.attached = chart; })
                .Add(control::BeginDraw, [](Self& self) { PatBlt(self.dc_, 0, 0, kWidth, kHeight, WHITENESS); })
                .Add(control::GetPainter, [](Self& self) -> IPainter* { return new Painter(self.dc_); })
                .Add(control::dGetZoom, Answer<1.0>)
                .Add(control::bIsReady, Answer<Bool(1)>);
        table = kTable.Slots();

        // The negative height puts the top row first in memory, and 32 bits a pixel leave no
        // padding between rows. PixelAt relies on both when it takes y * kWidth + x as the index.
        const BITMAPINFO format{{.biSize = sizeof(BITMAPINFOHEADER),
                                 .biWidth = kWidth,
                                 .biHeight = -kHeight,
                                 .biPlanes = 1,
                                 .biBitCount = 32}};
        dc_ = CreateCompatibleDC(nullptr);
        // The pixels belong to the bitmap, so pixels_ is valid only until the bitmap is deleted.
        bitmap_ = CreateDIBSection(dc_, &format, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }

    // The bitmap has to leave the context before it is deleted, which is why the constructor kept
    // the object that was selected before it.
    ~Control() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    void Paint() {
        if (chart) chart::PaintWithHost(chart, &program, nullptr, nullptr);
        // GDI may hold drawing calls back in a batch. PixelAt reads the memory directly, so the
        // batch has to be carried out first.
        GdiFlush();
    }

    // The bitmap keeps blue in the lowest byte and Colour keeps red there, so the outer two bytes
    // change places: 0x00FF0000 in memory is returned as 0x0000FF, which is kRed.
    Colour PixelAt(int32_t x, int32_t y) const {
        const uint32_t bgr = pixels_[y * kWidth + x];
        return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
    }

    IChart* chart = nullptr;
    // Set by the engine through AttachInterface and kept apart from chart, which DrawLine sets, so
    // that the two can be compared.
    IChart* attached = nullptr;

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t* pixels_ = nullptr;
};

// ---- The two charts

constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kWhite = 0xFFFFFF;

// The colour of the pixel at (x, y) of a 24-bit BMP file, as 0x00BBGGRR.
Colour BmpPixel(const std::vector<uint8_t>& file, int32_t x, int32_t y) {
    BITMAPFILEHEADER header;
    BITMAPINFOHEADER info;
    // The headers are copied out, as the bytes of a file need not be aligned for these structures.
    // The caller must already know that the file is long enough for both.
    std::memcpy(&header, file.data(), sizeof header);
    std::memcpy(&info, file.data() + sizeof header, sizeof info);
    // Rows are padded to a multiple of 4 bytes: 321 pixels take 963 bytes and the row 964, while
    // 320 pixels take 960 and need no padding.
    const int32_t stride = (info.biWidth * 3 + 3) & ~3;
    // A positive height means that the bottom row comes first, so in a picture 240 high the row
    // for y = 0 is 239.
    const int32_t row = info.biHeight > 0 ? info.biHeight - 1 - y : y;
    const uint8_t* bgr = file.data() + header.bfOffBits + row * stride + x * 3;
    return bgr[2] | bgr[1] << 8 | bgr[0] << 16;
}

// A file that cannot be opened gives an empty vector, which the caller's check of the size then
// catches.
std::vector<uint8_t> ReadFile(const std::wstring& name) {
    std::vector<uint8_t> bytes;
    if (FILE* file = _wfopen(name.c_str(), L"rb")) {
        uint8_t buffer[4096];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            bytes.insert(bytes.end(), buffer, buffer + read);
        }
        std::fclose(file);
    }
    return bytes;
}

// One red bar of 30 among three, in a BMP file that each drawing writes.
void DrawBars(Language& language) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring file = std::wstring(folder) + L"qelmar-minimal-host.bmp";
    // A file left by an earlier run must not pass for the one that this run writes.
    DeleteFileW(file.c_str());

    const wchar_t* chart = L"bars";
    const wchar_t* fileName = file.c_str();
    int32_t type = static_cast<int32_t>(ChartType::GroupedBar), series = 1, colour = kRed;
    int32_t left = 0, top = 0, right = 320, bottom = 240;
    Bool off = 0;
    Check(language.Call("CreateChart", {kText, kInteger}, {&chart, &type}) == Status::Ok, "CreateChart");
    language.Call("ChartRectangle", {kText, kInteger, kInteger, kInteger, kInteger},
                  {&chart, &left, &top, &right, &bottom});
    // The pixels are compared with kRed exactly, which a shaded bar would not meet.
    language.Call("Gradient", {kText, kBoolean}, {&chart, &off});
    language.Call("SeriesColour", {kText, kInteger, kInteger}, {&chart, &series, &colour});
    const struct {
        const wchar_t* label;
        double value;
    } fruit[] = {{L"Apples", 10}, {L"Pears", 30}, {L"Plums", 20}};
    for (auto [label, value] : fruit)
        language.Call("ValueByCategoryName", {kText, kText, kReal}, {&chart, &label, &value});
    // This call names the file as the chart's target; the picture is looked for only after
    // DrawChart below.
    Check(language.Call("DisplayToBMPFile", {kText, kFileName}, {&chart, &fileName}) == Status::Ok, "DisplayToBMPFile");
    const wchar_t* root = L"Pears";
    language.Call("DrillDownRoot", {kText, kText}, {&chart, &root});
    Check(language.Call("DrawChart", {kText}, {&chart}) == Status::Ok, "DrawChart of the bars");
    // A chart that CreateChart made draws without antialiasing, and says so after each drawing.
    Check(std::ranges::count(program.warnings, Status::AntialiasingOff) == 1, "one warning of the drawing");
    // The overload that takes only the chart's name reads the root that was set above, and its
    // answer arrives through SetResult.
    language.Call("DrillDownRoot", {kText}, {&chart});
    Check(program.text && std::wstring_view(program.text) == L"Pears", "a text result");
    ReleaseString(std::exchange(program.text, nullptr));

    const std::vector<uint8_t> bytes = ReadFile(file);
    Check(bytes.size() > sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) && bytes[0] == 'B' && bytes[1] == 'M',
          "the engine wrote no BMP file");
    // BmpPixel would read past the end of a missing or short file. An earlier failure of any kind
    // also ends the function here, and then the file is left in the folder.
    if (failures) return;
    Check(BmpPixel(bytes, 1, 1) == kWhite, "the BMP's corner is not white");
    // The middle third holds the tallest bar, which reaches above the middle of the picture.
    int32_t redRows = 0;
    // Column 160 lies in the middle of the 320, inside the second of the three bars. Each row
    // where it is red adds 1, and more than 240 / 3 = 80 are required.
    for (int32_t y = 0; y < bottom; ++y) redRows += BmpPixel(bytes, right / 2, y) == kRed;
    Check(redRows > bottom / 3, "the tallest bar is not red, or not tall");
    DeleteFileW(file.c_str());
}

// A flat blue line in the control: the middle column crosses it.
void DrawLine(HMODULE engine, IComponent* instance, Language& language) {
    auto* proxy = static_cast<IServiceProxy*>(FindExport(engine, exports::pQueryProxy)(Proxy::Services));
    IManager* manager = service_proxy::pGetManagerInterface(proxy, instance);
    // The proxy serves only to reach the manager and goes at once. The manager is used until the
    // end of this function and released there.
    service_proxy::Destroy(proxy);

    Control control;
    control.chart = manager::pCreateChart(manager, L"line", ChartType::Line, 0);
    chart::bSetDisplayImage(control.chart, &control);
    // The chart is painted once while it has no values yet. After this it must have announced
    // itself to the control.
    chart::PaintNow(control.chart, &program, nullptr, nullptr);
    Check(control.attached == control.chart, "the chart did not attach itself to the control");

    const wchar_t* chart = L"line";
    int32_t series = 1, colour = kBlue, width = 3;
    // The language functions find the chart that the manager made by its name, so both ways lead
    // to the same chart.
    language.Call("SeriesColour", {kText, kInteger, kInteger}, {&chart, &series, &colour});
    language.Call("LineWidth", {kText, kInteger, kInteger}, {&chart, &series, &width});
    // Four equal values make the line level, so a column crosses it at right angles and meets
    // about as many pixels as the line is wide.
    for (double value : {5.0, 5.0, 5.0, 5.0})
        language.Call("SeriesValue", {kText, kInteger, kReal}, {&chart, &series, &value});
    Check(language.Call("DrawChart", {kText}, {&chart}) == Status::Ok, "DrawChart of the line");

    Check(control.PixelAt(1, 1) == kWhite, "the control's corner is not white");
    int32_t blueRows = 0;
    for (int32_t y = 0; y < Control::kHeight; ++y) blueRows += control.PixelAt(Control::kWidth / 2, y) == kBlue;
    Check(blueRows >= 2 && blueRows <= 4, "the middle column does not cross one blue line of width 3");

    // The control is a local object, so the chart has to let go of it before the function ends.
    // The chart is released after that, and the manager that made it comes last.
    chart::ResetDisplay(control.chart, false);
    chart::DetachDisplay(control.chart);
    // The pointer is cleared before the release begins, so a Refresh that came during it would
    // find no chart to paint.
    manager::ReleaseChart(manager, std::exchange(control.chart, nullptr));
    Operation<IManager, IManager::kRelease, uint32_t()>()(manager);
}

}  // namespace

int main() {
    const HMODULE engine = LoadLibraryW(L"qelmar64.dll");
    if (!engine) return std::fprintf(stderr, "minimal host: no qelmar64.dll\n"), 1;
    Check(FindExport(engine, exports::CheckVersion)() == kHostVersion, "CheckVersion");

    // The steps build on one another: the library is initialised, then it receives the
    // conversions, and only then is it started with the host's record.
    FindExport(engine, exports::bExternalInitLibrary)(0);
    const HMODULE self = GetModuleHandleW(nullptr);
    Check(FindExport(engine, exports::bInitZLConvFromVM)(self, kConversionVersion, kConversionVersion),
          "the engine refused the conversions");
    // The record carries the two ways back into this program: the module that exports Execution,
    // and the application that answers for services.
    const CStartRecord start{.hostModule = self, .application = &theApplication};
    const auto run = FindExport(engine, exports::Execution);
    Check(run(Command::Start, reinterpret_cast<intptr_t>(&start)) == 1, "the engine did not start");

    auto* instance = static_cast<IComponent*>(FindExport(engine, exports::pQueryProxy)(Proxy::Component));
    Check(component::bOpen(instance), "the instance did not open");
    {
        // The inner block ends the Language before the instance is closed, so none is left with a
        // pointer to it.
        Language language(engine, instance);
        DrawBars(language);
        DrawLine(engine, instance, language);
    }
    // The shutdown mirrors the start: the instance is closed and destroyed, then the engine is
    // stopped, its library ended, and the module unloaded last, because the calls before it run
    // code inside it.
    component::Close(instance);
    component::Destroy(instance);

    run(Command::Stop, 0);
    FindExport(engine, exports::ExternalTermLibrary)();
    FreeLibrary(engine);
    // The counts mean something only here, as the engine may hold memory until it has stopped.
    // They and the allocator are part of this program, so unloading the engine does not affect
    // them.
    Check(liveStrings == 0, "strings were left");
    Check(liveBlocks == 0, "blocks were left");
    if (failures == 0) std::puts("minimal host: all checks hold");
    return failures == 0 ? 0 : 1;
}
