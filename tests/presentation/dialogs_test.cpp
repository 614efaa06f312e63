// The menu's dialogs and direct printing, with the test in the place of the user and of the printer.

#include <fstream>

#include "presentation/end_user/context_menu.h"
#include "presentation/end_user/print.h"
#include "presentation/end_user/system_calls.h"
#include "runtime/errors/error.h"
#include "tests/presentation/probe.h"

namespace qelmar {
namespace {

// What the system's calls answer, and what they have seen.
struct Answers {
    bool accept = true;
    std::wstring fileName;
    DWORD filter = 1;
    // Kept after the dialog closes, so that a test can ask whether the handle was freed.
    HGLOBAL deviceMode = nullptr;
    std::string failing;  // the step of the print job

    std::string job;
    std::wstring message;
} answers;

// Writes the step down even when it is told to fail, so job also shows where the work stopped.
// Zero stands for failure, and an empty failing matches no step.
int JobStep(const std::string& step) {
    answers.job += step + ' ';
    return step == answers.failing ? 0 : 1;
}

// Swaps the table of system calls for fakes during each test and puts an empty one back
// afterwards. The fakes are lambdas without captures, so they share their data through the global
// answers, which is cleared first.
class Dialogs : public PresentationTest {
protected:
    Dialogs() {
        answers = {};
        System() = {
            .chooseFont = [](CHOOSEFONTW* dialog) -> BOOL {
                // The font and colour change even when the answer is a cancel, so the command must
                // not take over the dialog's fields before it has looked at the result.
                dialog->lpLogFont->lfHeight *= 2;
                dialog->rgbColors = kBlue;
                return answers.accept;
            },
            .chooseFile = [](OPENFILENAMEW* dialog) -> BOOL {
                // Moves the current folder as a file dialog may do, so that the save test can see
                // whether the command moves it back.
                SetCurrentDirectoryW(L"C:\\");
                lstrcpynW(dialog->lpstrFile, answers.fileName.c_str(), dialog->nMaxFile);
                dialog->nFilterIndex = answers.filter;
                return answers.accept;
            },
            .choosePrinter = [](PRINTDLGW* dialog) -> BOOL {
                if (!answers.accept) return false;
                // The caller has to release both handles; a cancelled dialog gives none.
                dialog->hDevMode = answers.deviceMode = GlobalAlloc(GMEM_MOVEABLE, sizeof(DEVMODEW));
                dialog->hDC = CreateCompatibleDC(nullptr);
                return true;
            },
            .showMessage = [](HWND, LPCWSTR text, LPCWSTR, UINT) { return answers.message = text, IDOK; },
            .startDocument = [](HDC, const DOCINFOW*) { return JobStep("document"); },
            .startPage = [](HDC) { return JobStep("page"); },
            .endPage = [](HDC) { return JobStep("eject"); },
            .endDocument = [](HDC) { return JobStep("end"); },
            .abortDocument = [](HDC) { return JobStep("abort"); },
        };
        Paint(nullptr);
    }
    ~Dialogs() override { System() = {}; }

