/*
 * Saves a chart's settings as an XML text and loads them back, with the host's XML service
 * building and parsing the document. Tables of named fields drive both directions: an entry pairs
 * a function that gives a setting as text with one that applies text to the chart. Both directions
 * take the tables in the same order: the first chart fields, a child node for each font, then the
 * remaining fields. Saving reads mainly the working settings, while loading changes the stored
 * ones, directly or through the setters of CGraph. Loading checks the service and the root's name
 * before it applies the first value.
 */
#include "model/settings_xml.h"

#include "model/graph.h"
#include "model/host_context.h"
#include "qelmar/table.h"
#include "qelmar/xml.h"
#include "runtime/errors/error.h"
#include "runtime/host_services.h"
#include "runtime/text/number_text.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

// Written as the root's name and compared on loading, so a changed spelling would turn away the
// texts already saved. It views a literal, whose terminating zero pNewDocument's use of data()
// relies on.
constexpr std::wstring_view kRootName = L"Korvel_Graphe";
// Shared by the font table and ApplyFonts, which takes this value's presence as the sign that a
// node describes a font.
constexpr wchar_t kFaceName[] = L"lfFaceName";

// ---- Numbers. Colours and flags are written as signed integers.

template <class Number>
std::wstring ToText(Number number) {
    if constexpr (std::is_floating_point_v<Number>) {
        return FixedText(number);
    } else {
        // Enums, flags and unsigned colours all pass through int32_t here: the colour 0xFFFFFFFF
        // becomes -1.
        return IntegerText(static_cast<int32_t>(number));
    }
}

// The reverse of ToText. The caller names the setting's own type, without a reference, because
// that type selects the branch.
template <class Number>
Number FromText(std::wstring_view text) {
    if constexpr (std::is_floating_point_v<Number>) {
        constexpr double kLargest = std::numeric_limits<Number>::max();
        // Clamped while still a double, since converting a value outside a float's range is
        // undefined. For a float setting, 1e300 ends as the largest float.
        return static_cast<Number>(std::clamp(dWcsToDouble(text), -kLargest, kLargest));
    } else {
        // The cast undoes the one in ToText: -1 becomes the colour 0xFFFFFFFF again. An enum takes
        // whatever number the text has, whether or not it has a name for it.
        return static_cast<Number>(ParseInteger(text));
    }
}

// ---- The named values of an element

template <class Subject>
struct Field {
    const wchar_t* name;
    std::wstring (*read)(const Subject&);
    // Plain function pointers, so that the tables can be constexpr; the lambdas put here must
    // therefore capture nothing.
    void (*apply)(Subject&, std::wstring_view text);
};

// Stops at the first value that the host refuses and returns false, leaving the values before it
// in the node.
template <class Subject, size_t Count>
bool WriteFields(IXmlNode* node, const Field<Subject> (&fields)[Count], const Subject& subject) {
    return std::ranges::all_of(fields, [&](const Field<Subject>& field) {
        // The text is a temporary that lives until the end of this statement, so its pointer is
        // good for the call alone.
        return xml_node::bAddValue(node, field.name, field.read(subject).c_str()) != 0;
    });
}

// Goes by the order of the table, not of the text. A name that the node lacks leaves its setting
// as it was, and a name that the table lacks is ignored.
template <class Subject, size_t Count>
void ApplyFields(IXmlNode* node, const Field<Subject> (&fields)[Count], Subject& subject) {
    for (const Field<Subject>& field : fields) {
        if (const wchar_t* text = xml_node::pszGetValue(node, field.name)) field.apply(subject, text);
    }
}

// ---- A font

template <auto kMember>
constexpr Field<LogFont> FontNumber(const wchar_t* name) {
    return {name, [](const LogFont& font) { return ToText(font.*kMember); },
            [](LogFont& font, std::wstring_view text) {
                // Naming a member with .* yields a reference type, which has to be stripped:
                // FromText returns by value and tests the bare type for being a floating-point
                // one.
                font.*kMember = FromText<std::remove_reference_t<decltype(font.*kMember)>>(text);
            }};
}

