/*
 * Drives charts, series and element references through the raw interfaces the library hands to a
 * host, next to script functions run with Do and Call on the same program. The Manager fixture
 * fetches a service proxy and the program's chart manager, and its tests follow ownership: a chart
 * made through a manager goes with its last release, one made by the program stays. The ElementRef
 * fixture starts from a control with a chart "c" and works through the functions of a type record,
 * whose getters leave their value in the program's call interface.
 */
#include <algorithm>

#include "qelmar/element_ref.h"
#include "qelmar/series.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

class Manager : public HostTest {
protected:
    // The body runs before charts is released and before the base fixture takes the host down, so
    // the proxy goes while its library is still there.
    ~Manager() override { service_proxy::Destroy(proxy); }

    IChart* Create(IManager* maker, const wchar_t* name) {
        return manager::pCreateChart(maker, name, ChartType::Line, 0);
    }
    bool Exists(const char* name) { return Do("ChartExists", name).AsBool(); }

    // Both members need host, which the base class has set up by the time they are initialised.
    IServiceProxy* proxy = static_cast<IServiceProxy*>(host->library[exports::pQueryProxy](Proxy::Services));
    HostRef<IManager> charts = devhost::ManagerOf(*host);
};

TEST_F(Manager, NamesChartsApartAndDeletesThemWithTheLastRelease) {
    // Names are compared without case but keep the spelling asked for: "sales" meets "Sales" and
    // becomes sales_1, and the next "Sales" finds 1 taken and becomes Sales_2.
    IChart* made[] = {Create(charts, L"Sales"), Create(charts, L"sales"), Create(charts, L"Sales")};
    EXPECT_STREQ(chart::pszGetName(made[1]), L"sales_1");
    EXPECT_STREQ(chart::pszGetName(made[2]), L"Sales_2");
    EXPECT_EQ(Call("DisplayToBMPFile", "Sales", "x.bmp").status, Status::HeldByControl);

    // The lookup hands out a reference of its own, so this release only undoes the lookup; the
    // release of made[1] is the one that deletes the chart.
    manager::ReleaseChart(charts, manager::pGetChartByName(charts, L"Sales_1"));
    EXPECT_TRUE(Exists("Sales_1"));
    manager::ReleaseChart(charts, made[1]);
    EXPECT_FALSE(Exists("Sales_1"));
    // The freed number is given out again. Storing the new chart in made[1] lets the loop below
    // release each chart exactly once.
    made[1] = Create(charts, L"Sales");
    EXPECT_STREQ(chart::pszGetName(made[1]), L"Sales_1");
    for (IChart* chart : made) manager::ReleaseChart(charts, chart);
}

TEST_F(Manager, LendsAProgramsChartWithoutTakingIt) {
    Do("CreateChart", "c", ChartType::Line);
    IChart* lent = manager::pGetChartByName(charts, L"c");
    const wchar_t* name = L"c";
    EXPECT_EQ(Adopt(manager::pGetChartByNameString(charts, &name)).Get(), lent);
    EXPECT_EQ(manager::pGetChartByName(charts, L"none"), nullptr);
    // The program owns this chart, so giving back the lent interface does not delete it, unlike a
    // chart made by the manager.
    manager::ReleaseChart(charts, lent);
    EXPECT_TRUE(Exists("c"));

    // A plain release must not leave the chart with the record of a freed interface.
    Adopt(manager::pGetChartByName(charts, L"c")).Reset();
    const auto again = Adopt(manager::pGetChartByName(charts, L"c"));
    // The interface is still held while the program deletes the chart; it must stay callable and
    // report that its graph is gone.
    Do("DeleteChart", "c");
    EXPECT_FALSE(chart::bHasGraph(again));
}

TEST_F(Manager, LeavesNothingWhicheverGoesFirst) {
    for (const bool standalone : {false, true}) {
        // The letters start in sorted order, so next_permutation runs through all 3! = 6 orders
        // before it reports that none is left.
        std::string order = "cim";  // chart, instance, manager
        do {
            host->program.emplace(host->library, false);
            // Either branch gives a plain pointer with a reference that the 'm' step has to
            // release; Detach gives up the wrapper's claim for that reason.
            IManager* maker =
                standalone ? service_proxy::pNewStandaloneInterfaceNoHost(proxy) : devhost::ManagerOf(*host).Detach();
            IChart* chart = Create(maker, L"c");
            for (const char next : order) {
                if (next == 'i') host->program.reset();
                if (next == 'm') Adopt(std::exchange(maker, nullptr)).Reset();
                // With a manager left, the chart goes back through it and becomes null, so the
                // next line has nothing to release. With the manager gone first, the next line
                // drops the chart's own reference.
                if (next == 'c' && maker) manager::ReleaseChart(maker, std::exchange(chart, nullptr));
                if (next == 'c') Adopt(std::exchange(chart, nullptr)).Reset();
                // A chart that outlives its instance or its manager must still accept a repaint.
                if (chart) chart::Repaint(chart);
                // A standalone manager stays attached whatever happens to the program; the
                // program's own manager is detached once the instance has ended.
                EXPECT_TRUE(!maker || manager::bIsAttached(maker) == (standalone || host->program)) << order;
            }
        } while (std::ranges::next_permutation(order).found);
    }
}

TEST_F(Manager, IsFoundThroughAnElementOfTheProgram) {
    const auto window = MakeCounted<devhost::CallInterface>();
    Program().callInterface->elements[L"main"] = window;
    const auto find = [&](const wchar_t* name) {
        return Adopt(service_proxy::pGetManagerInterfaceOfElement(proxy, Program().callInterface, name, true));
    };
    EXPECT_FALSE(find(L"other"));
    // The element exists now but carries no instance yet, which gives null just as an unknown name
    // does.
    EXPECT_FALSE(find(L"main"));
    window->instance = Program().Instance();
    EXPECT_EQ(find(L"main").Get(), charts.Get());
}

