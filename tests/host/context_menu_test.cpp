// The context menu, the zoom and the saved settings, as a control and its user meet them.

#include <algorithm>

#include "devhost/control/chart_control.h"
#include "devhost/control/menu.h"
#include "devhost/files.h"
#include "devhost/painter/recorder.h"
#include "devhost/print_component.h"
#include "devhost/utf8.h"
#include "qelmar/parameter_codes.h"
#include "qelmar/settings.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using namespace devhost;

// A program that fills the chart of a control, in a host that keeps its settings in a file.
class EndUser : public HostTest {
protected:
    EndUser() { StartProgram(); }

    // Plays one run of the program from start to end. Calling it again is a restart: host, control
    // and chart are new, and only the settings file carries anything over. With the same title and
    // values the program gives the same chart as before.
    void StartProgram(HostSettings settings = {}, const char* title = "Sales") {
        // The control works on the host, so it has to go before Restart replaces the host.
        control.reset();
        settings.settingsFile = storeFile.Path();
        Restart(settings);
        printer = OfferPrintComponent(host->services.application);
        control.emplace(*host, Size{640, 480});
        // The base becomes part of the store's key: the settings of G1 lie under App\Win\ZORAD\G1.
        Control().persistenceBase = L"App\\Win";
        Control().allowsScrollStrips = true;
        Control().Create(L"G1", ChartType::Line);
        Do("CreateChart", "G1", ChartType::Line);
        Do("ChartTitle", "G1", title);
        // Seven values, hence the range of 1 to 7 that the zoom tests start from and return to.
        for (const double value : {3, 5, 4, 8, 6, 9, 7}) Do("SeriesValue", "G1", 1, value);
        Do("DrawChart", "G1");
    }

    ChartControl& Control() { return **control; }
    IChart* Chart() { return Control().Chart(); }
    ChartType DrawnType() { return static_cast<ChartType>(Do("ChartType", "G1").AsInteger()); }
    // The texts as the store holds them, by reference, so a test can read them and also put
    // damaged ones in.
    auto& Store() { return Program().callInterface->settingsStore->texts; }

    // The chart lends its own record, so writing to the result changes the chart itself. The
    // reference should be fetched anew after a command that may replace the graph.
    CParamRecord& Params() {
        CParamRecord* record = nullptr;
        chart::bGetParams(Chart(), &record);
        return *record;
    }

    // Built afresh at each call, so texts, check marks and greyed items show the state of that
    // moment.
    std::vector<MenuEntry> Menu() { return ContextMenu(Chart()).Entries(); }

    std::optional<MenuEntry> Item(MenuId id) {
        // The list is kept in a local because the iterator points into it; the entry is copied
        // before the list goes.
        const auto menu = Menu();
        const auto found = std::ranges::find(menu, id, &MenuEntry::id);
        return found == menu.end() ? std::nullopt : std::optional(*found);
    }

    std::string Xml() { return ToUtf8(Do("ChartXML", "G1").AsText()); }

    bool Load(const std::string& values) {
        const bool loaded = Do("LoadChartXML", "G1", "<Korvel_Graphe>" + values + "</Korvel_Graphe>").AsBool();
        // Painted after a refusal too, so that anything taken over by mistake would show in later
        // questions.
        Control().Paint();
        return loaded;
    }

    TemporaryFile storeFile;
    std::shared_ptr<Printer> printer;
    std::optional<PlacedControl> control;
};

// ---- The menu

