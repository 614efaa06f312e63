/*
 * Keeps a user's changes to a chart in the host's store and decides when they apply again.
 * SetPersistence opens the store. LoadUserSettings, run before a drawing, compares four stored
 * values with those last noted, to tell a new choice of the program from one of the user, and
 * loads the saved text if the checksum agrees. SaveUserSettings writes with the checksum that the
 * load left in `graph.userSettings`, so a load has to come first.
 */
#include "model/user_settings.h"

#include <numeric>

#include "model/graph.h"
#include "model/host_context.h"
#include "model/settings_xml.h"
#include "qelmar/module.h"
#include "runtime/errors/error.h"
#include "runtime/host_services.h"
#include "runtime/scope_exit.h"
#include "runtime/text/code_pages.h"

namespace qelmar {
namespace {

constexpr wchar_t kSettingsName[] = L"Parametres";
constexpr wchar_t kChecksumName[] = L"CheckSum";

// The place of one chart in the store.
class Entry {
public:
    explicit Entry(const CGraph& graph) : store_(graph.userSettings.store) {
        CHostString base;
        if (const HostRef<IHostControl> host = graph.ControlInUse()) {
            wchar_t* text = nullptr;
            control::GetPersistenceBase(host, &text);
            base = CHostString::Adopt(text);
        }
        // The graph's name is the last part, so two charts of one name under the same base share
        // an entry.
        key_ = std::wstring(base.Text()) + L'\\' + kModuleName + L'\\' + graph.name;
    }

    std::string Read(const wchar_t* name) const {
        char* text = settings_store::pszRead(store_, key_.c_str(), name, code_page::kUtf8);
        if (!text) return {};
        // The returned string is built before this guard runs, so the text is copied first and
        // then given back to the store.
        const ScopeExit release([&] { settings_store::ReleaseText(store_, text); });
        return text;
    }

    bool Write(const wchar_t* name, const std::string& text) const {
        return settings_store::bWrite(store_, key_.c_str(), name, text.c_str(), code_page::kUtf8);
    }

private:
    HostRef<ISettingsStore> store_;
    std::wstring key_;
};

// The caller picks the settings: a load asks the stored ones, a save the working ones.
bool IsOn(const CGraph& graph, const CGraphSettings& settings) {
    return settings.chart.saveUserSettings && graph.userSettings.store && Host().HasEndUser();
}

ChecksumSettings GivenSettings(const CGraph& graph) {
    const CGraphSettings& settings = graph.stored;
    return {.title = settings.Text(TextKind::Title),
            .autoZoom = settings.view.autoZoom,
            .intro = settings.view.intro,
            .type = settings.chart.type};
}

// Written as a signed number: a sum of 4294967295 becomes "-1".
std::string ProgramChecksumText(const CGraph& graph) {
    return std::to_string(static_cast<int32_t>(graph.userSettings.programChecksum));
}

}  // namespace

void SetPersistence(CGraph& graph, bool on) {
    // Forgets what was noted for an earlier store, so the next load takes the settings for the
    // program's.
    graph.userSettings = {};
    const CHostContext* context = graph.HostContext();
    if (on && context && !context->IsDesignTime()) {
        ICallInterface* window = context->pGetHostWindowContext();
        graph.userSettings.store = Adopt(window ? call::pOpenSettingsStore(window, settings_store::kName) : nullptr);
        // Only here can a wanted option turn off. At design time it stays on in the settings, but
        // without a store IsOn still refuses.
        on = graph.userSettings.store != nullptr;
    }
    graph.stored.chart.saveUserSettings = on;
}

void LoadUserSettings(CGraph& graph) {
    if (!IsOn(graph, graph.stored)) return;
    UserSettingsState& state = graph.userSettings;
    // An empty `userLeft` equals nothing, so the first load always enters here. Later, if the
    // program gave a pie and the user made it a donut, the donut equals `userLeft` but not
    // `programGave`, and the load ends below. If the program then sets a third type, that differs
    // from `userLeft` and counts as its new choice.
    if (const ChecksumSettings given = GivenSettings(graph); given != state.userLeft) {
        state.programChecksum = nSettingsChecksum(graph);
        state.programGave = given;
        state.userLeft.reset();
    } else if (given != state.programGave) {
        return;  // the user's type is in force already
    }

    const Entry entry(graph);
    // A missing entry reads as empty text, which no checksum equals, as a number has at least one
    // digit.
    if (entry.Read(kChecksumName) != ProgramChecksumText(graph)) return;
    // The entry was saved over other settings of the program that came to the same sum.
    if (state.entryFor && state.entryFor != state.programGave) return;
    const std::string text = entry.Read(kSettingsName);
    // A value that the chart refuses is not the program's fault.
    const ScopeExit keepStatus([&, status = graph.status] { graph.status = status; });
    CXError ignored;
    if (text.empty() || !bLoadSettingsXml(graph, text, ignored)) return;
    state.entryFor = state.programGave;
    NoteUserSettings(graph);
}

void SaveUserSettings(CGraph& graph) {
    if (!IsOn(graph, graph.working)) return;
    NoteUserSettings(graph);
    const Entry entry(graph);
    CXError ignored;
    // The checksum vouches for the text, so it follows only a text that was written.
    if (const auto text = bSaveSettingsXml(graph, ignored); text && entry.Write(kSettingsName, *text)) {
        // The sum is that of the program's settings, not of the changed ones being saved.
        if (entry.Write(kChecksumName, ProgramChecksumText(graph)))
            graph.userSettings.entryFor = graph.userSettings.programGave;
    }
}

void NoteUserSettings(CGraph& graph) { graph.userSettings.userLeft = GivenSettings(graph); }

// A title "AB" with autoZoom 1, intro 2 and type 3 gives 131 + 768 + 62 + 300 = 1261. "BA" gives
// the same, which is why `entryFor` keeps the values themselves. Another weight would orphan the
// entries already saved.
uint32_t nSettingsChecksum(const CGraph& graph) {
    constexpr uint32_t kAutoZoomWeight = 768;
    constexpr uint32_t kIntroWeight = 31;
    constexpr uint32_t kTypeWeight = 100;
    const ChecksumSettings settings = GivenSettings(graph);
    return std::accumulate(settings.title.begin(), settings.title.end(), uint32_t{0}) +
           static_cast<uint32_t>(settings.autoZoom) * kAutoZoomWeight + settings.intro * kIntroWeight +
           static_cast<uint32_t>(settings.type) * kTypeWeight;
}

}  // namespace qelmar
