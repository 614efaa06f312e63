// What a host stores of a chart, and hands back later.

#include "qelmar/painter_records.h"
#include "qelmar/series.h"
#include "tests/sweeps/damaged/damage.h"
#include "tests/sweeps/damaged/readers.h"

namespace qelmar::sweeps {
namespace {

using namespace devhost;

constexpr uint32_t kCodePages[] = {0, 1251, 932, 65001, 0xFFFFFFFF};

constexpr CSeriesSourceRecord kSources[] = {
    {.kind = SourceKind::ValueList, .texts = {L"1;2.5;-3;1e5"}},
    {.kind = SourceKind::DataFile, .texts = {L"Orders", L"Sales"}},
    {.kind = SourceKind::HostArray, .texts = {L"Costs", L"1"}},
    {.kind = SourceKind::NamedValue, .texts = {L"Forecast"}},
    {.kind = SourceKind::PageControl, .texts = {L"Page.List"}},
    {.kind = SourceKind::Computed},
};

std::string SoundDescription(IManager* charts, Random& random) {
    const auto series = Adopt(manager::pNewSeries(charts));
    const auto& [size, kind, texts] = random.Pick(kSources);
    data_handle::SetName(series, random.OneIn(2) ? L"Gr\u00F6\u00DFe" : L"");
    data_handle::SetImage(series, random.OneIn(4) ? L"examples/bottle.png" : L"");
    data_handle::SetSourceKind(series, kind);
    if (kind == SourceKind::Computed) {
        data_handle::bSetComputedSource(series, random.OneIn(2) ? Formula::Parabola : Formula::Mean, 1);
    } else {
        data_handle::bSetSource(series, texts[0], texts[1], texts[2]);
    }

    void* block = nullptr;
    const uint32_t length = data_handle::nGetDescription(series, &block);
    const std::string bytes(static_cast<const char*>(block), length);
    data_handle::FreeDescription(series, block);
    return bytes;
}

// Before version 5 a text is a word that says that it is there, and its bytes.
std::string OldDescription(Random& random) {
    std::string bytes;
    const auto word = [&](int32_t value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto text = [&](std::string_view value) {
        word(1);
        bytes.append(value).push_back('\0');
    };
    word(random.Between(0, 4));
    word(static_cast<int32_t>(SourceKind::ValueList));
    text("\xC6\x83 name");
    for (const int32_t colourOrWidth : {0x112233, 2}) word(colourOrWidth);
    for (const char* source : {"4;5;6", "", ""}) text(source);
    for (const int32_t refreshMarkerOrAxis : {1, 2, 0}) word(refreshMarkerOrAxis);
    text("");
    return bytes + std::string(sizeof(CPlacementRecord), '\0');
}

// A damaged setting shows only when the chart is drawn and pointed at.
void Show(SceneRun& run) {
    run.BindAgain();
    run.Draw();
    Hover(run);
}

constexpr std::wstring_view kXmlWords[] = {L"<",  L">",    L"</",    L"/>",       L"&",       L"&#0;",
                                           L"\"", L"<!--", L"&amp;", L"<Type>",   L"</Type>", L"&#x10FFFF;",
                                           L"-",  L"e",    L"9999",  L"<?xml ?>", L"\uFEFF",  L"\xD800"};
constexpr std::wstring_view kXmlValues[] = {L"",
                                            L"0",
                                            L"-1",
                                            L"255",
                                            L"100000",
                                            L"nan",
                                            L"inf",
                                            L"1e300",
                                            L"-1e300",
                                            L"1e-300",
                                            L"0x10",
                                            L"1,5",
                                            L"32767",
                                            L" ",
                                            L"2147483647",
                                            L"-2147483648",
                                            L"99999999999999999999"};

// The text stays well formed, so that the value reaches the chart.
void ReplaceValue(std::wstring& xml, Random& random) {
    const size_t end = xml.find(L"</", random.OneIn(8) ? 0 : random.Below(xml.size()));
    if (end == xml.npos) return;
    const size_t start = xml.rfind(L'>', end) + 1;
    const std::wstring value(random.OneIn(3)    ? std::to_wstring(random.Between(-2, 50))
                             : random.OneIn(20) ? std::wstring(1000, L'9')
                                                : std::wstring(random.Pick(kXmlValues)));
    xml.replace(start, end - start, value);
}

}  // namespace

void ReadDescription(SceneRun& run, Round& round, Random& random) {
    const auto charts = ManagerOf(run.host);
    IChart* chart = (*run.control)->Chart();
    const std::string sound = random.OneIn(4) ? OldDescription(random) : SoundDescription(charts, random);
    const std::string damaged = Damaged(sound, random);
    round.Step("the description " + Hexadecimal(damaged));

    // Of its exact size, so that reading past the end shows.
    const std::vector<char> block(damaged.begin(), damaged.end());
    IChart* owner = random.OneIn(8) ? nullptr : chart;
    if (random.OneIn(4)) {
        const auto list = Adopt(manager::pReadCategoryDescription(charts, block.data(), block.size(), nullptr, owner));
        if (!list) return;
        chart::SetCategoryList(chart, list);
    } else {
        const uint32_t codePage = random.Pick(kCodePages);
        const auto series =
            Adopt(manager::pReadDescription(charts, block.data(), block.size(), nullptr, owner, codePage));
        if (!series) return;
        chart::bSetSeriesObject(chart, random.Between(0, 3), series);
    }
    Show(run);
}

void ReadXml(SceneRun& run, Round& round, Random& random) {
    Program& program = *run.host.program;
    const std::wstring sound = program.Call("ChartXML", run.lastChart).value.AsText();
    if (sound.empty()) return round.Report("the chart has no XML");

    std::wstring xml = sound;
    for (int32_t left = random.Between(1, 6); left > 0; --left) ReplaceValue(xml, random);
    if (random.OneIn(3)) xml = Damaged(xml, kXmlWords, random);
    round.Step("the XML " + ToUtf8(xml));
    if (!program.Call("LoadChartXML", run.lastChart, xml).value.AsBool()) return;
    Show(run);
}

}  // namespace qelmar::sweeps
