// The functions on values, categories and series.

#include "model/series/category_list.h"
#include "tests/host/function_test.h"

namespace qelmar {
namespace {

using devhost::Value;

// Calls the chart's functions by name, then checks what they stored, through a reading function or
// directly in the graph's series list and the stored settings. Ok serves calls that must succeed,
// StatusOf those expected to be refused, and On those whose warnings or whole outcome matter.
// Pairs, triples and stock groups are spread over consecutive series, so group n of size k begins
// at series k * (n - 1) + 1, and the series numbers in the checks follow from that. The calls in a
// test build on one another, so their order matters.
FUNCTION_TEST_SUITE(ValueFunctions);

TEST_P(ValueFunctions, AppendStoreAndAdd) {
    Ok("SeriesValue", 3, 1.5);
    Ok("SeriesValue", 3, 5, 7);
    // Without a point number the value goes after the last point: point 5 is the highest so far,
    // so 8 lands on point 6.
    Ok("SeriesValue", 3, 8);
    Ok("AddToValue", 3, 5, 0.25);
    // Adding to a point that was never given counts from 0, so point 2 becomes -4, while 3 and 4
    // read as 0.
    Ok("AddToValue", 3, 2, -4);
    const double expected[] = {1.5, -4, 0, 0, 7.25, 8};
    for (int point = 1; point <= 6; ++point) EXPECT_EQ(ValueAt(3, point), expected[point - 1]) << point;
}

TEST_P(ValueFunctions, GroupsSpreadOverInternalSeries) {
    Ok("StockValue", 2, 10, 20, 30, 40);
    EXPECT_EQ(ValueAt(5, 1), 10);
    // The last argument does not follow the order in which the values were given: 2, 3 and 4 read
    // the first three, 1 reads the fourth, and so does a number out of range such as 9.
    const std::pair<int, double> stock[] = {{2, 10}, {3, 20}, {4, 30}, {1, 40}, {9, 40}};
    for (const auto& [which, value] : stock) EXPECT_EQ(Ok("StockValueAt", 2, 1, which).AsReal(), value) << which;

    Ok("PairValue", 2, 4, 1.5, 2.5);
    EXPECT_EQ(ValueAt(3, 4), 1.5);
    // Pairs are read back in reverse too: 2 gives the first value, held by series 3, and 1 gives
    // the second.
    EXPECT_EQ(Ok("PairValueAt", 2, 4, 2).AsReal(), 1.5);
    EXPECT_EQ(Ok("PairValueAt", 2, 4, 1).AsReal(), 2.5);
}

TEST_P(ValueFunctions, ANewGroupTakesAPaletteColourAndAnOldOneKeepsItsOwn) {
    const auto colourOf = [&](int32_t series) { return Graph().seriesList.Style(series).colour; };
    const auto paletteColour = [&](int32_t rank) {
        return palette::nGetColour(Graph().SeriesDefaults().palette, rank);
    };
    Ok("PairValue", 2, 1, 1);
    // Palette ranks count from 0, so pair 2, which starts at series 3, takes rank 1.
    EXPECT_EQ(colourOf(3), paletteColour(1));
    Ok("PairSeriesColour", 2, 0x123456);
    // A further value must not hand out the palette colour again: both series of the pair keep the
    // colour set above.
    Ok("PairValue", 2, 2, 2);
    EXPECT_EQ(colourOf(3), 0x123456u);
    EXPECT_EQ(colourOf(4), 0x123456u);

    Ok("TripleValue", 3, 1, 2, 3);
    // Colour and option belong to the appended point 2 alone; point 1 must still have no colour of
    // its own.
    Ok("TripleValue", 3, 4, 5, 6, 0xABCDEF, 2);
    // By the number of the group, as a pair's: the third takes the third colour.
    EXPECT_EQ(colourOf(7), paletteColour(2));
    EXPECT_EQ(ValueAt(9, 2), 6);
    EXPECT_EQ(Graph().seriesList.nGetPointOwnColour(7, 1), kColourNotSet);
    EXPECT_EQ(Graph().seriesList.nGetPointOwnColour(7, 2), 0xABCDEFu);
    EXPECT_EQ(Graph().seriesList.nGetPointOptionA(7, 2), 2);
}

// A user names the pairs first, then gives their values: the name of the third made its series before the second's,
// and the second took the palette's colour for the rank of its first series, the third's, so that the two looked
// alike in the plot and in the legend.
TEST_P(ValueFunctions, GroupsNamedBeforeTheirValuesTakeTheColoursOfTheirNumbers) {
    const auto colourOf = [&](int32_t series) { return Graph().seriesList.Style(series).colour; };
    const auto paletteColour = [&](int32_t rank) {
        return palette::nGetColour(Graph().SeriesDefaults().palette, rank);
    };
    for (int32_t pair = 1; pair <= 3; ++pair) Ok("PairSeriesName", pair, L"Origin " + std::to_wstring(pair));
    // The names have already made some of the series, so the colour has to come from the pair's
    // number and not from whether or when its series appeared.
    for (int32_t pair = 1; pair <= 3; ++pair) Ok("PairValue", pair, 10.0 * pair, 5.0 * pair);
    EXPECT_EQ(colourOf(3), paletteColour(1));
    EXPECT_EQ(colourOf(5), paletteColour(2));
    EXPECT_NE(Graph().nGetCategoryColour(3), Graph().nGetCategoryColour(5));

    // A colour given before the values is kept.
    Ok("PairSeriesName", 5, L"Origin 5");
    // Pair 5 starts at series 9, as 2 * 4 + 1.
    Ok("PairSeriesColour", 5, 0x123456);
    Ok("PairValue", 5, 1, 1);
    EXPECT_EQ(colourOf(9), 0x123456u);
}

TEST_P(ValueFunctions, BadSeriesNumbersStoreNothing) {
    Ok("SeriesValue", 1, 9);
    // A number of 0 or below is OutOfRange here, while one too large to hold, for a series or a
    // point, is NotStored.
    EXPECT_EQ(StatusOf("SeriesValue", 0, 1), Status::OutOfRange);
    EXPECT_EQ(StatusOf("AddToValue", -1, 1, 1), Status::OutOfRange);
    EXPECT_EQ(StatusOf("PairValue", 0, 1, 2), Status::OutOfRange);
    EXPECT_EQ(StatusOf("StockValue", 0, 1, 2, 3, 4), Status::OutOfRange);
    EXPECT_EQ(StatusOf("ValueAt", 0, 1), Status::OutOfRange);
    EXPECT_EQ(StatusOf("SeriesValue", INT32_MAX, 1), Status::NotStored);
    EXPECT_EQ(StatusOf("SeriesValue", 1, INT32_MAX, 1), Status::NotStored);

    // In 32 bits, each of these would wrap onto series 1.
    EXPECT_EQ(StatusOf("PairValue", INT32_MIN + 1, 1, 5, 5), Status::NotStored);
    EXPECT_EQ(StatusOf("StockValue", (1 << 30) + 1, 1, 5, 5, 5, 5), Status::NotStored);
    // Selector 2 reads the first series of the group, so a wrapped number would find the 9 in
    // series 1 instead of 0.
    EXPECT_EQ(Ok("StockValueAt", (1 << 30) + 1, 1, 2).AsReal(), 0);
    EXPECT_EQ(ValueAt(1, 1), 9);
    EXPECT_EQ(chart::nGetSeriesCount(handle), 1);
}

TEST_P(ValueFunctions, ADeferredFailureSurfacesOnceInTheNextCheckingCall) {
    // The call itself answers Ok although such a point cannot be stored; the failure is kept for a
    // later call.
    Ok("PointMarkerSize", 1, INT32_MAX, 5);
    Ok("AxisCrossing", 1, 0);
    // A call refused for its own arguments reports its own status and leaves the pending failure
    // in place.
    EXPECT_EQ(StatusOf("SeriesValue", 0, 1), Status::OutOfRange);
    // This value is stored all the same, as the next line shows: the NotStored belongs to the
    // earlier marker size.
    EXPECT_EQ(StatusOf("SeriesValue", 1, 1), Status::NotStored);
    EXPECT_EQ(ValueAt(1, 1), 1);
}

TEST_P(ValueFunctions, ThreeCoordinatesNeedTheirChartTypes) {
    EXPECT_EQ(StatusOf("XYZValue", 1, 2, 3), Status::NeedsColourScaleType);
    Ok("ChartType", ChartType::Surface);
    EXPECT_EQ(StatusOf("HeatMapValue", 1, 2, 3), Status::NeedsColourScaleType);
    Ok("XYZValue", 2.9, 4, 30);
    // The second argument picks the part: 1 the first coordinate, 0 the second and 2 the value.
    EXPECT_EQ(Ok("XYZValueAt", 1, 1).AsReal(), 2.9);
    EXPECT_EQ(Ok("XYZValueAt", 1, 0).AsReal(), 4);
    EXPECT_EQ(Ok("XYZValueAt", 1, 2).AsReal(), 30);
    // Coordinates are cut to whole numbers in this lookup, so 2.9 is found at 2, not at 3.
    EXPECT_EQ(Ok("HeatMapValueAt", 2, 4).AsReal(), 30);

    Ok("ChartType", ChartType::HeatMap);
    EXPECT_EQ(StatusOf("XYZValueAt", 1, 1), Status::NeedsColourScaleType);
    Ok("HeatMapValue", 2, 4, 31);
    EXPECT_EQ(Ok("HeatMapValueAt", 2, 4).AsReal(), 31);
    // The order of the coordinates counts, and a place without a value reads as 0.
    EXPECT_EQ(Ok("HeatMapValueAt", 4, 2).AsReal(), 0);

    // Started in this mode, the chart accepts three coordinates with no ChartType call before
    // them.
    RestartWith({.mode = 30});
    Ok("XYZValue", 1, 2, 3);
}

TEST_P(ValueFunctions, ANewLabelBecomesANewLastCategory) {
    // The comma operator makes both calls part of the loop: 'A' gives category 1 and 'B' category
    // 2, and series 2 gets one value for each.
    for (const char* label : {"A", "B"}) Ok("CategoryLabel", label[0] - 'A' + 1, label), Ok("SeriesValue", 2, 1);
    Ok("ValueByCategoryName", "C", 3);
    // Labels match without regard to case, so this fills category 1 and adds none; otherwise "D"
    // and "E" would not become 4 and 5.
    Ok("ValueByCategoryNameAlias", "a", 1);
    Ok("ColourByCategoryName", "D", 0x00FF00);
    Ok("SeriesWidth", "E", -250);

    EXPECT_EQ(Ok("CategoryLabel", 2).AsText(), L"B");
    EXPECT_EQ(Ok("CategoryLabel", 5).AsText(), L"E");
    EXPECT_EQ(ValueAt(1, 1), 1);
    EXPECT_EQ(ValueAt(1, 3), 3);
    EXPECT_EQ(Ok("ValueByCategoryNameAt", "c").AsReal(), 3);
    EXPECT_EQ(Ok("ValueByCategoryNameAt", "unknown").AsReal(), 0);
    EXPECT_EQ(Graph().seriesList.Categories().Entry(4).colour, 0x00FF00u);
    // "E" became category 5, and its negative width reads as 100.
    EXPECT_EQ(Stored().nGetSeriesWidthPercent(5), 100);

    Paint();
    // The warning does not stop the call: the -3 replaces the 3.
    EXPECT_TRUE(On("ValueByCategoryName", "C", -3).Warned(Status::NegativeValue));
    EXPECT_EQ(ValueAt(1, 3), -3);
}

TEST_P(ValueFunctions, CategoriesByValueWarnUnlessTheyAreTimes) {
    EXPECT_TRUE(On("ValueAtCategoryValue", 1, Value::Date(L"20240131"), 1).warnings.empty());
    Ok("ValueAtCategoryValue", 1, Value::Date(L"20240229"), 2);
    Ok("ValueAtCategoryValue", 2, Value::Date(L"20240229"), 3);
    // Categories are shared by all series, so the first value of series 2 goes to point 2, where
    // series 1 already has that date.
    EXPECT_EQ(ValueAt(2, 2), 3);
    EXPECT_TRUE(On("ValueAtCategoryValue", 1, "text", 4).Warned(Status::CategoryNotTemporal));
    // A caller that does not accept warnings gets none, for the very call that warned just before.
    Program().callInterface->acceptsWarnings = false;
    EXPECT_TRUE(On("ValueAtCategoryValue", 1, "text", 4).warnings.empty());
}

TEST_P(ValueFunctions, PointsAndCategoriesKeepTheirSettings) {
    const CCategoryList& categories = Graph().seriesList.Categories();
    Ok("CategoryColour", 1, 0x112233);
    EXPECT_EQ(categories.Entry(1).colour, 0x112233u);
    // The default colour is stored as no colour at all, not as a colour value.
    Ok("CategoryColour", 1, kColourDefault);
    EXPECT_EQ(categories.Entry(1).colour, kColourNotSet);

    Ok("CategoryAttribute", 2, 4);
    Ok("PointMarkerShape", 2, 3);
    Ok("PointMarkerShape", 1, 2, 1);
    Ok("PointMarkerSize", 1, 2, 9);
    Ok("PointColours", 1, 2, 0x111111, 0x222222);
    Ok("PointColoursAlias", 1, 2, 0x333333);
    Ok("ElementText", 1, 2, "note");
    const CPointCell& cell = categories.Cell(1, 2);
    EXPECT_EQ(categories.Entry(2).attribute, 4);
    // A shape given without a series holds for the category, so series 5 has it without any
    // setting of its own.
    EXPECT_EQ(categories.nGetMarkerShape(5, 2), 3);
    // The single colour given last replaced both earlier ones: the second is unset again and does
    // not remain 0x222222.
    EXPECT_EQ(std::tie(cell.markerShape, cell.markerSize, cell.colour, cell.colour2, cell.text),
              std::tuple(1, 9, 0x333333u, kColourNotSet, std::wstring(L"note")));
}

TEST_P(ValueFunctions, DeletingRemovesOrEmpties) {
    for (int series = 1; series <= 4; ++series) Ok("SeriesValue", series, series);
    EXPECT_EQ(StatusOf("DeleteSeries", 0, 5), Status::SeriesNumberNotPositive);
    // Removes the series and moves the rest down, so the first values become 2, 3, 4.
    Ok("DeleteSeries", 1);
    // With -1 the series keeps its place and loses its values: empty, 3, 4. The 0 in the next call
    // removes again, leaving empty, 4.
    Ok("DeleteSeries", 1, -1);
    Ok("DeleteSeries", 2, 0);
    EXPECT_EQ(ValueAt(1, 1), 0);
    EXPECT_EQ(ValueAt(2, 1), 4);
    // Alone, -1 empties every series but keeps their count; with no argument they all go.
    Ok("DeleteSeries", -1);
    EXPECT_EQ(ValueAt(2, 1), 0);
    EXPECT_EQ(chart::nGetSeriesCount(handle), 2);
    Ok("DeleteSeries");
    EXPECT_EQ(chart::nGetSeriesCount(handle), 0);
}

FUNCTION_TEST_SUITE(SeriesFunctions);

TEST_P(SeriesFunctions, StyleGoesToTheSeriesOrTheFirstOfItsGroup) {
    const auto style = [&](int32_t series) { return Graph().seriesList.Style(series); };
    Ok("SeriesName", 1, "one");
    Ok("PairSeriesName", 2, "two");
    Ok("SeriesLineStyle", 1, 2);
    Ok("SeriesMarkerShape", 1, 4);
    Ok("ShowMarkers", 2, false);
    Ok("TripleSeriesMarkers", 2, 4);
    Ok("TripleSeriesLineStyle", 2, 1);
    Ok("TripleSeriesLineStyle", 2, 3, 2);
    Ok("SeriesAxis", 1, 2);
    Ok("SeriesOnSecondaryAxis", 3, true);
    // Both functions set the same property, so the later call puts series 3 back on the primary
    // axis.
    Ok("SeriesAxis", 3, 1);

    EXPECT_EQ(style(1).name + style(3).name, L"onetwo");
    EXPECT_EQ(style(1).lineStyle, PenStyle::Dash);
    EXPECT_EQ(style(1).markerShape, 4);
    EXPECT_EQ(style(3).markerMode, MarkerMode::Off);
    EXPECT_EQ(style(4).markerMode, MarkerMode::On);
    EXPECT_EQ(style(4).lineStyle, PenStyle::DashDot);
    // Only the second of the three projection styles may be set by the calls above.
    EXPECT_EQ(style(4).projectionStyles, (std::array{PenStyle::None, PenStyle::Solid, PenStyle::None}));
    EXPECT_TRUE(style(1).bIsOnSecondaryAxis());
    EXPECT_FALSE(style(3).bIsOnSecondaryAxis());
    // A name for series 0 is NotStored, unlike a value for series 0, which is OutOfRange.
    EXPECT_EQ(StatusOf("SeriesName", 0, "none"), Status::NotStored);

    // Percent is limited to 0 to 100 and scaled to 255, rounded down: 50 * 255 / 100 is 127.5 and
    // gives 127.
    for (const auto& [percent, alpha] : {std::pair{50, 127}, {101, 255}, {-5, 0}}) {
        Ok("SeriesOpacity", 1, percent);
        EXPECT_EQ(style(1).alpha, alpha) << percent;
    }

    Ok("Smoothing", 1, false);
    EXPECT_EQ(style(1).smoothing, 0);
    // Without a series number the setting is the chart's, and the series' own 0 goes back to -1,
    // which is neither on nor off.
    Ok("Smoothing", true);
    EXPECT_EQ(style(1).smoothing, -1);
    EXPECT_TRUE(Stored().chart.smoothing);
}

TEST_P(SeriesFunctions, WidthsAndLabelOptions) {
    Ok("LineWidth", 1, 3);
    EXPECT_EQ(StatusOf("LineWidth", 1, -1), Status::NegativeIndex);
    // With the width left out the same function reads, and the refused -1 has left the 3 in place.
    EXPECT_EQ(Ok("LineWidth", 1).AsInteger(), 3);

    Ok("SeriesWidth", 150);
    // INT32_MIN gives series 3 a width of 100 instead of the 150 set for all of them.
    Ok("SeriesWidthAlias", 3, INT32_MIN);
    EXPECT_EQ(Stored().nGetSeriesWidthPercent(2), 150);
    EXPECT_EQ(Stored().nGetSeriesWidthPercent(3), 100);

    // Kinds outside 0 to 3 are accepted and ignored; they must not write beside the array of four.
    for (const int kind : {-1, 1, 4, 5}) Ok("DefaultLabelOption", kind, true);
    EXPECT_EQ(Stored().labelDefaults, (std::array<Bool, 4>{0, 1, 0, 0}));
}

TEST_P(SeriesFunctions, ColourStopsOfATriple) {
    for (const double value : {1.0, 2.0}) Ok("SeriesColourStop", 2, 0xFF, value);
    // With a value only that stop goes; without one, as below, all stops of the triple go. Triple
    // 2 keeps them at its first series, 4.
    Ok("RemoveSeriesColourStop", 2, 1.0);
    EXPECT_EQ(Graph().seriesList.pFindSeriesColourScale(4)->Stops().size(), 1u);
    Ok("RemoveSeriesColourStop", 2);
    EXPECT_FALSE(Graph().pGetColourScale(4).bHasStops());
    // Group numbers of 0 and below are answered with Ok, and the call after them must succeed as
    // well.
    Ok("SeriesColourStop", 0, 0xFF, 1.0);
    Ok("RemoveSeriesColourStop", -1);
    Ok("Spacing", 1);
}

TEST_P(SeriesFunctions, SourcesReadTheirTextsFromTheCall) {
    EXPECT_TRUE(Ok("SeriesSource", 2, 0, "4;5;6").AsBool());
    EXPECT_TRUE(Ok("CategorySource", 0, "a;b;c").AsBool());
    Ok("SeriesKind", 3, -101, 2);
    Paint();
    EXPECT_EQ(ValueAt(2, 3), 6);
    EXPECT_EQ(ValueAt(3, 1), 5);
    EXPECT_EQ(Ok("CategoryLabel", 2).AsText(), L"b");
    EXPECT_EQ(Graph().seriesList.Style(3).type, ChartType::Line);

    // The two options always get opposite values, so one that wrote or read the other's would be
    // noticed.
    for (const bool refresh : {false, true}) {
        Ok("SeriesSourceOption", 2, refresh);
        Ok("CategorySourceOption", !refresh);
        EXPECT_EQ(Ok("SeriesSourceOption", 2).AsBool(), refresh);
        EXPECT_EQ(Ok("CategorySourceOption").AsBool(), !refresh);
    }
}

TEST_P(SeriesFunctions, ARefusedSourceIsReportedAndAnswersFalse) {
    Ok("SeriesValue", 1, 1);
    EXPECT_TRUE(Ok("SeriesSource", 2, SourceKind::ValueList, "-4;5").AsBool());
    Ok("SeriesSourceOption", 2, true);
    EXPECT_TRUE(Ok("CategorySource", SourceKind::ValueList, "a;b").AsBool());
    Paint();
    const struct {
        int32_t series, kind;
        std::optional<Status> status;  // none: the source's own
    } cases[] = {{1, 6, Status::UnknownKind},
                 {1, -1, Status::UnknownKind},
                 {0, 0, Status::OutOfRange},
                 {-2, 0, Status::OutOfRange},
                 {1, 1},
                 {2, 1},
                 {-1, 1}};
    // A case without a status is compared with itself below, so for it only the refusal counts,
    // not which status reports it.
    for (const auto& [series, kind, status] : cases) {
        const auto outcome = On("SeriesSource", series, kind, "unknown");
        EXPECT_FALSE(outcome.value.AsBool()) << series << ' ' << kind;
        EXPECT_NE(outcome.status, Status::Ok) << series << ' ' << kind;
        EXPECT_EQ(outcome.status, status.value_or(outcome.status)) << series << ' ' << kind;
    }
    // The kind is one that series 5 accepts in the next test, so it is the series number that is
    // refused.
    EXPECT_EQ(StatusOf("SeriesKind", 0, -100), Status::OutOfRange);
    Ok("Spacing", 1);

    // What was there stays, values, labels and sources.
    for (int drawing = 0; drawing < 2; ++drawing) {
        // The first pass checks before a drawing and the second after one, as a source wrongly
        // kept could do its damage only when the chart is drawn.
        EXPECT_EQ(ValueAt(1, 1), 1);
        EXPECT_EQ(ValueAt(2, 1), -4);
        EXPECT_EQ(ValueAt(2, 2), 5);
        EXPECT_EQ(Ok("CategoryLabel", 2).AsText(), L"b");
        EXPECT_TRUE(Ok("SeriesSourceOption", 2).AsBool());
        Paint();
    }
}

TEST_P(SeriesFunctions, ARefusedKindLeavesTheSeriesAsItWas) {
    Ok("SeriesValue", 1, 1, 3.0);
    Ok("SeriesValue", 1, 2, 4.0);
    Ok("SeriesValue", 5, 1, 7.0);
    Ok("SeriesValue", 5, 2, -8.0);
    // The kinds include -99, right beside the accepted -100, and each is tried with and without
    // its extra argument.
    for (const int32_t kind : {99, 47, -1, -99, -104}) {
        EXPECT_EQ(StatusOf("SeriesKind", 5, kind), Status::OutOfRange) << kind;
        EXPECT_EQ(StatusOf("SeriesKind", 5, kind, 3), Status::OutOfRange) << kind;
    }
    for (int drawing = 0; drawing < 2; ++drawing) {
        Paint();
        EXPECT_EQ(ValueAt(5, 1), 7);
        EXPECT_EQ(ValueAt(5, 2), -8);
    }
    // A constant is accepted, and takes the place of the values at every point of the chart.
    Ok("SeriesKind", 5, -100, 4.5);
    Paint();
    EXPECT_EQ(ValueAt(5, 1), 4.5);
    EXPECT_EQ(ValueAt(5, 2), 4.5);
}

}  // namespace
}  // namespace qelmar