TEST_F(EndUser, MenuHasItsItemsInOrder) {
    std::string tree;
    int32_t level = 1;
    for (const MenuEntry& entry : Menu()) {
        // Closes one bracket for each level the menu has come up. After 1097 on level 3, the entry
        // 1092 on level 2 closes one; 20 on level 1 then closes the bracket of 10.
        for (; level > entry.level; --level) tree += ") ";
        tree += entry.id == MenuId::None ? "-" : std::to_string(static_cast<int32_t>(entry.id));
        tree += entry.isSubmenu ? "( " : " ";
        // The entries of a submenu lie one level deeper, so the expected level rises with it and
        // the loop above stays idle for its first entry.
        level += entry.isSubmenu;
    }
    EXPECT_EQ(tree,
              "10( 1020 1011( 1010 1090 1091 1097 ) 1092 1030( 1031 1032 1033 1034 1035 1096 ) 1080( 1083 1081 1082 ) "
              "- 1060 1093 1095 1070( 1071 1072 1073 ) 1094 1098 - 1100 ) 20( 2010 2020 2030 2040 ) "
              "30( 3010 3020 3030 3040 3050 ) 40( 4010 4020 ) 70( 7010 7020 7030 ) 80( 8010 8020 8030 ) - "
              "90( 9010 9020 - 9030 ) 100 110 - 60 50 ");
}

TEST_F(EndUser, MenuSpeaksTheHostsLanguageUnlessTheProgramSaysOtherwise) {
    EXPECT_EQ(Item(MenuId::Types)->text, L"Chart &type");
    StartProgram({.language = {language::kSpanish, 1}});
    EXPECT_EQ(Item(MenuId::Types)->text, L"&Tipo de gr\u00e1fico");
    StartProgram({.language = {language::kFrench, 1}});
    EXPECT_EQ(Item(MenuId::View3D)->text, L"&Vison 3D Spatiale");

    Do("MenuItemText", "G1", MenuId::Fonts, "");
    Do("MenuItemText", "G1", MenuId::Legend, "Key");
    // Null takes the item out of the menu. Taking out the Fonts submenu removes TitleFont with it,
    // while renaming Legend leaves its items in place.
    chart::SetMenuItemText(Chart(), MenuId::Relief, nullptr);
    Control().Paint();
    EXPECT_FALSE(Item(MenuId::Fonts) || Item(MenuId::TitleFont) || Item(MenuId::Relief));
    EXPECT_EQ(Item(MenuId::Legend)->text, L"Key");
    EXPECT_TRUE(Item(MenuId::LegendLeft));
}

TEST_F(EndUser, MenuIsOffWhenProgramOrHostSaySo) {
    EXPECT_FALSE(chart::bSetMenuEnabled(Chart(), false));
    Control().Paint();
    EXPECT_TRUE(Menu().empty());
    // Any number but 0 counts as yes.
    chart::bSetMenuEnabled(Chart(), 7);
    Control().Paint();
    EXPECT_FALSE(Menu().empty());

    StartProgram({.flags = 0x200});
    // The answer repeats what the program asked for and does not promise a menu: under this host
    // flag it is true and the menu stays empty.
    EXPECT_TRUE(chart::bSetMenuEnabled(Chart(), true));
    Control().Paint();
    EXPECT_TRUE(Menu().empty());

    StartProgram({.kind = 30});
    EXPECT_TRUE(Menu().empty());
    // Without a menu its commands are refused as well, so the type stays and nothing reaches the
    // store.
    EXPECT_FALSE(Control().Choose(MenuId::Area));
    EXPECT_EQ(DrawnType(), ChartType::Line);
    EXPECT_TRUE(Store().empty());
}

