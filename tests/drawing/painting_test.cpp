// Paths, fills, curves and pictures, by what reaches the painter.
#include "drawing/painting.h"

#include <filesystem>

#include "devhost/painter/painting_service.h"
#include "devhost/painter/recorder.h"
#include "drawing/font_desc.h"
#include "drawing/gdi.h"
#include "drawing/image_draw_job.h"
#include "drawing/picture_desc.h"
#include "drawing/point_list.h"
#include "presentation/image_files.h"
#include "qelmar/table.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

using Points = std::vector<Point>;

constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

CPointList ListOf(const Points& points) {
    CPointList list;
    for (const Point point : points) list.vAdd(point);
    return list;
}

// Keeps the arguments that a painter would only turn into pixels.
struct ArgumentLog : IPainter {
    // The table is static, so it is built once and outlives each log that points to it. The
    // handlers get the log itself as their first argument.
    ArgumentLog() {
        static const auto kTable = Table<ArgumentLog, painter::kOperationCount>()
                                       .Add(painter::DrawLine,
                                            [](auto& self, auto, const Point* from, const Point* to) {
                                                // Both ends of each line are stored, so joined lines
                                                // repeat their shared point: five points give four
                                                // lines and eight entries.
                                                self.lines.insert(self.lines.end(), {*from, *to});
                                            })
                                       .Add(painter::DrawPicture, [](auto& self, IPicture* image, IPictureDesc* desc,
                                                                     const CImageDrawOptions* options, auto...) {
                                           // Size, mode and options are copied during the call,
                                           // because the picture goes with its job and may be gone
                                           // when the test looks at the log.
                                           self.pictureSize = {picture::nGetWidth(image), picture::nGetHeight(image)};
                                           self.mode = picture_desc::nGetMode(desc);
                                           self.options = *options;
                                       });
        table = kTable.Slots();
    }

    Points lines;
    Size pictureSize;
    PictureMode mode{};
    CImageDrawOptions options;
};

class Painting : public EngineTest {
protected:
    static constexpr Size kSize{200, 200};

    // Members are destroyed in reverse order: the painter is released before the service that made
    // it, and the recorder goes last.
    devhost::Recorder recorder;
    HostRef<IPaintingService> service = devhost::MakePaintingService();
    HostRef<IPainter> target =
        Adopt(painting_service::pMakeBitmapPainter(service, &kSize, painting_service::kBitmapFormat, nullptr));
};

TEST(Path, ListsItsCommandsAndTheirArgumentsInOrder) {
    CPath path;
    path.vAddLine({1, 2}, {3, 4}).vAddCurve({5, 6, 7, 8}, 90, -45).vAddPolyline(std::array{PointF{9, 10}});
    const CPathRecord record = path.vCloseFigure().vAddPolyline({}).Record();
    using enum PathCommand;
    EXPECT_EQ(std::vector(record.commands.data, record.commands.data + record.commands.count),
              (std::vector{Line, Arc, Polyline, CloseFigure, Polyline}));
    // A polyline puts its number of points before their coordinates, hence 1, 9, 10 for the first
    // and a lone 0 for the empty one. CloseFigure adds no arguments, so a reader must know from
    // each command how many numbers to take.
    EXPECT_EQ(std::vector(record.arguments.data, record.arguments.data + record.arguments.count),
              (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 90, -45, 1, 9, 10, 0}));
}