constexpr Field<LogFont> kFontFields[] = {
    FontNumber<&LogFont::height>(L"lfHeight"),
    FontNumber<&LogFont::width>(L"lfWidth"),
    FontNumber<&LogFont::escapement>(L"lfEscapement"),
    FontNumber<&LogFont::weight>(L"lfWeight"),
    FontNumber<&LogFont::italic>(L"lfItalic"),
    FontNumber<&LogFont::underline>(L"lfUnderline"),
    FontNumber<&LogFont::strikeOut>(L"lfStrikeOut"),
    FontNumber<&LogFont::characterSet>(L"lfCharSet"),
    FontNumber<&LogFont::outputPrecision>(L"lfOutPrecision"),
    FontNumber<&LogFont::clipPrecision>(L"lfClipPrecision"),
    FontNumber<&LogFont::quality>(L"lfQuality"),
    FontNumber<&LogFont::pitchAndFamily>(L"lfPitchAndFamily"),
    {kFaceName,
     [](const LogFont& font) {
         // The length is bounded by the array, so a face name that fills it without a terminating
         // zero is not read past its end.
         return std::wstring(font.faceName, nWcsLenBounded(font.faceName, std::size(font.faceName)));
     },
     [](LogFont& font, std::wstring_view text) { nWcsCopyBounded(font.faceName, text); }},
};

// Ties the name of a child node to the role of the font it holds; WriteFonts and ApplyFonts both
// walk this list.
constexpr struct {
    const wchar_t* name;
    FontRole role;
} kFontNodes[] = {
    {L"PoliceLabel", FontRole::Labels},   {L"PoliceValeur", FontRole::Values}, {L"PoliceAxe", FontRole::AxisTitles},
    {L"PoliceLegende", FontRole::Legend}, {L"PoliceTitre", FontRole::Title},
};

bool WriteFonts(IXmlNode* root, const CGraph& graph) {
    return std::ranges::all_of(kFontNodes, [&](const auto& font) {
        // The reference is held for one turn of the loop. A node that could not be added ends the
        // walk and makes the whole save fail.
        const auto node = Adopt(xml_node::pAddNode(root, font.name));
        return node && WriteFields(node, kFontFields, graph.working.Font(font.role).font);
    });
}

void ApplyFonts(IXmlNode* root, CGraph& graph) {
    for (const auto& [name, role] : kFontNodes) {
        const auto node = Adopt(xml_node::pGetNode(root, name));
        // A missing node, or one without a face name, leaves the chart's font for this role
        // untouched.
        if (!node || !xml_node::pszGetValue(node, kFaceName)) continue;
        // Filled from the node alone, not from the role's present font, so a number that the node
        // lacks does not keep the chart's value.
        LogFont font;
        ApplyFields(node, kFontFields, font);
        graph.SetFont(font, role);
    }
}

// ---- The chart

using ChartField = Field<CGraph>;

// The camera lives in the stored settings alone, so the view is read from there.
constexpr auto kView = &CGraphSettings::view;
constexpr auto kChart = &CGraphSettings::chart;
constexpr auto kAxes = &CGraphSettings::axes;

// Both pointers to members are template arguments, so each setting gets a function of its own that
// fits the plain pointer in Field.
template <auto kRecord, auto kMember>
std::wstring ReadSetting(const CGraph& graph) {
    // The type of the record pointer tells the view from the other records, so the choice between
    // stored and working settings is made at compile time.
    constexpr bool kIsView = std::is_same_v<decltype(kRecord), CViewRecord CGraphSettings::*>;
    return ToText((kIsView ? graph.stored : graph.working).*kRecord.*kMember);
}

// A real is written with six decimals. Text that names the value the chart already has leaves that value exact: a
// chart that reads back its own settings keeps its camera, and a scene that fits itself to it does not move.
template <auto kRecord, auto kMember>
void ApplyNumber(CGraph& graph, std::wstring_view text) {
    auto& setting = graph.stored.*kRecord.*kMember;
    using Number = std::remove_reference_t<decltype(setting)>;
    // With a stored third, the text 0.333333 equals what ToText gives and the exact third stays;
    // 0.333334 differs and is taken over. Integers need no such test, as their text loses nothing.
    if (std::is_floating_point_v<Number> && ToText(setting) == text) return;
    setting = FromText<Number>(text);
}

// Stores whether the number differs from 0, so 2 and -1 switch on just as 1 does.
template <auto kRecord, auto kMember>
void ApplySwitch(CGraph& graph, std::wstring_view text) {
    graph.stored.*kRecord.*kMember = ParseInteger(text) != 0;
}