TEST_F(EndUser, TypeCommandsChangeTheChartAndItsCheckMark) {
    // Command and resulting type, such as 1083 for type 24, the area. The commands run one after
    // another on the same chart, so each starts from the type that the one before has left.
    const std::pair<int32_t, int32_t> typeOfCommand[] = {{1010, 0},  {1020, 2},  {1031, 1},  {1032, 9},  {1034, 27},
                                                         {1035, 28}, {1060, 5},  {1071, 6},  {1072, 7},  {1073, 8},
                                                         {1083, 24}, {1090, 26}, {1091, 23}, {1092, 25}, {1093, 32},
                                                         {1094, 33}, {1095, 34}, {1096, 35}, {1097, 36}, {1098, 37}};
    for (const auto& [command, type] : typeOfCommand) {
        SCOPED_TRACE(command);
        // Cleared each time, since the flag set by the previous command would otherwise hide a
        // command that fails to set it.
        chart::SetUserChanged(Chart(), false);
        EXPECT_TRUE(Control().Choose(MenuId{command}));
        Control().Paint();
        EXPECT_EQ(DrawnType(), ChartType{type});
        EXPECT_TRUE(Params().categoriesHorizontal) << "lying bars must not turn the types after them";
        EXPECT_TRUE(chart::bGetUserChanged(Chart()));
        EXPECT_TRUE(Item(MenuId{command})->checked);
        EXPECT_EQ(Item(MenuId::Line)->checked, type == 2);
        EXPECT_EQ(Item(MenuId::View3D)->greyed, type == 33);
        EXPECT_EQ(Item(MenuId::Print)->greyed, type == 36);
    }
    // Types is the heading of a submenu and 4711 is no item at all; neither is a command.
    EXPECT_FALSE(Control().Choose(MenuId::Types));
    EXPECT_FALSE(Control().Choose(MenuId{4711}));
}

TEST_F(EndUser, The3DViewOutlastsATypeThatHasNone) {
    Control().Choose(MenuId::Donut);
    // The donut turns into its 3D form, the radar has none, and the half pie after it is in 3D
    // again because the choice was remembered. The last step switches 3D off, which leaves the
    // flat half pie.
    const std::pair<MenuId, ChartType> steps[] = {{MenuId::View3D, ChartType::MeshDonut},
                                                  {MenuId::Radar, ChartType::Radar},
                                                  {MenuId::HalfPie, ChartType::MeshHalfPie},
                                                  {MenuId::View3D, ChartType::HalfPie}};
    for (const auto& [command, type] : steps) {
        Control().Choose(command);
        EXPECT_EQ(DrawnType(), type);
    }
}

TEST_F(EndUser, SwitchesToggleAndShowTheirState) {
    using enum MenuId;
    for (const MenuId id : {HorizontalGrid, VerticalGrid, CategoriesHorizontal, HorizontalRunsRight, VerticalRunsUp,
                            Relief, Gradient, Smoothing, HorizontalZoom, VerticalZoom, Animation, Crosshair}) {
        SCOPED_TRACE(static_cast<int32_t>(id));
        const bool before = Item(id)->checked;
        // Goes there and back, so each switch ends as it began and the following ones meet an
        // unchanged chart.
        for (const bool expected : {!before, before}) {
            EXPECT_TRUE(Control().Choose(id));
            Control().Paint();
            EXPECT_EQ(Item(id)->checked, expected);
        }
    }
    Control().Choose(HorizontalGrid);
    EXPECT_TRUE(Do("ChartParameter", "G1", ParameterCode::HorizontalGrid).AsBool());
    Control().Choose(Relief);
    EXPECT_EQ(Params().reliefDepth, 10);

    // A place chosen from the menu must end the free placement, or the legend would not move to
    // the left.
    Params().freePlacement = true;
    Control().Choose(LegendLeft);
    EXPECT_EQ(Params().legendPosition, Position::Left);
    EXPECT_FALSE(Params().freePlacement);
    EXPECT_TRUE(Item(LegendLeft)->checked && !Item(NoLegend)->checked);
}

TEST_F(EndUser, MenuOffersOnlyWhatTheControlCanDo) {
    printer->busy = true;
    EXPECT_TRUE(Item(MenuId::Print)->greyed);

    chart::SetZoomObject(Chart(), nullptr);
    EXPECT_TRUE(Item(MenuId::Zoom)->greyed);
    for (const MenuId id : {MenuId::HorizontalZoom, MenuId::VerticalZoom, MenuId::InitialZoom}) {
        // The commands are still accepted when there is no zoom object for them to act on.
        EXPECT_TRUE(Control().Choose(id));
    }

    Do("CreateChart", "guest", ChartType::Line);
    // This chart was created by the program and is merely shown in the control, so Animation and
    // Crosshair are left out of its menu.
    Control().Show(L"guest");
    EXPECT_TRUE(Item(MenuId::Types));
    EXPECT_FALSE(Item(MenuId::Animation) || Item(MenuId::Crosshair));
}