TEST(FillDesc, ReleasesThePaintersCacheOnceAndNeverSharesIt) {
    struct Cache : IPainterCache {
        int releases = 0;
    } cache;
    static const auto kTable = Table<Cache, 2>().Add(Operation<IPainterCache, IPainterCache::kRelease, void()>(),
                                                     [](Cache& self) { ++self.releases; });
    cache.table = kTable.Slots();
    // The record is handed out as const, so the cast is needed to plant a cache in it. The stub
    // only counts its releases.
    const auto attach = [&](const CFillDesc& fill) { const_cast<CFillRecord*>(fill.Record())->painterCache = &cache; };

    std::optional<CFillDesc> fill(std::in_place);
    attach(*fill);
    // The first change releases the cache and forgets it, so the three that follow find nothing to
    // release and the count stays at 1.
    fill->vSetSolid(kRed).vSetLinearGradient({}, {1, 1}).vAddColorStop(1, kRed).vAddColorStop(0, kBlue);
    EXPECT_EQ(cache.releases, 1);

    attach(*fill);
    // Copied while the cache is attached. Destroying the original then brings the second release,
    // and the copy's null pointer shows that it took no share. The stops are read after the
    // original is gone, so the copy must hold its own.
    const CFillDesc copy = *fill;
    fill.reset();
    EXPECT_EQ(cache.releases, 2);
    EXPECT_EQ(copy.Record()->painterCache, nullptr);
    ASSERT_EQ(copy.Record()->stops.count, 2);
    EXPECT_EQ(copy.Record()->stops.data[1].colour, kBlue) << "stops stay in the order given";
}

TEST(FontDesc, CutsALongFaceName) {
    CFontDesc font;
    font.vSetFaceName(std::wstring(40, L'x'));
    // Windows keeps a face name in 32 characters, of which the last is the terminating null.
    EXPECT_EQ(font.FaceName(), std::wstring(31, L'x'));
}

// The curve must not rise above a peak or dip below a flat stretch. So both controls of the middle
// point take its own value wherever the direction turns or one side is flat, and only a steady
// slope tilts them.
TEST(Smoothing, PlacesControlsThatOvershootNoValue) {
    const struct {
        const char* name;
        Points points;
        Point before, after;
    } cases[] = {
        {"peak", {{0, 0}, {10, 10}, {20, 0}}, {7, 10}, {12, 10}},
        {"slope", {{0, 0}, {70, 70}, {140, 140}}, {50, 50}, {90, 90}},
        {"flat, then rising", {{0, 50}, {70, 50}, {140, 190}}, {50, 50}, {90, 50}},
        {"rising, then flat", {{0, 190}, {70, 50}, {140, 50}}, {50, 50}, {90, 50}},
        {"all in one column", {{7, 0}, {7, 70}, {7, 210}}, {7, 50}, {7, 110}},
    };
    const auto mirrored = [](Points points) {
        for (Point& p : points) std::swap(p.x, p.y);
        return points;
    };
    for (const auto& [name, p, before, after] : cases) {
        // One start point and three points for each of the two segments make seven; the end points
        // serve as their own controls. A control lies 2/7 of the way to the neighbour: in the
        // slope, 70 - 20 = 50 and 70 + 20 = 90. For the peak, 7.14 and 12.86 are cut to 7 and 12.
        const Points expected = {p[0], p[0], before, p[1], after, p[2], p[2]};
        EXPECT_EQ(vComputeBezierControlPoints(p, true), expected) << name;
        // Swapping x and y together with the flag must give the same curve mirrored, which covers
        // charts whose values run along x.
        EXPECT_EQ(vComputeBezierControlPoints(mirrored(p), false), mirrored(expected)) << name;
    }
}

TEST(PointList, JoinsItsPointsWithLines) {
    const auto lines = [](const Points& points, const CurveStyle& style, Colour colour = kRed) {
        ArgumentLog log;
        ListOf(points).vDrawCurve(&log, Pen(colour), style);
        return log.lines;
    };
    const Points points = {{0, 5}, {10, 5}, {20, 9}, {30, 12}, {40, 0}};
    EXPECT_EQ(lines(points, {}), (Points{{0, 5}, {10, 5}, {10, 5}, {20, 9}, {20, 9}, {30, 12}, {30, 12}, {40, 0}}));
    // The second and fourth lines start one pixel further left, at 9 and 29 instead of 10 and 30,
    // while the third still starts at 20.
    EXPECT_EQ(lines(points, {.stepJoin = true}),
              (Points{{0, 5}, {10, 5}, {9, 5}, {20, 9}, {20, 9}, {30, 12}, {29, 12}, {40, 0}}));
    // The dot does not go through DrawLine, so the log stays empty.
    EXPECT_EQ(lines({{3, 4}}, {.smooth = true}), Points{}) << "a single point is a dot";
    EXPECT_EQ(lines({}, {}), Points{});
    EXPECT_EQ(lines(points, {}, kTransparent), Points{});
    EXPECT_EQ(ListOf({{-1, -1}, {5, 9}}).Bounds(), (Rect{-1, -1, 5, 9}));
}