template <auto kRecord, auto kMember>
constexpr ChartField Number(const wchar_t* name) {
    return {name, ReadSetting<kRecord, kMember>, ApplyNumber<kRecord, kMember>};
}

template <auto kRecord, auto kMember>
constexpr ChartField Switch(const wchar_t* name) {
    return {name, ReadSetting<kRecord, kMember>, ApplySwitch<kRecord, kMember>};
}

// Loading goes through a setter of CGraph rather than straight into the record as Number does.
template <auto kMember, auto kSet>
constexpr ChartField Placement(const wchar_t* name) {
    return {name, ReadSetting<kChart, kMember>,
            [](CGraph& graph, std::wstring_view text) { (graph.*kSet)(FromText<Position>(text)); }};
}

// The colour stands beside the LogFont, not in it, so the font nodes do not carry it and it needs
// a field at the root.
template <FontRole kRole>
constexpr ChartField FontColour(const wchar_t* name) {
    return {name, [](const CGraph& graph) { return ToText(graph.working.Font(kRole).colour); },
            [](CGraph& graph, std::wstring_view text) { graph.stored.Font(kRole).colour = FromText<Colour>(text); }};
}

// Compares with the stored type, so a text that repeats it skips SetType and a mixed chart keeps
// the types of its series.
void ApplyType(CGraph& graph, std::wstring_view text) {
    // Setting a type also takes their own types from the series.
    if (const auto type = FromText<ChartType>(text); type != graph.stored.chart.type) graph.SetType(type);
}

void ApplyReliefDepth(CGraph& graph, std::wstring_view text) {
    // A depth of -30 is stored as 30. Widening to 64 bits comes before std::abs because the
    // positive of -2147483648 does not fit in 32 bits.
    graph.stored.chart.reliefDepth = Saturate(std::abs(int64_t{ParseInteger(text)}));
}

// The names are those of the texts that users have saved, spelling and all.
constexpr ChartField kFieldsBeforeFonts[] = {
    {L"Type", ReadSetting<kChart, &CParamRecord::type>, ApplyType},
    {L"Titre", [](const CGraph& graph) { return graph.working.Text(TextKind::Title); },
     [](CGraph& graph, std::wstring_view text) { graph.SetTitle(text); }},
    Placement<&CParamRecord::titlePosition, &CGraph::SetTitlePosition>(L"PositionTitre"),
    Placement<&CParamRecord::legendPosition, &CGraph::SetLegendPosition>(L"PosLegende"),
    {L"Espacement", [](const CGraph& graph) { return ToText(graph.UnzoomedSpacing()); },
     ApplyNumber<kChart, &CParamRecord::spacing>},
    {L"Profondeur", ReadSetting<kChart, &CParamRecord::reliefDepth>, ApplyReliefDepth},
    {L"Degrade", [](const CGraph& graph) { return ToText(graph.UsesGradient()); },
     ApplySwitch<kChart, &CParamRecord::gradient>},
    Switch<kChart, &CParamRecord::horizontalRunsRight>(L"AxeHDroite"),
    Switch<kChart, &CParamRecord::verticalRunsUp>(L"AxeVHaut"),
    Switch<kChart, &CParamRecord::categoriesHorizontal>(L"AxeXOrizontal"),
    Switch<kAxes, &CAxesRecord::xGrid>(L"QuadrillageX"),
    Switch<kAxes, &CAxesRecord::yGrid>(L"QuadrillageY"),
    Number<kView, &CViewRecord::rotation>(L"Rotation3DS"),
    Number<kView, &CViewRecord::elevation>(L"Elevation3DS"),
    Number<kView, &CViewRecord::distance>(L"Distance3DS"),
    Number<kView, &CViewRecord::intro>(L"Animation3DS"),
    Number<kChart, &CParamRecord::alpha>(L"Alpha"),
    Number<kView, &CViewRecord::lightX>(L"PosXLumiere"),
    Number<kView, &CViewRecord::lightY>(L"PosYLumiere"),
    Switch<kView, &CViewRecord::autoZoom>(L"AutoZoom"),
    Switch<kView, &CViewRecord::legendOverScene>(L"LegendeSuperposee"),
    Number<kView, &CViewRecord::planeColourX>(L"CouleurPlanX"),
    Number<kView, &CViewRecord::planeColourY>(L"CouleurPlanY"),
    Number<kView, &CViewRecord::planeColourZ>(L"CouleurPlanZ"),
};