TEST_F(EndUser, PrintCommandAsksFirstAndDoesNotReenter) {
    int pages = 0;
    printer->takePage = [&](const Image&) { ++pages; };
    // Declining the dialog ends the printing before any page is made, yet the command itself
    // counts as carried out. Nor does printing count as a change by the user.
    printer->dialog = [] { return false; };
    EXPECT_TRUE(Control().Choose(MenuId::Print));
    EXPECT_EQ(printer->operations, (std::vector<size_t>{71, 8}));
    EXPECT_FALSE(chart::bGetUserChanged(Chart()));

    // The dialog runs while the first command is still under way. A second Print is refused
    // meanwhile, but Pie is allowed and replaces the graph, so the printing code must not hold on
    // to the old one across the dialog. The page count of 1 covers both commands.
    printer->dialog = [&] {
        EXPECT_FALSE(Control().Choose(MenuId::Print));
        return Control().Choose(MenuId::Pie);  // the graph is replaced under the dialog
    };
    EXPECT_TRUE(Control().Choose(MenuId::Print));
    EXPECT_EQ(pages, 1);
}

TEST_F(EndUser, DraggingZoomsUntilTheZoomIsReset) {
    const auto shown = [&] {
        std::pair<double, double> range;
        chart::GetAxisRangeX(Chart(), &range.first, &range.second);
        return range;
    };
    const auto drag = [&] {
        // Drags from category 5 back to 3, so the range has to be put in order before it is used.
        // The pixels are asked for at each drag because they move with the zoom.
        Control().Drag({chart::nValueToPixelX(Chart(), 5), 200}, {chart::nValueToPixelX(Chart(), 3), 300});
    };
    // The horizontal zoom is still off, so the first drag changes nothing; the same drag after the
    // command gives 3 to 5.
    drag();
    EXPECT_EQ(shown(), std::pair(1.0, 7.0));
    Control().Choose(MenuId::HorizontalZoom);
    drag();
    EXPECT_EQ(shown(), std::pair(3.0, 5.0));
    Control().Choose(MenuId::InitialZoom);
    EXPECT_EQ(shown(), std::pair(1.0, 7.0));
}

// ---- Saved settings

TEST_F(EndUser, ChangesOutlastRestartsWhileTheProgramGivesTheSameChart) {
    Control().Choose(MenuId::Pie);
    Control().Paint();
    Control().Choose(MenuId::LegendTop);
    // "Sales" is 504; then the automatic zoom, all four introductions, and the program's line chart.
    EXPECT_EQ((Store()[{L"App\\Win\\ZORAD\\G1", L"CheckSum"}]), std::to_string(504 + 768 + 15 * 31 + 2 * 100));

    StartProgram();
    EXPECT_EQ(DrawnType(), ChartType::Pie);
    // A change made in the second run must be added to the earlier ones: the third run finds pie,
    // legend and gradient together.
    Control().Choose(MenuId::Gradient);
    StartProgram();
    EXPECT_EQ(DrawnType(), ChartType::Pie);
    EXPECT_EQ(Params().legendPosition, Position::Top);
    EXPECT_FALSE(Params().gradient);

    // Another title gives another sum, so the settings saved for "Sales" are not applied to this
    // chart.
    StartProgram({}, "Costs");
    EXPECT_EQ(DrawnType(), ChartType::Line);
    StartProgram({.kind = 30});
    EXPECT_EQ(DrawnType(), ChartType::Line);
}