TEST_F(Painting, AnAreaReachesItsBaseLine) {
    const CPointList list = ListOf({{20, 60}, {50, 30}, {80, 70}});
    // Made from a single colour, so the fill description must paint the same blue as the solid
    // brush and one search finds both.
    const CFillDesc gradient(kBlue);
    for (const bool smooth : {false, true}) {
        for (const AreaFill& fill : {AreaFill{SolidBrush(kBlue)}, AreaFill{kNoBrush, &gradient}}) {
            recorder.Clear();
            // The base point serves both directions. With values along y the area reaches down to
            // y = 100 and is 60 wide, from 20 to 80; with values along x it reaches across to x =
            // 150.
            list.vDrawFilled(target, Pen(kRed), fill, {150, 100}, {.smooth = smooth});
            list.vDrawFilled(target, Pen(kRed), fill, {150, 100}, {.smooth = smooth, .valuesAlongY = false});
            const auto areas = recorder.Fills(kBlue);
            ASSERT_EQ(areas.size(), 2u);
            EXPECT_NEAR(areas[0].bounds.y + areas[0].bounds.height, 100, 1);
            EXPECT_NEAR(areas[0].bounds.width, 60, 1);
            EXPECT_NEAR(areas[1].bounds.x + areas[1].bounds.width, 150, 1);
            EXPECT_EQ(recorder.Items().back().colour, kRed) << "the line lies over the area";
        }
    }
    recorder.Clear();
    // A transparent pen suppresses the area too, although its brush is a visible blue.
    list.vDrawFilled(target, Pen(kTransparent), {SolidBrush(kBlue)}, {}, {});
    EXPECT_TRUE(recorder.Items().empty());
}

TEST_F(Painting, ABandNeedsTwoPointsToBeFilled) {
    for (const bool smooth : {false, true}) {
        // Gives the number of blue fills and of strokes. The recorder is cleared first, so
        // anything else wanted from a drawing must be read before the next call.
        const auto draw = [&](const Points& upper, const Points& lower) {
            recorder.Clear();
            vDrawAreaBetweenCurves(target, ListOf(upper), ListOf(lower), Pen(kRed), {SolidBrush(kBlue)}, {smooth});
            return std::pair<int, int>(recorder.Fills(kBlue).size(), recorder.Strokes().size());
        };
        EXPECT_EQ(draw({}, {}), std::pair(0, 0));
        EXPECT_EQ(draw({{10, 10}}, {{10, 50}}), std::pair(0, 0));
        // Each curve of a single point is a dot of the pen's colour, a little wider than the pen, centred on it.
        const auto dots = recorder.Fills(kRed);
        ASSERT_EQ(dots.size(), 2u);
        EXPECT_GT(dots[1].bounds.width, 1);
        EXPECT_NEAR(dots[1].Centre().x, 10.5, 0.5);
        EXPECT_NEAR(dots[1].Centre().y, 50.5, 0.5);
        // The curves may differ in length. The fill uses only the points that both have: it runs
        // from y = 10 to y = 70, hence the height of 60, and the third upper point at y = 5 lies
        // outside it. Both curves are still stroked.
        EXPECT_EQ(draw({{10, 10}, {90, 20}, {150, 5}}, {{10, 50}, {90, 70}}), std::pair(1, 2));
        EXPECT_NEAR(recorder.Fills()[0].bounds.height, 60, 1);
    }
}

