// Direct3D charts in a window and on a real device.
#include "devhost/files.h"
#include "devhost/painter/image_file.h"
#include "devhost/painter/recorder.h"
#include "devhost/print_component.h"
#include "devhost/work_time.h"
#include "drawing/colours.h"
#include "model/factory.h"
#include "model/graph.h"
#include "model/host_context.h"
#include "qelmar/parameter_codes.h"
#include "render3d/direct3d/device/frame_copy.h"
#include "render3d/direct3d/device/library.h"
#include "render3d/direct3d/device/pixel_canvas.h"
#include "tests/render3d/direct3d_chart.h"
#include "tests/render3d/failing_direct3d.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

// The bitmap saved with each setting must equal the window's picture pixel by pixel. The last
// check needs the two pictures to differ; without it, a parameter that never reached the device
// would go unnoticed.
TEST_F(Direct3DChart, ReachesTheControlAndAnExportWithAndWithoutMultisampling) {
    EXPECT_TRUE(manager::bIsDirect3DAvailable(devhost::ManagerOf(*host)));
    ShowInWindow();
    std::vector<devhost::Image> pictures;
    for (const bool antialiasing : {true, false}) {
        Do("ChartParameter", "c", ParameterCode::Antialiasing, antialiasing);
        EXPECT_TRUE(ShowsTheBar(pictures.emplace_back(Redraw()))) << antialiasing;

        const devhost::TemporaryFile file;
        Do("SaveAsBMP", "c", file.Path());
        EXPECT_TRUE(devhost::ReadImageFile(file.Path()).value().pixels == pictures.back().pixels) << antialiasing;
    }
    EXPECT_TRUE(pictures[0].pixels != pictures[1].pixels);
}

TEST_F(Direct3DChart, IsExportedToAMetafileInPixelsThatAnyReaderKnows) {
    ShowInWindow();
    const devhost::TemporaryFile file;
    Do("SaveAsWMF", "c", file.Path());
    const std::string bytes = devhost::ReadWholeFile(file.Path()).value();
    const BITMAPINFOHEADER plain = {sizeof plain, 640, 480, 1, 24, BI_RGB};
    // Only the first 20 bytes of the header are searched for, from biSize through biCompression,
    // so the fields from biSizeImage on may hold anything.
    const size_t header = bytes.find(reinterpret_cast<const char*>(&plain), 0, offsetof(BITMAPINFOHEADER, biSizeImage));
    ASSERT_NE(header, bytes.npos);
    // A row of 640 pixels takes 1920 bytes, a multiple of four, so there is no padding. The middle
    // pixel then begins (240 * 640 + 320) * 3 = 461760 bytes behind the header, and its bytes come
    // as blue, green, red.
    const std::string middle = bytes.substr(header + sizeof plain + (240 * 640 + 320) * 3, 3);
    EXPECT_TRUE(IsBarRed(RGB(middle[2], middle[1], middle[0])));
}

TEST_F(Direct3DChart, KeysAndDragsTurnTheView) {
    ShowInWindow();
    const devhost::Image front = Redraw();
    control->PressKey(VK_RIGHT);
    EXPECT_NEAR(Rotation(), 2, 1e-4);
    const devhost::Image turned = control->Picture();
    EXPECT_TRUE(turned.pixels != front.pixels);

    // A sixth of the window's height is a twelfth of a turn.
    control->Drag({100, 100}, {180, 100});
    // A move after the drag must not turn the view further: the 2 degrees of the key press and the
    // 30 of the drag make 32.
    control->Hover({400, 300});
    EXPECT_NEAR(Rotation(), 32, 1e-4);
    EXPECT_TRUE(control->Picture().pixels != turned.pixels);
}

TEST_F(Direct3DChart, TheIntroEndsInTheFrameAtRest) {
    Do("View3D", "c", ViewCode::Intro, 15);
    ShowInWindow();
    const devhost::Image afterIntro = control->Picture();
    EXPECT_TRUE(ShowsTheBar(afterIntro));
    EXPECT_TRUE(Redraw().pixels == afterIntro.pixels);
}