// The checksum is a sum: a title that the program gives after the user's change may come to the same one.
TEST_F(EndUser, ATitleGivenAfterTheUsersChangeShowsWhateverItsChecksum) {
    const struct {
        MenuId command;
        const char* title;
        ChartType type;
    } cases[] = {
        // The same letters, on the program's line still.
        {MenuId::LegendTop, "Seals", ChartType::Line},
        // "Sales" on the program's line is 504 + 2 * 100; "Sales US" on the user's pie 704 + 0.
        {MenuId::Pie, "Sales US", ChartType::Pie},
    };
    for (const auto& [command, title, type] : cases) {
        SCOPED_TRACE(title);
        // Gives the chart with the title "Sales" again, so that each case changes the title only
        // after the user's command.
        StartProgram();
        Control().Choose(command);
        Do("ChartTitle", "G1", title);
        // Created after the restart, so it records just the drawing with the new title. HasText
        // has to compare whole texts here, since "Sales US" contains "Sales".
        const Recorder recorder;
        Do("DrawChart", "G1");
        EXPECT_TRUE(recorder.HasText(FromUtf8(title)));
        EXPECT_FALSE(recorder.HasText(L"Sales"));
        EXPECT_EQ(DrawnType(), type);
    }

    // Another run of the program that gives the chart as it was takes the user's settings from the store again.
    StartProgram();
    // The pie comes from the second case and the legend from the first, so the second save must
    // have kept what the first one stored.
    EXPECT_EQ(DrawnType(), ChartType::Pie);
    EXPECT_EQ(Params().legendPosition, Position::Top);
}

TEST_F(EndUser, ASavedCameraComesBackWithItsType) {
    // A change by the user creates the entry together with its checksum; the test then replaces
    // only the parameters in it.
    Control().Choose(MenuId::Smoothing);
    Store()[{L"App\\Win\\ZORAD\\G1", L"Parametres"}] =
        "<Korvel_Graphe><Type>11</Type><Rotation3DS>0.75</Rotation3DS></Korvel_Graphe>";
    // Type 11 is not the program's line, so the graph is replaced while the settings are read. The
    // camera must arrive in the new graph and not be lost with the old one.
    chart::PaintNow(Chart(), Program().callInterface, nullptr, nullptr);
    EXPECT_EQ(DrawnType(), ChartType::GroupedBar3D);
    EXPECT_NE(Xml().find("<Rotation3DS>0.750000<"), std::string::npos);
}

TEST_F(EndUser, NothingIsSavedWithoutTheOptionOrAStore) {
    // The last argument switches saving off for this chart; the command still works but leaves the
    // store empty.
    Do("CreateChart", "G1", ChartType::Line, false);
    Control().Choose(MenuId::Area);
    EXPECT_TRUE(Store().empty());

    Program().callInterface->settingsStore = nullptr;
    Do("CreateChart", "G1", ChartType::Line);
    // Without a store the option is off even though the program did not decline it, and the menu
    // goes on working.
    EXPECT_FALSE(Params().saveUserSettings);
    EXPECT_TRUE(Control().Choose(MenuId::Area));
}

TEST_F(EndUser, ADamagedStoreLeavesTheChartAlone) {
    Control().Choose(MenuId::Smoothing);
    // Among these are a text cut off within a tag and a type number that does not exist. The
    // program's line must be drawn in each case.
    for (const char* text : {"", "<Korvel_Graphe><Type>1</Ty", "<Korvel_Graphe><Type>99</Type></Korvel_Graphe>"}) {
        Store()[{L"App\\Win\\ZORAD\\G1", L"Parametres"}] = text;
        Do("DrawChart", "G1");
        EXPECT_EQ(DrawnType(), ChartType::Line) << text;
    }
}