TEST_F(Manager, RebuildsASeriesFromItsDescription) {
    const auto series = Adopt(manager::pNewSeries(charts));
    data_handle::SetName(series, L"Rain");
    void* block = nullptr;
    const uint32_t size = data_handle::nGetDescription(series, &block);
    const auto copy = Adopt(manager::pReadDescription(charts, block, size, nullptr, nullptr, 1252));
    // A description that is one byte short is refused with null instead of being read in part.
    EXPECT_EQ(manager::pReadDescription(charts, block, size - 1, nullptr, nullptr, 1252), nullptr);
    // The block goes back through the series that allocated it. The copy is examined afterwards,
    // so it must not depend on the block.
    data_handle::FreeDescription(series, block);

    ASSERT_TRUE(copy);
    EXPECT_STREQ(data_handle::pszGetName(copy), L"Rain");
    EXPECT_EQ(data_handle::nGetLineWidth(copy), 2);
}

class ElementRef : public ControlTest {
protected:
    // The enumerators index type.properties, so their order has to follow the order of the
    // record's properties.
    enum Property { kValue, kColour };

    ElementRef() { control->Create(L"c", ChartType::Line); }

    devhost::Value Get(IElementRef* element, Property property) {
        CCallRecord record = {Program().callInterface};
        type.properties[property].get(element, &record);
        return Program().callInterface->result;
    }

    // The setter receives untyped pointers to its arguments, so the deduced type decides what it
    // finds there: pass 7.5 or 1.0 for a real, not 1.
    void Set(IElementRef* element, Property property, auto value) {
        void* arguments[] = {&value};
        type.properties[property].set(element, nullptr, arguments);
    }

    HostRef<IElementRef> New() { return Adopt(static_cast<IElementRef*>(type.constructors[0].construct())); }

    // The answer is the address of a list of record pointers; the two dereferences take the record
    // of its first entry.
    const CTypeRecord& type = **reinterpret_cast<const CTypeRecord* const*>(
        host->library[exports::InfoComposante](Selector::DefinedTypes, 0));
};

TEST_F(ElementRef, ReadsAndWritesItsCategoryForAsLongAsTheChartLives) {
    Do("ValueByCategoryName", "c", "Q1", 5.0);
    // Q1 already holds the first place, so Q2 becomes point 2, the one that ValueAt reads below.
    const auto named = Adopt(chart::pNewElementRef(Chart(), L"Q2"));
    const auto copy = New();
    // The copy refers to the same point and is no snapshot: what is set through named afterwards
    // is read through copy.
    type.copy(copy, named);

    Set(named, kValue, 7.5);
    Set(named, kColour, 0x0000FF);
    EXPECT_EQ(Do("ValueAt", "c", 1, 2).AsReal(), 7.5);
    EXPECT_EQ(Get(copy, kValue).AsReal(), 7.5);
    EXPECT_EQ(Get(copy, kColour).AsInteger(), 0x0000FF);

    type.reset(copy);
    EXPECT_EQ(Get(copy, kValue).AsReal(), 0);
    // Without its chart the reference stays usable: the write has no effect and the read gives 0.
    chart::Detach(Chart());
    Set(named, kValue, 1.0);
    EXPECT_EQ(Get(named, kValue).AsReal(), 0);
}

TEST_F(ElementRef, EqualsOnlyItselfAndMakesItsCompanionOnce) {
    const auto first = New();
    const auto second = New();
    const auto value = Adopt(element_ref::pGetValueFace(first));
    EXPECT_TRUE(element_value::bIsSame(value, value));
    EXPECT_FALSE(element_value::bIsSame(value, Adopt(element_ref::pGetValueFace(second))));

    element_ref::Describe(first);
    // The second call must find the companion that the first one made, so the ledger counts one
    // and not two.
    element_ref::Describe(first);
    EXPECT_EQ(devhost::TheLedger().Outstanding("companion"), 1);
}

TEST_F(ElementRef, AnswersTheHostsConstants) {
    const std::map<size_t, uint32_t> answers = {{3, 1},           {6, 21},          {17, 0},          {20, 0x80000003},
                                                {27, 0},          {29, 0x80000003}, {30, 2},          {31, 0x80000002},
                                                {32, 0x8000000A}, {33, 0x8000000A}, {35, 0x80000002}, {37, 0x80000002}};
    const auto element = New();
    for (const auto& [slot, answer] : answers) {
        // Each slot is called straight from the function table with the interface as its one
        // argument, and the slot number is printed on a mismatch.
        EXPECT_EQ(reinterpret_cast<uint32_t (*)(Interface*)>(element->table[slot])(element), answer) << slot;
    }
    EXPECT_EQ(element_block::nGetSize(element_ref::pGetObject(element)), 72u);
    EXPECT_EQ(element_value::nGetKind(Adopt(element_ref::pGetValueFace(element))), 5);
}

TEST_F(ElementRef, PoolsTenBlocks) {
    // The temporary is released at once and leaves one block in the pool. Twelve elements then
    // take that block and 11 new ones; on release the pool keeps 10 and frees 2, so the count ends
    // at 11 - 2 = 9 above the start.
    New();
    const int64_t withOnePooled = host->library.LiveBlocks();
    std::vector<HostRef<IElementRef>> elements(12);
    std::ranges::generate(elements, [&] { return New(); });
    elements.clear();
    EXPECT_EQ(host->library.LiveBlocks(), withOnePooled + 9);
}

}  // namespace
}  // namespace qelmar
