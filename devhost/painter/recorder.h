// Lists what painters draw, in place of drawing it:
//
//     Recorder recorder;
//     ... have a chart drawn ...
//     EXPECT_EQ(recorder.Fills(kRed).size(), 3u);
//     EXPECT_LT(recorder.Text(L"Jan").bounds.x, recorder.Text(L"Feb").bounds.x);
//
// Coordinates are the caller's own, after the painter's transform. What a clip rectangle hides entirely is left out.
// Text has fixed metrics: a line is as high as its font, and each character half as wide, rounded up.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qelmar/colour.h"
#include "qelmar/geometry.h"

namespace qelmar::devhost {

struct DrawnItem {
    enum class Kind { Fill, Stroke, Text, Picture };

    Kind kind = Kind::Fill;
    Colour colour = kBlack;  // of a gradient, its last stop's; of a picture, its main colour
    uint8_t alpha = kOpaque;
    std::vector<Colour> shades;  // a gradient's stops or a triangle's corners; empty for one colour
    bool antialias = false;

    RectF bounds;
    std::vector<PointF> points;  // of all figures, with curves flattened; the four corners of a text or a picture
    std::optional<RectF> clip;   // the bounds of the clip, when there is one

    double penWidth = 0;
    bool dashed = false;

    std::wstring text;  // one line
    std::wstring face;
    int32_t fontHeight = 0;
    bool bold = false;
    double angle = 0;  // degrees, counter-clockwise, 0 to 360

    PointF Centre() const { return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}; }
};

// Whether two boxes share more than a strip `touch` deep: with the default, boxes that meet at an edge do not.
inline bool Overlap(const RectF& a, const RectF& b, double touch = 0) {
    return a.x + touch < b.x + b.width && b.x + touch < a.x + a.width && a.y + touch < b.y + b.height &&
           b.y + touch < a.y + a.height;
}

// Every painter that is made while a recorder lives records into it; into the youngest, when there are several.
class Recorder {
public:
    // With the log off nothing is kept, and drawing costs next to nothing: for timing the engine alone.
    enum class Log { On, Off };
    // Fixed measures make exact tests independent of the fonts; measured as on the screen, the engine lays out the
    // recording as it lays out the picture of a control.
    enum class Measures { Fixed, AsOnScreen };

    explicit Recorder(Log log = Log::On, Measures measures = Measures::Fixed);
    Recorder(const Recorder&) = delete;
    ~Recorder();

    // In the order of drawing. A shape with a brush and a pen is a fill and then a stroke.
    const std::vector<DrawnItem>& Items() const { return *items_; }
    void Clear() { items_->clear(); }

    std::vector<DrawnItem> Items(DrawnItem::Kind kind, std::optional<Colour> colour = {}) const;
    std::vector<DrawnItem> Fills(std::optional<Colour> colour = {}) const;
    std::vector<DrawnItem> Strokes(std::optional<Colour> colour = {}) const;
    std::vector<std::wstring> Texts() const;
    bool HasText(std::wstring_view text) const;
    // The first line with that text; throws std::out_of_range when there is none.
    DrawnItem Text(std::wstring_view text) const;

private:
    friend class RecordingBackend;

    std::shared_ptr<std::vector<DrawnItem>> items_ = std::make_shared<std::vector<DrawnItem>>();
    Log log_;
    Measures measures_;
    Recorder* older_;
};

}  // namespace qelmar::devhost
