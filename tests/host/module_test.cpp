// Start-up, stop and the component instance.

#include <windows.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "devhost/control/chart_control.h"
#include "host/service_binding.h"
#include "qelmar/painter.h"
#include "qelmar/picture.h"
#include "qelmar/table.h"
#include "tests/support/engine_test.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

// Holds a library that has not been started, so each test sends its own start and stop commands
// and sees exactly which services the module asks for.
class Module : public testing::Test {
protected:
    std::vector<intptr_t> Requests() const {
        std::vector<intptr_t> numbers;
        // Plain numbers let a mismatch be printed and be compared with the literal lists in the
        // tests.
        for (const HostService service : services.requests) numbers.push_back(static_cast<intptr_t>(service));
        return numbers;
    }

    // The one command that tells: the factory stays bound when the module stops.
    bool IsStarted() const { return library.Send(Command::CheckObjectFactory) == 1; }

    // Declared before the library and therefore destroyed after it, so the services are still
    // there while the library goes down.
    devhost::Services services;
    devhost::Library library;
};

TEST_F(Module, AsksForTheServicesOnceAndInOrder) {
    EXPECT_EQ(library[exports::CheckVersion](), 30);
    EXPECT_TRUE(library.Start());
    // The second start must succeed without asking again; repeated requests would lengthen the
    // list below.
    EXPECT_TRUE(library.Start());
    EXPECT_EQ(Requests(), (std::vector<intptr_t>{22, 9, 10, 12, 13, 21, 15, 20, 14, 17, 7, 1, 5, 3, 4, 8, 23}));
}

TEST_F(Module, TakesTheApplicationFromTheStartRecord) {
    EXPECT_TRUE(library.Start(&services.application));
    // The same order as for a plain start but without 7, the request for the application, since
    // the start record already supplies it.
    EXPECT_EQ(Requests(), (std::vector<intptr_t>{22, 9, 10, 12, 13, 21, 15, 20, 14, 17, 1, 5, 3, 4, 8, 23}));
}

TEST_F(Module, ReadsNoApplicationFromBehindAShortStartRecord) {
    // The size says that the record ends before the application field. The field is filled in all
    // the same, so a module that ignored the size would take it and never ask the service.
    const CStartRecord record = {
        .size = 24, .hostModule = GetModuleHandleW(nullptr), .application = &services.application};
    EXPECT_EQ(library.Send(Command::Start, &record), 1);
    EXPECT_EQ(std::ranges::count(services.requests, HostService::Application), 1);
}

TEST_F(Module, CountsStartsAndStops) {
    // A stop without a start answers 1 as well, and must not push the count below zero: the starts
    // that follow count from there.
    EXPECT_EQ(library.Send(Command::Stop), 1);
    library.Start();
    library.Start();
    library.Send(Command::Stop);
    EXPECT_TRUE(IsStarted());
    library.Send(Command::Stop);
    // Once stopped, the command answers 2 and no longer 1, which is the difference IsStarted
    // relies on.
    EXPECT_EQ(library.Send(Command::CheckObjectFactory), 2);
    EXPECT_EQ(library.Send(Command::Stop), 1);
}

TEST_F(Module, TheLastTerminationStopsItWhateverTheStartCount) {
    library[exports::bExternalInitLibrary](1);
    library[exports::bExternalInitLibrary](2);
    library.Start();
    library.Start();
    // Two initialisations need two terminations. The first changes nothing; the second stops the
    // module although two starts are still open and no Stop was sent.
    library[exports::ExternalTermLibrary]();
    EXPECT_TRUE(IsStarted());
    library[exports::ExternalTermLibrary]();
    EXPECT_FALSE(IsStarted());
}

TEST_F(Module, AStartThatCannotBindIsNotCounted) {
    // A system library stands in as the host module. It lacks the export that the module binds to,
    // so the start fails with 0.
    const CStartRecord withoutExport{.hostModule = GetModuleHandleW(L"kernel32.dll")};
    EXPECT_EQ(library.Send(Command::Start, &withoutExport), 0);
    EXPECT_EQ(library.Send(Command::Start, nullptr), 0);
    EXPECT_TRUE(library.Start());
    // One stop is enough after the one good start. Had the two failed starts been counted, the
    // module would still be running here.
    library.Send(Command::Stop);
    EXPECT_FALSE(IsStarted());
}