TEST(PictureDesc, RefusesWhatItCannotHold) {
    CPictureDesc desc;
    // Sizes are clamped to 1 to 65,535, so zero never gets through and a large value does not
    // wrap.
    picture_desc::vSetSize(&desc, 0, 70'000);
    EXPECT_EQ(picture_desc::nGetWidth(&desc), 1u);
    EXPECT_EQ(picture_desc::nGetHeight(&desc), 65'535u);

    // The setter returns the frame that was set before: first the initial 1, then 5. A negative
    // frame is stored as 0.
    EXPECT_EQ(picture_desc::nSetFrame(&desc, 5), 1);
    EXPECT_EQ(picture_desc::nSetFrame(&desc, INT32_MIN), 5);
    EXPECT_EQ(picture_desc::nGetFrame(&desc), 0);

    picture_desc::vSetMode(&desc, PictureMode{7});
    EXPECT_EQ(picture_desc::nGetMode(&desc), PictureMode::Repeat);

    Colour key = 0;
    // An unset key is replaced by magenta, so the getter gives a real colour.
    picture_desc::vSetColourKey(&desc, kColourNotSet);
    picture_desc::GetColourKey(&desc, &key);
    EXPECT_EQ(key, 0xFF00FFu);

    EXPECT_FALSE(picture_desc::bIsConvertedKind(&desc));
    picture_desc::vSetKind(&desc, PictureKind::Layer);
    EXPECT_TRUE(picture_desc::bIsConvertedKind(&desc));
}

// The fixture's ledger shows that every picture goes with its job.
TEST_F(Painting, ABarPictureTurnsWithItsMargins) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qelmar-bar-picture.bmp";
    const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(GetScreenDC().get(), 8, 4));
    ASSERT_TRUE(SaveFile(file, BitmapFileBytes(bitmap.get(), GetScreenDC().get()).value()));

    // The margins stand in the order left, right, top, bottom. A turn to the right brings the old
    // bottom to the left, the top to the right, the left to the top and the right to the bottom:
    // 1, 2, 3, 4 becomes 4, 3, 1, 2. Width and height change places as well. A proportional
    // picture that is turned gets the keyed mode, while a stretched one keeps its mode.
    const struct {
        PictureTurn turn;
        PictureFit fit;
        Size size;
        std::array<int32_t, 4> insets;
        PictureMode mode;
    } cases[] = {
        {PictureTurn::None, PictureFit::Proportional, {8, 4}, {1, 2, 3, 4}, PictureMode::Proportional},
        {PictureTurn::None, PictureFit::Repeat, {8, 4}, {1, 2, 3, 4}, PictureMode::Repeat},
        {PictureTurn::Right, PictureFit::Stretch, {4, 8}, {4, 3, 1, 2}, PictureMode::Stretch},
        {PictureTurn::Left, PictureFit::Proportional, {4, 8}, {3, 4, 2, 1}, PictureMode::ProportionalKeyed},
    };
    for (const auto& c : cases) {
        ArgumentLog log;
        CImageDrawJob job(service, file, {.margins = {1, 2, 3, 4}, .fit = c.fit}, c.turn);
        ASSERT_TRUE(job.bDraw(&log, nullptr, {0, 0, 20, 60}, kRed));
        EXPECT_EQ(log.pictureSize, c.size);
        EXPECT_EQ(log.options.insets, c.insets);
        EXPECT_EQ(log.options.colour, kRed);
        EXPECT_EQ(log.mode, c.mode);
    }

    CImageDrawJob job(service, file, {}, PictureTurn::None);
    EXPECT_TRUE(job.bDraw(target, nullptr, {0, 0, 20, 60}, kRed));
    // With the file gone, the same job can only draw from what it has already loaded, and the new
    // job below must report failure.
    std::filesystem::remove(file);
    EXPECT_TRUE(job.bDraw(target, nullptr, {30, 0, 50, 60}, kRed)) << "it is loaded once";
    EXPECT_FALSE(CImageDrawJob(service, file, {}, PictureTurn::None).bDraw(target, nullptr, {0, 0, 20, 60}, kRed));
}

}  // namespace
}  // namespace qelmar