TEST_F(EndUser, MenuAndStoreSurviveEachFailureOfTheHost) {
    const Recorder recorder(Recorder::Log::Off);
    // Lets the first attempt fail, then the second, and so on, until a round gets through without
    // meeting its failure. The step grows with the number: one at a time up to 16, then 18, and
    // from 32 on to 35, which keeps the test short while early failures are all tried.
    for (int64_t attempt = 1, failed = true; failed; attempt += 1 + attempt / 16) {
        TheLedger().FailAttempt(attempt);
        // Builds a menu and destroys it at once. The braces matter: with parentheses this would
        // declare a function named Chart.
        ContextMenu{Chart()};
        Control().Choose(MenuId::Smoothing);
        chart::PaintAgain(Chart());
        failed = TheLedger().HasFailed();
    }
    // Zero ends the failures, after which the same chart must still obey a command.
    TheLedger().FailAttempt(0);
    EXPECT_TRUE(Control().Choose(MenuId::Area));
    EXPECT_EQ(DrawnType(), ChartType::Area);
}

// ---- XML

TEST_F(EndUser, XmlCarriesEverySettingThereAndBack) {
    const auto value = [](const std::string& name, const std::string& text) {
        return '<' + name + '>' + text + "</" + name + '>';
    };
    // Writes the font's elements in the order the chart writes them, because the result is
    // compared as one string further down.
    const auto font = [&](const std::string& name, const std::string& height) {
        return value(name, value("lfHeight", height) +
                               "<lfWidth>2</lfWidth><lfEscapement>3</lfEscapement><lfWeight>700</lfWeight>"
                               "<lfItalic>1</lfItalic><lfUnderline>0</lfUnderline><lfStrikeOut>1</lfStrikeOut>"
                               "<lfCharSet>204</lfCharSet><lfOutPrecision>4</lfOutPrecision>"
                               "<lfClipPrecision>5</lfClipPrecision><lfQuality>6</lfQuality>"
                               "<lfPitchAndFamily>34</lfPitchAndFamily><lfFaceName>Tahoma</lfFaceName>");
    };
    // Every element must stand in the order and format of the chart's own output, with six
    // decimals for real numbers. Heights and colours differ from font to font, so two fonts that
    // changed places would be noticed.
    const std::string values =
        "<Type>24</Type><Titre>R&amp;D &lt;\xE2\x82\xAC&gt;&#10;</Titre><PositionTitre>4</PositionTitre>"
        "<PosLegende>2</PosLegende><Espacement>13</Espacement><Profondeur>7</Profondeur><Degrade>0</Degrade>"
        "<AxeHDroite>0</AxeHDroite><AxeVHaut>1</AxeVHaut><AxeXOrizontal>0</AxeXOrizontal>"
        "<QuadrillageX>1</QuadrillageX><QuadrillageY>0</QuadrillageY><Rotation3DS>1.250000</Rotation3DS>"
        "<Elevation3DS>-0.500000</Elevation3DS><Distance3DS>2.750000</Distance3DS><Animation3DS>5</Animation3DS>"
        "<Alpha>128</Alpha><PosXLumiere>0.250000</PosXLumiere><PosYLumiere>-1.500000</PosYLumiere>"
        "<AutoZoom>0</AutoZoom><LegendeSuperposee>1</LegendeSuperposee><CouleurPlanX>11</CouleurPlanX>"
        "<CouleurPlanY>12</CouleurPlanY><CouleurPlanZ>-1</CouleurPlanZ>" +
        font("PoliceLabel", "-13") + font("PoliceValeur", "-14") + font("PoliceAxe", "-11") +
        font("PoliceLegende", "-12") + font("PoliceTitre", "-10") +
        "<CouleurLabel>23</CouleurLabel><CouleurValeur>24</CouleurValeur><CouleureAxe>21</CouleureAxe>"
        "<CouleurLegende>22</CouleurLegende><CouleurTitre>20</CouleurTitre><Lissage>1</Lissage>";

    // A change of class would leave the camera behind.
    Do("ChartType", "G1", ChartType::Area);
    Do("DrawChart", "G1");
    // Lengths are saved as they were given, whatever the control's zoom.
    Control().scale = 2;
    Control().zoomMode = control::kZoomPixelSettings;
    EXPECT_TRUE(Load(values));
    // Comparing the whole text also finds elements that are missing, added or out of order.
    EXPECT_EQ(Xml(), R"(<?xml version="1.0" encoding="UTF-8"?>)" + value("Korvel_Graphe", values));

    // The entities have been resolved: the ampersand, the angle brackets, the euro sign from its
    // three UTF-8 bytes, and the line feed written as a character number.
    EXPECT_STREQ(chart::pszGetText(Chart(), TextKind::Title), L"R&D <\u20AC>\n");
    for (int32_t role = 0; role < 5; ++role) {
        CFontRecord asked, *record = &asked;
        chart::bGetFont(Chart(), FontRole{role}, &record);
        // The roles run in another order than the elements: the title is role 0 with height -10
        // and colour 20, the values are role 4 with -14 and 24.
        EXPECT_EQ(record->font.height, -10 - role);
        EXPECT_EQ(record->colour, 20u + role);
    }
}