// Applied once ApplyFonts has set the fonts. Smoothing is read as the answer for kAnySeries but
// applied to the chart's own setting.
constexpr ChartField kFieldsAfterFonts[] = {
    FontColour<FontRole::Labels>(L"CouleurLabel"),
    FontColour<FontRole::Values>(L"CouleurValeur"),
    FontColour<FontRole::AxisTitles>(L"CouleureAxe"),
    FontColour<FontRole::Legend>(L"CouleurLegende"),
    FontColour<FontRole::Title>(L"CouleurTitre"),
    {L"Lissage", [](const CGraph& graph) { return ToText(graph.bGetSeriesSmoothing(kAnySeries)); },
     ApplySwitch<kChart, &CParamRecord::smoothing>},
};

// ---- The service

struct CXmlOutputSink : IXmlOutput {
    CXmlOutputSink() {
        // Built when the first sink is made and shared by all later ones; each sink only points to
        // its slots.
        static const auto kTable = Table<CXmlOutputSink, 2>()
                                       .Add(xml_output::bWrite,
                                            [](CXmlOutputSink& self, const char* bytes, uint32_t count) {
                                                // Appends by count, so the bytes need no terminating
                                                // zero and may come in several pieces.
                                                self.text.append(bytes, count);
                                                return true;
                                            })
                                       .Add(xml_output::bClose, Answer<true>);
        table = kTable.Slots();
    }

    std::string text;
};

// Prefers the application of the graph's own host context and falls back on the global one. The
// result is empty when there is no application, which both callers test for.
HostRef<IXmlService> XmlService(const CGraph& graph) {
    IApplication* host = graph.HostContext() ? graph.HostContext()->Application() : Host().application;
    return Adopt(host ? pGetService<IXmlService>(host, application::kXmlService) : nullptr);
}

// Accepts a null document and then gives an empty reference, so callers need to test only the
// root.
HostRef<IXmlNode> RootOf(IXmlDocument* document) {
    return Adopt(document ? xml_document::pGetRoot(document) : nullptr);
}

HostRef<IXmlDocument> Parse(IXmlService* service, std::string_view text) {
    // Wraps the bytes with their length, so the text needs no terminating zero. The buffer is a
    // local declared ahead of the value that points to it, and outlives the call to pParse.
    const CHostBuffer bytes({reinterpret_cast<const char8_t*>(text.data()), text.size()});
    CDynamicValue value;
    value.Set(ValueType::Buffer, &bytes);
    return Adopt(xml_service::pParse(service, &value));
}

}  // namespace

std::optional<std::string> bSaveSettingsXml(const CGraph& graph, CXError& error) {
    const auto service = XmlService(graph);
    const auto document = Adopt(service ? xml_service::pNewDocument(service, kRootName.data()) : nullptr);
    const auto root = RootOf(document);
    CXmlOutputSink output;
    // Each step runs only if the one before succeeded, and the document is written out last, when
    // all fields are in it. After a failure the sink's text is dropped, so a caller never gets
    // part of a document.
    if (root && WriteFields(root, kFieldsBeforeFonts, graph) && WriteFonts(root, graph) &&
        WriteFields(root, kFieldsAfterFonts, graph) && xml_document::bWrite(document, &output)) {
        return std::move(output.text);
    }
    error.vSetLevel(ErrorLevel::Error);
    return std::nullopt;
}

bool bLoadSettingsXml(CGraph& graph, std::string_view text, CXError& error) {
    const auto service = XmlService(graph);
    if (!service) {
        error.vSetLevel(ErrorLevel::Error);
        return false;
    }
    const auto document = Parse(service, text);
    const auto root = RootOf(document);
    // Text that does not parse and a document with another root end alike, with OutOfRange,
    // whereas a missing service sets only the error level.
    if (!root || TextOrEmpty(xml_node::pszGetName(root)) != kRootName) {
        error.vSetError(Status::OutOfRange);
        return false;
    }
    // A copy, taken before the first field is applied: ChooseChanges below compares it with the
    // view after loading, and a later copy would already contain the loaded values.
    const CViewRecord before = graph.stored.view;
    ApplyFields(root, kFieldsBeforeFonts, graph);
    ApplyFonts(root, graph);
    ApplyFields(root, kFieldsAfterFonts, graph);
    graph.chosenView.ChooseChanges(before, graph.stored.view);
    return true;
}

}  // namespace qelmar