TEST_F(Module, StartsWithoutAHostAndAnswersTheOtherCommands) {
    // The default record names no host module. The start succeeds nevertheless, and no service is
    // requested.
    const CStartRecord hostless;
    EXPECT_EQ(library.Send(Command::Start, &hostless), 1);
    EXPECT_TRUE(services.requests.empty());
    const std::pair<int32_t, intptr_t> answers[] = {{4879, 1}, {5684, 1}, {5864, 1}, {4963, 1}, {5238, 0}, {3053, 0}};
    for (const auto& [command, answer] : answers)
        EXPECT_EQ(library.Send(static_cast<Command>(command)), answer) << command;
    EXPECT_EQ(library[exports::pQueryProxy](static_cast<Proxy>(61)), nullptr);
}

using ServiceBinding = EngineTest;

TEST_F(ServiceBinding, KeepsTheAnswersAndOnlyRaisesTheLevel) {
    // The level offered here, 25, lies below the 30 already in force and is ignored, while the 40
    // offered later raises it. The other answers are kept as given.
    Rebind({.kind = 30, .mode = 6, .flags = 0x1'0000'0080, .level = 25});
    EXPECT_EQ(Host().kind, 30u);
    EXPECT_EQ(Host().mode, 6u);
    EXPECT_EQ(Host().flags, 0x1'0000'0080u);
    EXPECT_EQ(Host().level, 30);
    // With the default locale version the host's own services are used directly, without the
    // adapter that the next test gets.
    EXPECT_EQ(Host().locale, &services->locale);
    Rebind({.level = 40});
    EXPECT_EQ(Host().level, 40);
}

TEST_F(ServiceBinding, PutsAnAdapterInFrontOfOldLocaleServices) {
    using namespace locale_services;
    // Version 3 is old enough to need the adapter, which then reports version 4 to its callers.
    Rebind({.language = {language::kFrench, 1}, .localeVersion = 3});
    ILocaleServices* adapter = Host().locale;
    CLanguagePair pair;

    EXPECT_EQ(nGetVersion(adapter), 4);
    EXPECT_EQ(*pGetMessageLanguagePair(adapter, &pair), (CLanguagePair{language::kFrench, 2}));
    // The adapter serves as its own comparer.
    EXPECT_EQ(pGetComparer(adapter, L"a", 3, L"b"), adapter);
    // Called by slot number and signature, and expected to answer with the user's locale even
    // without a buffer.
    EXPECT_EQ((Op<15, uint32_t(wchar_t*, wchar_t)>()(adapter, nullptr, L'a')), kUserLocale);
    // The last argument matters, and is the farthest on the stack.
    EXPECT_EQ(nCompare(adapter, kUserLocale, 3, L"ÉT", 2, L"etc", 2), 0);
    // A length of 2 compares "ÉT" with "et", which are equal without case and accents. A length of
    // 3 takes in the c, so the shorter first text sorts before it.
    EXPECT_LT(nCompare(adapter, kUserLocale, 3, L"ÉT", 2, L"etc", 3), 0);
}

using Instance = HostTest;

TEST_F(Instance, AnswersTheHostsOperations) {
    using namespace component;
    IComponent* instance = Program().Instance();
    EXPECT_EQ(nGetKind(instance), 8);
    EXPECT_EQ(nGetVersion(instance), 2);
    EXPECT_EQ(nGetModuleTag(instance), 6);
    EXPECT_TRUE(bSetValue(instance, 1, 1234));
    EXPECT_FALSE(bSetValue(instance, 2, 1234));

    CCallRecord record{.callInterface = Program().callInterface};
    // Swapping installs a record and returns the previous one, null at first. The dispatch calls
    // below run with this record installed, and the last swap hands it back.
    EXPECT_EQ(pSwapCallRecord(instance, &record), nullptr);
    EXPECT_EQ(nDispatch(instance, &record), 0);
    EXPECT_TRUE(bDispatchChecked(instance, &record));
    EXPECT_EQ(pSwapCallRecord(instance, nullptr), &record);
}

TEST_F(Instance, AWrapperWorksWithoutAnInstalledRecordAndLeavesItsErrorForTheHostToClear) {
    IComponent* instance = Program().Instance();
    // The name is needed twice: as a value for choosing the overload, and as a pointer to a text
    // pointer, the form in which the wrapper reads its argument.
    const devhost::Value name = L"none";
    const wchar_t* text = L"none";
    void* arguments[] = {&text};
    CCallRecord record{.callInterface = Program().callInterface, .resultSlot = 77};

    EXPECT_EQ(Program().language.Resolve("ChartType", {&name, 1}).wrapper(&record, instance, arguments), 0);
    // The wrapper passes the record's result slot on to the call interface even though the call
    // itself fails.
    EXPECT_EQ(Program().callInterface->resultSlot, 77u);
    // A null answer shows that the wrapper left no record installed behind it.
    EXPECT_EQ(component::pSwapCallRecord(instance, nullptr), nullptr);
    EXPECT_FALSE(component::bDispatchChecked(instance, &record));

    // This call is given nothing wrong; it reports the error still pending from the wrapper,
    // recognisable by the name "none". Reporting clears it, so the checked dispatch below succeeds
    // again.
    const auto later = Call("CreateChart", "c", 2);
    EXPECT_EQ(later.status, Status::UnknownChart);
    EXPECT_EQ(later.level, ErrorLevel::Fatal);
    EXPECT_NE(later.message.find(L"none"), std::wstring::npos);
    EXPECT_TRUE(component::bDispatchChecked(instance, &record));
}