TEST_F(Direct3DChart, WritesATitleOfMoreGlyphsThanItsAtlasHolds) {
    ShowInWindow();
    const auto titled = [&](const std::wstring& title) {
        Do("ChartTitle", "c", title);
        return Redraw().pixels;
    };
    const auto euro = titled(L"\u20AC");
    // Shows that the sign is drawn at all. Otherwise the last comparison could hold between two
    // empty titles.
    EXPECT_TRUE(euro != titled(L" "));
    // Gets 3000 different characters, each with a glyph of its own. 0x4E00 is 19968, so two stand
    // on the first line and ten on each full line after it.
    std::wstring crowd;
    // In short lines, since a line is cut to the drawing's width.
    for (wchar_t unit = 0x4E00; unit < 0x4E00 + 3000; ++unit)
        crowd += (unit % 10 ? L"" : L"\r\n") + std::wstring(1, unit);
    titled(crowd);
    EXPECT_TRUE(euro == titled(L"\u20AC"));
}

TEST_F(Direct3DChart, WritesOfALongTitleWhatTheDrawingHasRoomFor) {
    Do("View3D", "c", ViewCode::Intro, 15);
    Do("ChartTitle", "c", std::wstring(1 << 17, L'W'));
    // The title has 131072 letters and is drawn with an intro, so laying it out in full for each
    // frame would weigh on this limit many times over.
    EXPECT_LT(devhost::WorkOn([&] { ShowInWindow(); }), std::chrono::milliseconds(1000));
    CParamRecord* settings = nullptr;
    chart::bGetParams(control->Chart(), &settings);
    const FloatingRect title = settings->titleRect;
    RECT client = {};
    GetClientRect(control->Window(), &client);
    EXPECT_GE(title.left, 0);
    EXPECT_LE(title.right, client.right);
    // A title dropped altogether could pass the two checks above, so it must also fill more than
    // half the width.
    EXPECT_GT(title.right - title.left, client.right / 2);
}

TEST_F(Direct3DChart, SurvivesItsWindowShrinkingToNothing) {
    Do("ChartTitle", "c", "A title");
    Do("LegendPosition", "c", Position::Top);
    ShowInWindow();
    // Without a frame the window can shrink to 0 by 0, and its client area is the whole window,
    // which the 400 by 400 below relies on.
    SetWindowLongPtrW(control->Window(), GWL_STYLE, WS_POPUP | WS_VISIBLE);
    for (const int side : {20, 0, 400}) {
        SetWindowPos(control->Window(), nullptr, 0, 0, side, side, SWP_NOZORDER | SWP_FRAMECHANGED);
        Redraw();
    }
    EXPECT_EQ(control->Picture().size, (Size{400, 400}));
    EXPECT_TRUE(ShowsTheBar(control->Picture()));
    EXPECT_EQ(DrawnType(), ChartType::GroupedBar3D);
}

TEST_F(Direct3DChart, FallsBackTo2DWithoutAWindow) {
    const devhost::TemporaryFile file;
    Do("DisplayToBMPFile", "c", file.Path());
    // No window was opened, so Direct3D has nothing to draw into. The call reports a failure and
    // yet leaves a readable file, while the chart's type has become the flat one.
    EXPECT_EQ(Call("DrawChart", "c").status, Status::DrawingFailed);
    EXPECT_EQ(DrawnType(), ChartType::GroupedBar);
    EXPECT_TRUE(devhost::ReadImageFile(file.Path()));
}

TEST_F(Direct3DChart, SaysWhyItFallsBackWithinTheChartsWidth) {
    const std::wstring message = L"This 3D chart can only be drawn in a window.";
    for (const Size size : {Size{120, 90}, Size{640, 480}}) {
        SCOPED_TRACE(size.width);
        control->Resize(size);
        // Set anew in each round, because a fallback leaves the chart with its 2D type.
        Do("ChartType", "c", ChartType::GroupedBar3D);
        const devhost::Recorder recorder;
        control->Show(L"c");
        const auto& items = recorder.Items();
        const auto said = std::ranges::find_if(items, [](const devhost::DrawnItem& item) {
            return item.kind == devhost::DrawnItem::Kind::Text && item.text.starts_with(L"This 3D");
        });
        ASSERT_NE(said, items.end());
        EXPECT_GE(said->bounds.x, 0);
        EXPECT_LE(said->bounds.x + said->bounds.width, size.width);
        // The whole message is expected at a width of 640 and only there; at 120 it has to be cut
        // and end in an ellipsis.
        EXPECT_EQ(said->text == message, size.width == 640) << said->text;
        EXPECT_TRUE(said->text == message || said->text.ends_with(L"\u2026")) << said->text;
    }
}