    bool Choose(MenuId command) { return bExecuteMenuCommand(*slot, nullptr, command); }
};

TEST_F(Dialogs, AChosenFontIsDrawnAndACancelledOneIsNot) {
    answers.accept = false;
    // A cancelled command still answers true, because it was recognised and handled.
    EXPECT_TRUE(Choose(MenuId::LegendFont));
    EXPECT_EQ(graph.stored.Font(FontRole::Legend).font.height, -20);
    EXPECT_FALSE(graph.userChanged);

    answers.accept = true;
    const std::pair<MenuId, FontRole> fonts[] = {{MenuId::TitleFont, FontRole::Title},
                                                 {MenuId::AxisTitleFont, FontRole::AxisTitles},
                                                 {MenuId::LegendFont, FontRole::Legend},
                                                 {MenuId::LabelFont, FontRole::Labels}};
    // Doubling -20 gives -40 for each role. If two roles shared one font, the second would reach
    // -80.
    for (const auto& [command, role] : fonts) {
        EXPECT_TRUE(Choose(command));
        EXPECT_EQ(graph.working.Font(role).font.height, -40);
        EXPECT_EQ(graph.working.Font(role).colour, kBlue);
    }
}

TEST_F(Dialogs, SaveAsGoesByTheExtensionAndThenByTheFilter) {
    const auto startFolder = std::filesystem::current_path();
    const struct {
        const wchar_t* name;
        DWORD filter;
        int firstByte;
    } cases[] = {{L"a.BMP", 3, 'B'}, {L"b.WMF", 1, 0xD7}, {L"c.emf", 1, 1}, {L"d.png", 1, 'B'}, {L"e.v2", 2, 0xD7}};
    // The first byte tells the format: B for a bitmap, 0xD7 for a placeable metafile and 1 for an
    // enhanced one. The extension wins in either case, as a.BMP with filter 3 shows; png and v2
    // are not known, so the filter decides.
    for (const auto& [name, filter, firstByte] : cases) {
        answers = {.fileName = File(name), .filter = filter};
        EXPECT_TRUE(Choose(MenuId::SaveAs));
        EXPECT_EQ(std::ifstream(folder / name, std::ios::binary).get(), firstByte) << name;
        EXPECT_EQ(answers.message, L"");
    }
    EXPECT_EQ(std::filesystem::current_path(), startFolder);

    answers = {.accept = false, .fileName = File(L"cancelled.bmp")};
    Choose(MenuId::SaveAs);
    EXPECT_FALSE(std::filesystem::exists(answers.fileName));

    // a.BMP is a file from the loop above, so it cannot serve as a folder and the save has to fail
    // with a message.
    answers = {.fileName = File(L"a.BMP\\inside a file.bmp")};
    Choose(MenuId::SaveAs);
    EXPECT_EQ(answers.message, CXError(Status::NoTarget).pszGetMessage());
}

TEST_F(Dialogs, AFailedDrawingFallsBackTo2DAndSaysSo) {
    graph.builtFor = settings.type = ChartType::Line3D;
    // The drawing sets the error, and the message must still name it after the chart has changed
    // to 2D.
    graph.body = [this] { graph.status = Status::DrawingFailed; };
    EXPECT_TRUE(Choose(MenuId::Smoothing));
    EXPECT_EQ(slot->Graph()->Type(), ChartType::Line);
    EXPECT_EQ(answers.message, CXError(Status::DrawingFailed).pszGetMessage());
}

TEST_F(Dialogs, ThePrintedChartIsStretchedOverItsArea) {
    const devhost::Canvas paper({GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    const Size page = {GetDeviceCaps(paper.Context(), HORZSIZE), GetDeviceCaps(paper.Context(), VERTSIZE)};
    // Takes millimetres and scales them to pixels, multiplying before dividing to keep whole
    // numbers exact. The alpha bits are forced on so that they play no part in the comparison.
    const auto isInked = [&](int32_t x, int32_t y) {
        const auto [width, height] = paper.GetSize();
        return devhost::ColourOf(paper.Row(y * height / page.height)[x * width / page.width] | devhost::kOpaqueBlack) ==
               ProbeGraph::kPlotColour;
    };
    EXPECT_TRUE(bPrintPage(graph, {20, 30, 60, 130}, paper.Context()));
    EXPECT_EQ(answers.job, "document page eject end ");
    EXPECT_TRUE(isInked(21, 31) && isInked(59, 129));
    EXPECT_FALSE(isInked(19, 31) || isInked(21, 29) || isInked(61, 129) || isInked(59, 131));

    // An empty area means the whole page less a margin of about 5 millimetres: ink at 6, none at
    // 4.
    EXPECT_TRUE(bPrintPage(graph, {}, paper.Context()));
    EXPECT_TRUE(isInked(6, 6) && isInked(page.width - 6, page.height - 6));
    EXPECT_FALSE(isInked(4, 6) || isInked(page.width - 6, page.height - 4));
}

TEST_F(Dialogs, APrintJobThatFailsIsAbortedAndReported) {
    // A document that never started is not aborted, but a failure in any later step listed here
    // is. Afterwards the graph must be out of print mode and without a painter.
    const std::pair<const char*, const char*> cases[] = {
        {"document", "document "}, {"page", "document page abort "}, {"eject", "document page eject abort "}};
    for (const auto& [failing, job] : cases) {
        answers = {.failing = failing};
        EXPECT_FALSE(bPrintPage(graph, {}));
        EXPECT_EQ(answers.job, job);
        EXPECT_FALSE(graph.display.printing || graph.Painter());
    }
    answers = {.accept = false};
    // Without a device context the printer dialog is asked, so a cancel ends the work before the
    // first step.
    EXPECT_FALSE(bPrintPage(graph, {}));
    EXPECT_TRUE(Choose(MenuId::Print));
    EXPECT_EQ(answers.job, "");
}

TEST_F(Dialogs, ThePrintCommandPrintsAndFreesWhatTheDialogGave) {
    bool inPrintColours = false;
    graph.body = [&] { inPrintColours = graph.display.printing; };
    EXPECT_TRUE(Choose(MenuId::Print));
    EXPECT_EQ(answers.job, "document page eject end ");
    EXPECT_TRUE(inPrintColours);
    // GlobalFlags answers GMEM_INVALID_HANDLE for a handle that has been freed.
    EXPECT_EQ(GlobalFlags(answers.deviceMode), UINT{GMEM_INVALID_HANDLE});
}

}  // namespace
}  // namespace qelmar
