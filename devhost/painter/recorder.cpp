/*
 * Notes what a painter draws as a list of items instead of making pixels. A new recording back end
 * serves the youngest living Recorder and shares its list. Each drawing call becomes one item,
 * unless the clip hides it, and the Recorder's queries then search the list in the order of
 * drawing.
 */
#include "devhost/painter/recorder.h"

#include <stdexcept>
#include <utility>

#include "devhost/painter/backend.h"

namespace qelmar::devhost {
namespace {

using Kind = DrawnItem::Kind;

// The head of a chain: each recorder remembers in older_ the one that it displaced.
Recorder* youngestRecorder = nullptr;

DrawnItem ItemOf(Kind kind, Ink ink) { return {.kind = kind, .colour = ink.colour, .alpha = ink.alpha}; }

DrawnItem FillItem(const Ink& ink) { return ItemOf(Kind::Fill, ink); }

// The item's own colour and alpha are those of the last stop, and all the stops' colours go to
// shades. There must be at least one stop.
DrawnItem FillItem(const Gradient& gradient) {
    DrawnItem item = FillItem(gradient.stops.back().ink);
    for (const Gradient::Stop& stop : gradient.stops) item.shades.push_back(stop.ink.colour);
    return item;
}

DrawnItem FillItem(const CornerInks& corners) {
    DrawnItem item = FillItem(corners.Mean());
    for (const Ink& ink : corners.inks) item.shades.push_back(ink.colour);
    return item;
}

// Matches whole texts only. The predicate holds a view, so the text must outlive it.
auto IsText(std::wstring_view text) {
    return [text](const DrawnItem& item) { return item.kind == Kind::Text && item.text == text; };
}

}  // namespace

class RecordingBackend final : public Backend {
public:
    // Shares the list, so items can still be added after the recorder is gone. The two settings
    // are read once, here.
    explicit RecordingBackend(const Recorder& recorder)
        : items_(recorder.items_),
          muted_(recorder.log_ == Recorder::Log::Off),
          fixedMeasures_(recorder.measures_ == Recorder::Measures::Fixed) {}

    void Fill(const Shape& shape, const Paint& paint, bool antialias) override {
        DrawnItem item = std::visit([](const auto& kind) { return FillItem(kind); }, paint);
        item.antialias = antialias;
        Add(std::move(item), shape);
    }

    void Stroke(Shape line, const Pen& pen) override {
        DrawnItem item = ItemOf(Kind::Stroke, pen.ink);
        item.antialias = pen.antialias;
        item.penWidth = pen.width;
        item.dashed = !pen.dashes.empty();
        // Records the line itself, not its outline, so bounds and points leave out the width of
        // the pen.
        Add(std::move(item), line);
    }

    void Write(const TextRun& run) override {
        DrawnItem item = ItemOf(Kind::Text, run.ink);
        item.text = run.text;
        item.face = run.font.lfFaceName;
        // A LOGFONT height may be negative, which asks for a character height rather than a cell
        // height; the sign is dropped.
        item.fontHeight = std::abs(run.font.lfHeight);
        item.bold = run.font.lfWeight >= FW_BOLD;
        // Escapement counts tenths of a degree: 900 gives 90.
        item.angle = run.font.lfEscapement / 10.0;
        Add(std::move(item), run.box);
    }

    void Draw(const PlacedImage& placed) override {
        Add(ItemOf(Kind::Picture, {placed.image.MainColour()}), placed.box);
    }

    void Clip(const Shape& shape, ClipMode mode) override {
        // The clip is kept as one rectangle, which cannot show a hole, so items under an excluded
        // shape are still recorded.
        if (mode == ClipMode::Exclude) return;
        const Rect box = PixelsOf(BoundsOf(shape));
        // The first clip is overlapped with itself and so taken as it is; later ones can only
        // shrink it.
        clip_ = Overlap(box, clip_.value_or(box));
    }

    void SaveClip() override { savedClips_.push_back(clip_); }

    void RestoreClip() override {
        clip_ = savedClips_.back();
        savedClips_.pop_back();
    }

    Size Measure(const LOGFONTW& font, std::wstring_view line) const override {
        if (!fixedMeasures_) return Backend::Measure(font, line);
        // Gives each character half the height, rounded up, whatever the font: three characters at
        // height 13 measure 21 by 13.
        const int32_t height = std::abs(font.lfHeight);
        return {static_cast<int32_t>(line.size()) * ((height + 1) / 2), height};
    }

    bool HasPixels() const override { return false; }
    bool IsMuted() const override { return muted_; }

private:
    // The engine measures by drawing under a clip of one pixel or none.
    bool IsHidden(const RectF& bounds) const {
        if (!clip_) return false;
        // The bounds grow by 1 first, because a level or upright line has no height or width and
        // would otherwise count as hidden.
        return (clip_->Width() <= 1 && clip_->Height() <= 1) ||
               Overlap(PixelsOf(Inflated(bounds, 1)), *clip_).IsEmpty();
    }

    void Add(DrawnItem item, const Shape& shape) {
        item.bounds = BoundsOf(shape);
        if (IsHidden(item.bounds)) return;
        if (clip_) item.clip = Real(*clip_);
        // The points of all figures go into one row, so where one figure ends is not kept.
        for (const Figure& figure : shape)
            item.points.insert(item.points.end(), figure.points.begin(), figure.points.end());
        items_->push_back(std::move(item));
    }

    std::shared_ptr<std::vector<DrawnItem>> items_;
    bool muted_;
    bool fixedMeasures_;
    // No value means that nothing has clipped yet, which differs from an empty clip, under which
    // everything is hidden.
    std::optional<Rect> clip_;
    std::vector<std::optional<Rect>> savedClips_;
};

std::unique_ptr<Backend> MakeRecordingBackend() {
    // Null tells the caller that nobody is recording.
    return youngestRecorder ? std::make_unique<RecordingBackend>(*youngestRecorder) : nullptr;
}

Recorder::Recorder(Log log, Measures measures)
    : log_(log), measures_(measures), older_(std::exchange(youngestRecorder, this)) {}

// Recorders must end in the reverse order of their making, as nested scopes do, or the chain would
// lead to one that is gone.
Recorder::~Recorder() { youngestRecorder = older_; }

std::vector<DrawnItem> Recorder::Items(Kind kind, std::optional<Colour> colour) const {
    std::vector<DrawnItem> found;
    for (const DrawnItem& item : Items()) {
        // Without a colour the item's colour is compared with itself, so the kind alone decides.
        if (item.kind == kind && item.colour == colour.value_or(item.colour)) found.push_back(item);
    }
    return found;
}

std::vector<DrawnItem> Recorder::Fills(std::optional<Colour> colour) const { return Items(Kind::Fill, colour); }

std::vector<DrawnItem> Recorder::Strokes(std::optional<Colour> colour) const { return Items(Kind::Stroke, colour); }

std::vector<std::wstring> Recorder::Texts() const {
    std::vector<std::wstring> texts;
    for (const DrawnItem& item : Items(Kind::Text)) texts.push_back(item.text);
    return texts;
}

bool Recorder::HasText(std::wstring_view text) const { return std::ranges::any_of(Items(), IsText(text)); }

// Answers a copy of the first match, which stays good when more is drawn. Throws when there is
// none, so ask HasText first if the text may be absent.
DrawnItem Recorder::Text(std::wstring_view text) const {
    const auto found = std::ranges::find_if(Items(), IsText(text));
    if (found == Items().end())
        throw std::out_of_range("no such text was drawn: " + std::string(text.begin(), text.end()));
    return *found;
}

}  // namespace qelmar::devhost