// A label font taller than the chart: what shows of the message lies inside the chart.
TEST_F(Direct3DChart, SaysWhyItFallsBackWithinTheChartsHeight) {
    for (const auto& [size, fontHeight] : {std::pair{Size{40, 30}, 40}, std::pair{Size{120, 90}, 120}}) {
        SCOPED_TRACE(size.width);
        Do("DefineFont", 2, fontHeight, 0, "Arial");
        Do("LabelFont", "c", 2);
        control->Resize(size);
        Do("ChartType", "c", ChartType::DepthCylinder3D);
        const devhost::Recorder recorder;
        control->Show(L"c");
        const auto& items = recorder.Items();
        const auto said = std::ranges::find_if(
            items, [](const devhost::DrawnItem& item) { return item.kind == devhost::DrawnItem::Kind::Text; });
        ASSERT_NE(said, items.end());
        // Clipped text shows only where its bounds and its clip overlap; the checks below take the
        // top and the bottom of that overlap.
        const RectF clip = said->clip.value_or(said->bounds);
        EXPECT_GE(std::max(said->bounds.y, clip.y), 0);
        EXPECT_LE(std::min(said->bounds.y + said->bounds.height, clip.y + clip.height), size.height);
    }
}

TEST_F(Direct3DChart, IsPrintedAndStillFollowsTheMouseAfterwards) {
    devhost::Image page;
    // Has to be set before PrintChart; if no page arrives, the check of its width ends the test.
    OfferPrintComponent(host->services.application)->takePage = [&](const devhost::Image& printed) { page = printed; };
    ShowInWindow();
    const devhost::Image front = Redraw();
    Do("PrintChart", "c");
    // The chart fills the page's width, from its top.
    ASSERT_GT(page.size.width, 0);
    // A chart of 640 by 480 on a page W wide is 3/4 W high, so its middle lies 3/8 W down.
    EXPECT_TRUE(IsBarRed(page.ColourAt(page.size.width / 2, page.size.width * 3 / 8)));
    EXPECT_EQ(page.ColourAt(2, 2), kWhite);

    control->Drag({100, 100}, {140, 100});
    EXPECT_TRUE(ShowsTheBar(control->Picture()));
    EXPECT_TRUE(control->Picture().pixels != front.pixels);
}

TEST_F(Direct3DChart, KeepsItsTypeAfterAPictureThatHadNoWindow) {
    ShowInWindow();
    Call("ChartPicture", "c");
    EXPECT_TRUE(ShowsTheBar(Redraw()));
    EXPECT_EQ(DrawnType(), ChartType::GroupedBar3D);
}

TEST_F(Direct3DChart, IsDrawnInTheAutomaticWindow) {
    Do("DisplayInWindow", "c", 0, "Figures");
    Do("DrawChart", "c");
    const devhost::ChartControl* shown = host->windows.Find(L"FEN_GrapheAutoZPAc");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(ShowsTheBar(shown->Picture()));
    EXPECT_EQ(DrawnType(), ChartType::GroupedBar3D);
}

TEST_F(Direct3DChart, FallsBackTo2DWhenTheDeviceGivesNoWholeFrame) {
    using enum FailingDirect3D::Call;
    ShowInWindow();
    for (const auto call :
         {CreateDevice, CreateVertexBuffer, BeginStateBlock, BeginScene, LockVertices, TestCooperativeLevel}) {
        SCOPED_TRACE(static_cast<int>(call));
        Do("ChartType", "c", ChartType::GroupedBar3D);
        Do("LegendPosition", "c", Position::None);  // this drops the device
        // Made after the device was dropped, so the next drawing has to create a device again
        // while the chosen call fails. It lives to the end of the round.
        const FailingDirect3D failing(call);
        EXPECT_EQ(Call("DrawChart", "c").status, Status::DrawingFailed);
        EXPECT_EQ(DrawnType(), ChartType::GroupedBar);
        EXPECT_TRUE(IsBarRed(control->Picture().ColourAt(320, 240)));
    }
}

TEST_F(Direct3DChart, DoesWithoutTextWhenItsAtlasFails) {
    Do("ChartTitle", "c", "A title");
    ShowInWindow();
    const devhost::Image titled = Redraw();
    for (const auto call : {FailingDirect3D::Call::CreateTexture, FailingDirect3D::Call::LockTexture}) {
        Do("LegendPosition", "c", Position::None);  // this drops the device
        const FailingDirect3D failing(call);
        // Without its glyph texture the chart stays in 3D and loses only its text, hence the bar
        // in a picture unlike the titled one.
        const devhost::Image picture = Redraw();
        EXPECT_TRUE(ShowsTheBar(picture));
        EXPECT_TRUE(picture.pixels != titled.pixels);
    }
}