TEST_F(Instance, NamesIgnoreCaseAndAccentsWhateverTheLocaleServices) {
    for (const int32_t version : {5, 4, 0}) {
        Restart({.localeVersion = version});
        Do("CreateChart", "Été", ChartType::Line);
        EXPECT_TRUE(Do("ChartExists", "ETE").AsBool()) << version;
        // The longer name guards against a comparison that stops at the end of the shorter one.
        EXPECT_FALSE(Do("ChartExists", "ETES").AsBool()) << version;
    }
}

// A painting service that is its own picture, and keeps what it is told of the module whose image it is to load.
struct IdentitySpy : IPaintingService, IPicture {
    IdentitySpy() {
        // The tables are built once and shared by all spies; each call finds its object through
        // the self argument.
        static const auto service = Table<IdentitySpy, 5>().Add(painting_service::pGetImageLoader,
                                                                [](IdentitySpy& self, auto...) { return &self; });
        static const auto loader =
            Table<IdentitySpy, 33>().Add(picture::bLoadModuleImage, [](IdentitySpy& self, auto identity, auto...) {
                // The words are copied during the call, because the test examines them after the
                // control has gone. Answering false means that no image was loaded.
                std::memcpy(self.words, identity, sizeof self.words);
                return false;
            });
        // Both bases have a member called table, so each must be named with its base to give each
        // interface its own functions.
        IPaintingService::table = service.Slots();
        IPicture::table = loader.Slots();
    }

    const void* words[12] = {};
};

TEST_F(Instance, TheModulesIdentityLeadsToItsExports) {
    IdentitySpy spy;
    host->services.application.Offer(application::kPaintingService, [&]() -> IPaintingService* { return &spy; });
    {
        // The spy is declared outside this block and so outlives the control, which paints and
        // builds its menu through it.
        const devhost::PlacedControl control(*host, {64, 48});
        control->Create(L"c", ChartType::Line);
        Do("ContextMenu", "c");
        chart::PaintNow(control->Chart(), nullptr, nullptr, nullptr);
        chart::DestroyContextMenu(control->Chart(), chart::pBuildContextMenu(control->Chart()));
    }
    const auto exported = [&](const char* name) {
        return reinterpret_cast<const void*>(GetProcAddress(host->library.Handle(), name));
    };
    // Word 1 packs two 32-bit numbers: 51 in the lower half and 6 in the upper half.
    EXPECT_EQ(std::bit_cast<uint64_t>(spy.words[1]), uint64_t{6} << 32 | 51);
    EXPECT_STREQ(static_cast<const wchar_t*>(spy.words[2]), L"QELMAR64.DLL");
    // Words 5 to 11 must be the very addresses that GetProcAddress finds, with the number 1 in
    // word 7 and null in word 9.
    EXPECT_EQ(std::vector(spy.words + 5, spy.words + 12),
              (std::vector<const void*>{exported("bExternalInitLibrary"), exported("ExternalTermLibrary"),
                                        std::bit_cast<const void*>(intptr_t{1}), exported("pQueryProxy"), nullptr,
                                        exported("InfoComposante"), exported("Execution")}));
}

TEST_F(Instance, EachHasItsOwnChartsAndFonts) {
    // The second program runs on the same library, so charts or fonts kept per library instead of
    // per instance would show up here.
    devhost::Program other(host->library, /*designTime=*/false);
    other.Call("CreateChart", "theirs", ChartType::Line);
    other.Call("DefineFont", 1, 20, 0, "Arial");
    Do("CreateChart", "ours", ChartType::Line);
    EXPECT_FALSE(Do("ChartExists", "theirs").AsBool());
    // Font 1 was defined in the other program, so its number means nothing in this one.
    EXPECT_EQ(Call("TitleFont", "ours", 1).status, Status::UnknownFont);
}

}  // namespace
}  // namespace qelmar