TEST_F(EndUser, XmlValuesAreHeldToTheirFields) {
    // What is given and what is kept. A negative depth loses its sign, any number but 0 switches
    // the automatic zoom on, 1e300 becomes the largest float, and a face name keeps 31 characters
    // because its field of 32 needs room for the terminator.
    const std::pair<std::string, std::string> cases[] = {
        {"<Profondeur>-6</Profondeur>", "<Profondeur>6<"},
        {"<Alpha>511</Alpha>", "<Alpha>255<"},
        {"<AutoZoom>-3</AutoZoom>", "<AutoZoom>1<"},
        {"<PosXLumiere>1e300</PosXLumiere>", "<PosXLumiere>340282346638528"},
        {"<PoliceTitre><lfHeight>-40</lfHeight></PoliceTitre>", "<PoliceTitre><lfHeight>-15<"},
        {"<PoliceAxe><lfFaceName>" + std::string(40, 'f') + "</lfFaceName></PoliceAxe>",
         "<lfFaceName>" + std::string(31, 'f') + '<'},
    };
    for (const auto& [given, kept] : cases) {
        EXPECT_TRUE(Load(given));
        EXPECT_NE(Xml().find(kept), std::string::npos) << given;
    }
}

TEST_F(EndUser, XmlThatIsNoChartsIsRefusedWhole) {
    const std::string before = Xml();
    // Several of these begin with a valid type. The last one is faulty only in the title after it,
    // so nothing may be applied before the whole text has been read.
    for (const char* text : {"", "chart", "<Other><Type>1</Type></Other>", "<Korvel_Graphe><Type>1</Type>",
                             "<Korvel_Graphe><Type>1</Typo></Korvel_Graphe>", "<Korvel_Graphe/><Korvel_Graphe/>",
                             "<Korvel_Graphe><Type>1</Type><Titre>a & b</Titre></Korvel_Graphe>"}) {
        const Outcome outcome = Call("LoadChartXML", "G1", text);
        EXPECT_FALSE(outcome.value.AsBool()) << text;
        EXPECT_NE(outcome.level, ErrorLevel::None) << text;
    }
    // Painting would bring out a change that had been taken over but not yet shown.
    Control().Paint();
    EXPECT_EQ(Xml(), before);

    host->services.application.Withdraw(application::kXmlService);
    // The text is the chart's own output and would load with the service present, so the error can
    // only come from its absence.
    EXPECT_EQ(Call("LoadChartXML", "G1", before).level, ErrorLevel::Error);
    const Outcome saved = Call("ChartXML", "G1");
    EXPECT_EQ(saved.level, ErrorLevel::Error);
    EXPECT_EQ(saved.value.AsText(), L"");
}

TEST_F(EndUser, AScriptListsAndChoosesCommands) {
    const std::string printed = Transcript(R"(
        CreateChart "c" TypeLine
        :control "c" 300 200
        :choose 1083
        :menu
        :choose 100)");
    EXPECT_NE(printed.find("=     1083 \"Area\" checked\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("script:6: the menu offers no such command"), std::string::npos);
}

}  // namespace
}  // namespace qelmar