TEST_F(Direct3DChart, MakesANewDeviceForOneThatIsLost) {
    using enum FailingDirect3D::Call;
    ShowInWindow();
    const devhost::Image front = Redraw();
    for (const auto call : {TestCooperativeLevel, Present}) {
        SCOPED_TRACE(static_cast<int>(call));
        {
            // Only the first such call fails, so the redraw has to get over the loss and finish
            // the frame within the same request.
            const FailingDirect3D failing(call, FailingDirect3D::Once);
            EXPECT_TRUE(Redraw().pixels == front.pixels);
        }
        EXPECT_TRUE(Redraw().pixels == front.pixels);
    }

    // This time the loss hits a frame drawn while the mouse turns the view. The drag of 40 pixels
    // is 15 degrees, so the picture must end up different from the front view.
    const FailingDirect3D duringADrag(Present, FailingDirect3D::Once);
    control->Drag({100, 100}, {140, 100});
    EXPECT_TRUE(ShowsTheBar(control->Picture()));
    EXPECT_TRUE(control->Picture().pixels != front.pixels);
    EXPECT_EQ(DrawnType(), ChartType::GroupedBar3D);
}

class Direct3DWindow : public EngineTest {
protected:
    ~Direct3DWindow() override { DestroyWindow(window); }

    static constexpr Size kSize = {300, 200};
    // A popup without a frame has a client area of the full 300 by 200, and only a visible window
    // has pixels on the screen to copy.
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 10, 10, kSize.width, kSize.height,
                                        nullptr, nullptr, nullptr, nullptr);
};

TEST_F(Direct3DWindow, AChartPaintsItsOwnWindowExceptDuringADrag) {
    const auto graph = pclCreateGraph(ChartType::Pie3D);
    graph->SetHostContext(std::make_shared<CHostContext>(&services->application, nullptr));  // it shows a sample
    graph->stored.view.intro = 0;
    graph->working.chart.legendPosition = Position::Right;
    graph->working.display.mode = DisplayMode::AutoWindow;
    graph->display.window = window;
    // Empties the legend's rectangle before each message, so a filled one afterwards proves that
    // the chart was laid out. That must agree with what the handler reports.
    const auto handles = [&](uint32_t id) {
        Bool handled = false;
        graph->layout.legend = {};
        graph->OnWindowMessage({window, id}, &handled);
        EXPECT_EQ(graph->status, Status::Ok);
        EXPECT_EQ(graph->layout.legend.IsEmpty(), !handled);
        return handled;
    };
    EXPECT_TRUE(handles(WM_PAINT)) << "without a device";
    EXPECT_TRUE(handles(WM_PAINT)) << "with one";
    // Starts a drag, during which WM_PAINT has to go unhandled and lay out nothing.
    handles(WM_LBUTTONDOWN);
    EXPECT_FALSE(handles(WM_PAINT));
}

TEST_F(Direct3DWindow, ACopyFromTheScreenIsNeverBlackAndNeverReadsBeyondIt) {
    const Direct3DLibrary library;
    ASSERT_TRUE(library.Get());
    const auto device = pCreateD3DDevice(*library.Get(), window, 4);
    ASSERT_TRUE(device);
    const PixelCanvas copy(kSize);
    const auto present = [&] {
        device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_XRGB(255, 0, 0), 1, 0);
        device->Present(nullptr, nullptr, nullptr, nullptr);
    };
    present();
    const bool copied =
        bCopyFrontBufferToDC(*device, window, copy.Context()) || bCopyWindowToDC(window, copy.Context());
    // Holds both ways: a reported copy must have left colour in the canvas, and two refusals must
    // have left it black.
    EXPECT_EQ(copied, GetPixel(copy.Context(), 100, 100) != kBlack);

    // On a single screen the window now sticks out by 100 pixels on the left and by 150 of its 200
    // rows at the bottom, so the copy has to be refused.
    SetWindowPos(window, nullptr, -100, GetSystemMetrics(SM_CYSCREEN) - 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    present();
    EXPECT_FALSE(bCopyFrontBufferToDC(*device, window, copy.Context()));
}

}  // namespace
}  // namespace qelmar
