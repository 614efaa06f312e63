/*
 * Draws a chart to bitmap, metafile and host image targets and checks the results by pixels,
 * header words and file sizes. PaintTo sets the display file and paints, and the tests then read
 * the file back. The export functions need such a display target, so tests that call them directly
 * paint a first file beforehand. Failures must answer false and leave an earlier file as it was.
 */
#include "presentation/export.h"

#include <cstring>
#include <fstream>

#include "devhost/painter/image_file.h"
#include "devhost/painter/picture.h"
#include "drawing/gdi.h"
#include "presentation/display.h"
#include "presentation/image_files.h"
#include "runtime/scope_exit.h"
#include "tests/presentation/probe.h"

namespace qelmar {
namespace {

namespace fs = std::filesystem;

const struct {
    const wchar_t* name;
    bool (*write)(CGraph&, const std::wstring&);
} kFormats[] = {{L"chart.wmf", bExportWMF}, {L"chart.emf", bExportEMF}, {L"chart.bmp", bExportBMP}};

// A file that cannot be opened gives an empty string.
std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Export : public PresentationTest {
protected:
    Export() {
        graph.SetTitle(L"Harvest");
        graph.entries = {L"Apples", L"Pears"};
        settings.titlePosition = Position::Top;
        settings.legendPosition = Position::Right;
    }

    void PaintTo(DisplayMode mode, const std::wstring& file) {
        SetDisplayFile(graph, mode, file);
        Paint();
        EXPECT_EQ(graph.status, Status::Ok);
    }

    // A white margin round the title, the plot in the lower left corner, and a red box in the legend.
    void ExpectChartIn(const devhost::Image& image, Point origin = {}) const {
        ASSERT_EQ(image.size, (Size{600, 400}));
        EXPECT_EQ(image.ColourAt(3, 3), kWhite);
        EXPECT_EQ(image.ColourAt(3, 396), ProbeGraph::kPlotColour);
        EXPECT_EQ(image.ColourAt(596, 396), kWhite);
        // The layout is in the coordinates of the display, while the image starts at the chart's
        // corner, so the origin is taken off.
        EXPECT_EQ(image.ColourAt(graph.layout.legend.left - origin.x + 15, graph.layout.legend.top - origin.y + 20),
                  kRed);
    }
};

TEST_F(Export, ABitmapShowsTheWholeRectangleWhereverItLies) {
    for (const Point origin : {Point{0, 0}, Point{150, 70}}) {
        graph.stored.display.rect = {origin.x, origin.y, origin.x + 600, origin.y + 400};
        PaintTo(DisplayMode::BmpFile, File(L"new\\folders\\chart.bmp"));
        ExpectChartIn(devhost::ReadImageFile(File(L"new\\folders\\chart.bmp")).value(), origin);
    }
    // 54 bytes of headers and 3 bytes a pixel; a row of 1800 bytes is a multiple of 4 and needs no
    // padding.
    EXPECT_EQ(fs::file_size(File(L"new\\folders\\chart.bmp")), 54u + 600 * 400 * 3);
}

TEST_F(Export, AnEnhancedMetafilePlaysBackFromVectorRecords) {
    PaintTo(DisplayMode::EmfFile, File(L"chart.emf"));
    const HENHMETAFILE metafile = GetEnhMetaFileW(File(L"chart.emf").c_str());
    ASSERT_TRUE(metafile);
    const devhost::Canvas canvas({600, 400}, devhost::kOpaqueBlack);
    const RECT whole{0, 0, 600, 400};
    EXPECT_TRUE(PlayEnhMetaFile(canvas.Context(), metafile, &whole));
    DeleteEnhMetaFile(metafile);
    ExpectChartIn(canvas.Snapshot());
    // Finding the label as UTF-16 text shows that it was recorded as text and not as pixels. The
    // length is given because the string holds zero bytes.
    EXPECT_NE(Content(File(L"chart.emf")).find(std::string("P\0e\0a\0r\0s\0", 10)), std::string::npos);
}

TEST_F(Export, AMetafileHasAPlaceableHeader) {
    graph.stored.display.rect = {-5, 20, 640, 480};
    PaintTo(DisplayMode::WmfFile, File(L"chart.wmf"));
    std::array<uint16_t, 11> words;
    std::memcpy(words.data(), Content(File(L"chart.wmf")).data(), sizeof words);
    // The key comes low word first and -5 is 0xFFFB. The last word is the XOR of the ten before
    // it; the key and the 10 alone give 0xCDD7 ^ 0x9AC6 ^ 10 = 0x571B.
    EXPECT_EQ(words, (std::array<uint16_t, 11>{0xCDD7, 0x9AC6, 0, 0xFFFB, 20, 640, 480, 10, 0, 0,
                                               0xFFFB ^ 20 ^ 640 ^ 480 ^ 0x571B}));

    // The header's coordinates are signed 16-bit words, which end at 32767.
    graph.working.display.rect.right = 40'000;
    EXPECT_FALSE(bExportWMF(graph, File(L"chart.wmf"))) << "the header cannot hold that";
}

TEST_F(Export, ABareFileNameGoesToTheCurrentFolder) {
    PaintTo(DisplayMode::BmpFile, File(L"first.bmp"));
    // The old folder is captured here, before the change, and comes back when the test ends.
    const ScopeExit goBack([before = fs::current_path()] { fs::current_path(before); });
    fs::current_path(folder);
    for (const auto& [name, write] : kFormats) EXPECT_TRUE(write(graph, name) && fs::exists(File(name)));
}

TEST_F(Export, AFailureAnswersFalseAndLeavesAnExistingFile) {
    for (const auto& [name, write] : kFormats) {
        // Cleared each time, so that the status found below comes from this call.
        graph.status = Status::Ok;
        EXPECT_FALSE(write(graph, File(name))) << "a chart without a display target";
        EXPECT_EQ(graph.status, Status::NoTarget);
    }
    graph.status = Status::Ok;
    PaintTo(DisplayMode::BmpFile, File(L"first.bmp"));
    for (const auto& [name, write] : kFormats) {
        EXPECT_FALSE(write(graph, File(L"first.bmp") + L"\\" + name)) << "a file where the folder should be";
        EXPECT_FALSE(write(graph, L"Z:\\dev\\full")) << "a disk without room";

        std::ofstream(folder / name) << "kept";
        // The next allocation fails, and the old content must survive, so the file may not be
        // emptied before the painter exists.
        devhost::TheLedger().FailAttempt(1);
        EXPECT_FALSE(write(graph, File(name))) << "no painter";
        EXPECT_EQ(Content(File(name)), "kept");
    }
}

TEST_F(Export, AOneBitBitmapHasItsPalette) {
    // Each row is a 16-bit word with its low byte first: 0x80 sets the left pixel of the upper row
    // and 0x40 the right pixel of the lower one.
    const uint16_t rows[] = {0x0080, 0x0040};
    const GdiObject<HBITMAP> bitmap(CreateBitmap(2, 2, 1, 1, rows));
    ASSERT_TRUE(SaveFile(File(L"mono.bmp"), BitmapFileBytes(bitmap.get(), GetScreenDC().get()).value()));
    // Two palette entries of 4 bytes, then two rows, each padded from one byte to 4.
    EXPECT_EQ(fs::file_size(File(L"mono.bmp")), 54u + 2 * 4 + 2 * 4);
    const devhost::Image image = devhost::ReadImageFile(File(L"mono.bmp")).value();
    EXPECT_EQ(image.ColourAt(0, 0), kWhite);
    EXPECT_EQ(image.ColourAt(1, 0), kBlack);
}

TEST_F(Export, AHostImageHasTheSizeAskedForOrTheCharts) {
    PaintTo(DisplayMode::BmpFile, File(L"first.bmp"));
    // A side of 0 asks for the chart's own 600 by 400, even though the other side is 50.
    ExpectChartIn(*devhost::ImageOf(nRenderToHostImage(graph, {0, 50})));
    EXPECT_EQ(devhost::ImageOf(nRenderToHostImage(graph, {200, 100}))->size, (Size{200, 100}));

    EXPECT_EQ(nRenderToHostImage(graph, {INT32_MAX, INT32_MAX}), nullptr);
    EXPECT_EQ(graph.status, Status::NoTarget);
    // The display mode must read as before, even after a rendering that failed.
    EXPECT_EQ(graph.working.display.mode, DisplayMode::BmpFile);
}

// read_exports.sh names the folder, and has other programs read the files.
TEST_F(Export, WritesSamples) {
    // Without the variable the samples go to the test's own folder, and the test only checks that
    // painting succeeds.
    const wchar_t* asked = _wgetenv(L"QELMAR_SAMPLE_FOLDER");
    const fs::path samples = asked ? asked : folder;
    PaintTo(DisplayMode::BmpFile, samples / L"chart.bmp");
    PaintTo(DisplayMode::WmfFile, samples / L"chart.wmf");
}

}  // namespace
}  // namespace qelmar
