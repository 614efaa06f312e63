/*
 * Implements a counted object that names one chart element, by series and point numbers or by
 * category name, and shows the host three interfaces on it. The constructor points each interface
 * at a slot table built once and shared by all objects. Values and colours are not kept here: each
 * read or write looks the chart up again through GraphOf. Requests such as Invoke and Describe go
 * to a companion object, made when first needed. The property functions and the type record reach
 * the object through Of, and its memory comes from a small locked pool.
 */
#include "host/element_ref.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <mutex>

#include "model/graph.h"
#include "model/series/category_list.h"
#include "qelmar/table.h"
#include "runtime/host_services.h"

namespace qelmar {
namespace {

// Its lower-case lock and unlock are what std::lock_guard calls. It is not recursive: a thread
// that locks it twice waits for itself forever. It can be built at compile time, which the
// constinit pool relies on.
class SpinLock {
public:
    // The exchange returns the former value, so just the thread that turned false into true leaves
    // the loop. The others sleep between tries and leave the processor free.
    void lock() {
        while (taken_.exchange(true)) Sleep(1);
    }
    void unlock() { taken_ = false; }

private:
    std::atomic<bool> taken_ = false;
};

// The host makes and frees references on any of its threads.
class BlockPool {
public:
    // Null when the pool is empty.
    void* Take() {
        // The guard covers the test and the decrement together; apart, two threads could be given
        // the same block.
        const std::lock_guard guard(lock_);
        // Last in, first out: with count_ at 3, blocks_[2] is handed out and count_ becomes 2.
        // Entries from count_ upwards are stale and are not read.
        return count_ > 0 ? blocks_[--count_] : nullptr;
    }

    // False when the pool is full.
    bool Keep(void* block) {
        const std::lock_guard guard(lock_);
        // With ten blocks kept the answer is false, and the caller still owns the block and has to
        // free it.
        if (count_ == blocks_.size()) return false;
        blocks_[count_++] = block;
        return true;
    }

private:
    SpinLock lock_;
    std::array<void*, 10> blocks_ = {};
    size_t count_ = 0;
};

// Set up at compile time, so that both are ready before any dynamic initialisation, in whatever
// order that runs.
constinit BlockPool pool;
constinit ITypeHandle* registeredType = nullptr;

// What the host is told, and expects.
constexpr uint32_t kDeclaredSize = 72;
// One object answers nGetKind in two ways: 21 through IElementRef and 5 through IElementValue.
constexpr int32_t kHandleKind = 21;
constexpr int32_t kValueKind = 5;
constexpr int32_t kValueClass = 50;

// The object has several interface bases at different addresses, and the inner cast assumes the
// IElementRef one. A pointer to another base would be shifted by the wrong offset, so what reaches
// the host as Interface* has to leave as IElementRef*, as in Construct.
CElementRef& Of(Interface* handle) { return static_cast<CElementRef&>(*static_cast<IElementRef*>(handle)); }

// Destroys the object, and frees its memory just when kFreeMemory is set without
// kMemoryIsTheHosts. In that case delete goes through the class's own operator and so to the pool;
// otherwise the destructor runs alone and the block stays with its owner.
void Delete(CElementRef& self, uint32_t flags) {
    using namespace element_block;
    if ((flags & kFreeMemory) && !(flags & kMemoryIsTheHosts)) {
        delete &self;
    } else {
        self.~CElementRef();
    }
}

// Makes the companion at the first call and keeps it, so context and option count just that once.
// The answer is null when there is neither a companion nor a factory, and callers have to test it.
ICompanion* RequireCompanion(CElementRef& self, void* context, intptr_t option) {
    if (IObjectFactory* factory = Host().objectFactory; factory && !self.companion) {
        IElementRef* handle = &self;
        self.companion = Adopt(object_factory::pMakeCompanion(factory, handle, context, option));
    }
    return self.companion;
}

// Once there is a companion, it alone decides. Until then a type passes if it is the registered
// one or if that one accepts it, and a refusal sets *out to null. The pointer given out is the
// IElementBlock face, not the handle.
Bool CastTo(CElementRef& self, void** out, void* type, void* first, void* second) {
    if (self.companion) return companion::bCastTo(self.companion, out, type, first, second);
    const bool accepted = registeredType && (type == registeredType || type_handle::bAccepts(registeredType, type));
    *out = accepted ? static_cast<IElementBlock*>(&self) : nullptr;
    return accepted;
}

// The copying is the companion's work. Unlike Invoke and Describe, this does not make one.
int32_t Clone(CElementRef& self, void* first, void* second, void** out) {
    IElementRef* handle = &self;
    if (self.companion) *out = companion::pClone(self.companion, handle, registeredType, kDeclaredSize, first, second);
    return 0;
}

// The static table is built at the first call, which the language makes thread-safe, and lives on
// with the module. It has to, since each object holds a bare pointer to its slots. The other two
// tables work the same way.
const Slot* BlockTable() {
    static const auto table = Table<CElementRef, 3>()
                                  .Add(element_block::Delete, Function<&Delete>)
                                  .Add(element_block::nGetSize, Answer<kDeclaredSize>)
                                  .Add(element_block::nGetSizeAlias, Answer<kDeclaredSize>);
    return table.Slots();
}

// The reference added by Share is detached, so it passes to the caller, who has to release it.
constexpr auto kWithReference = [](CElementRef& self) { return Share(&self).Detach(); };

const Slot* ValueTable() {
    using namespace element_value;
    static const auto table = Table<CElementRef, kOperationCount>()
                                  .AddCounting<IElementValue>()
                                  .Add(pShare, kWithReference)
                                  .Add(bIsValid, Answer<1>)
                                  .Add(nGetKind, Answer<kValueKind>)
                                  .Add(pGetHandle, kWithReference)
                                  .Add(nGetClass, Answer<kValueClass>)
                                  .Add(bIsSame, [](CElementRef& self, IElementValue* other) {
                                      // The other side may be a different class behind the same
                                      // interface, so it is asked for its handle instead of being
                                      // cast. Adopt drops the reference that comes with that
                                      // handle once the comparison is done.
                                      return other && Adopt(pGetHandle(other)).Get() == &self;
                                  });
    return table.Slots();
}

// Names an operation by its slot number alone; it takes no argument and answers a 32-bit word.
template <size_t Number>
constexpr element_ref::Op<Number, uint32_t()> kHostWord;

// The pointers from pGetObject, pGetSelf, pGetType and pGetCompanion are given without an added
// reference, unlike the one from pGetValueFace.
const Slot* HandleTable() {
    using namespace element_ref;
    static const auto table =
        Table<CElementRef, kOperationCount>()
            .AddCounting<IElementRef>()
            .Add(ReleaseAlias, Method<&CElementRef::Release>)
            .Add(pGetValueFace, kWithReference)
            .Add(bIsValid, Answer<1>)
            .Add(nGetKind, Answer<kHandleKind>)
            .Add(pGetObject, [](CElementRef& self) { return &self; })
            .Add(pGetSelf, [](CElementRef& self) { return &self; })
            .Add(pGetType, [](CElementRef&) { return registeredType; })
            .Add(pGetCompanion, [](CElementRef& self) { return self.companion.Get(); })
            .Add(SetCompanion, [](CElementRef& self, ICompanion* companion) { self.companion = Adopt(companion); })
            .Add(bCastTo, Function<&CastTo>)
            .Add(pGetObjectOfType,
                 [](CElementRef& self, void* type) { return type == registeredType ? &self : nullptr; })
            .Add(bIsSame, [](CElementRef& self, IElementRef* other) { return other == &self; })
            .Add(element_ref::Clone, Function<&qelmar::Clone>)
            .Add(CopyFrom,
                 [](CElementRef& self, void*, void*, IElementRef* source) {
                     // The source has to be a CElementRef too, as the cast does not check it. The
                     // companion is not copied.
                     self.target = static_cast<CElementRef*>(pGetObject(source))->target;
                 })
            .Add(Invoke,
                 [](CElementRef& self, void* request, void* context, intptr_t option) {
                     ICompanion* made = RequireCompanion(self, context, option);
                     // The companion is made with the full option but invoked with its low 32
                     // bits: 0x100000002 arrives as 2.
                     return made ? companion::Invoke(made, request, static_cast<uint32_t>(option), context) : 0;
                 })
            .Add(Describe,
                 [](CElementRef& self) {
                     ICompanion* made = RequireCompanion(self, nullptr, 0);
                     return made ? companion::Describe(made) : 0;
                 })
            .Add(kHostWord<20>, Answer<0x80000003>)
            .Add(kHostWord<29>, Answer<0x80000003>)
            .Add(kHostWord<30>, Answer<2>)
            .Add(kHostWord<31>, Answer<0x80000002>)
            .Add(kHostWord<32>, Answer<0x8000000A>)
            .Add(kHostWord<33>, Answer<0x8000000A>)
            .Add(kHostWord<35>, Answer<0x80000002>)
            .Add(kHostWord<37>, Answer<0x80000002>);
    return table.Slots();
}

// The getter is a template argument, so each property has a plain function of its own for its
// record. Type has to match what Get returns, because the host receives just an address and a type
// code.
template <auto Get, TypeCode Type>
int32_t GetProperty(Interface* object, CCallRecord* record) noexcept {
    const auto value = Guarded([&] { return (Of(object).*Get)(); });
    call::SetPropertyResult(record->callInterface, &value, Type);
    return 0;
}

// The argument is read through an untyped pointer, so Value has to agree with the record's type:
// double for kReal, Colour for kInteger.
template <auto Set, class Value>
int32_t SetProperty(Interface* object, CCallRecord*, void* const* arguments) noexcept {
    Guarded([&] { (Of(object).*Set)(*static_cast<const Value*>(arguments[0])); });
    return 0;
}

constexpr uint32_t kClassWord = 0x48081;
constexpr uint32_t kPropertyFlagWord = 0xE3006498;

constexpr CPropertyRecord kProperties[] = {
    {.id = 348,
     .nameCode = 0xD53DC134,
     .flagWord = kPropertyFlagWord,
     .classWord = kClassWord,
     .type = type_code::kReal,
     .get = GetProperty<&CElementRef::GetValue, type_code::kReal>,
     .set = SetProperty<&CElementRef::SetValue, double>,
     .accessWord = 0x302},
    {.id = 349,
     .nameCode = 0xE7B20E04,
     .flagWord = kPropertyFlagWord,
     .classWord = kClassWord,
     .type = type_code::kInteger,
     .get = GetProperty<&CElementRef::GetColour, type_code::kInteger>,
     .set = SetProperty<&CElementRef::SetColour, Colour>,
     .accessWord = 0x202},
};

// A new object names nothing: no chart, and both numbers at -1. Its value therefore reads as 0
// until a target is copied in.
Interface* Construct() noexcept {
    return Guarded([]() -> IElementRef* { return MakeCounted<CElementRef>().Detach(); });
}

constexpr TypeCode kNoParameters[2] = {};
constexpr CConstructorEntry kConstructor = {.construct = Construct, .signature = kNoParameters, .parameterWord = 0x200};

// Null either when no chart was named or when the interface has outlived its chart. Callers ask
// again each time and do not keep the pointer.
CGraph* GraphOf(const CElementRef::Target& target) { return target.chart ? target.chart->pGetGraph() : nullptr; }

}  // namespace

// Here copy and reset touch the target alone, so a companion survives both. registerType supplies
// the handle that CastTo and pGetType use.
constinit const CTypeRecord kElementRefType = {
    .id = 347,
    .name = L"+:006:0:ZIV:DonnéeGraphe",
    .flagWord = 0xE3006499,
    .classWord = kClassWord,
    .kindWord = 2,
    .copy = [](Interface* to, Interface* from) noexcept { Guarded([&] { Of(to).target = Of(from).target; }); },
    .registerType = [](void* handle) noexcept { registeredType = static_cast<ITypeHandle*>(handle); },
    .constructors = &kConstructor,
    .constructorCount = 1,
    .propertyCount = std::size(kProperties),
    .properties = kProperties,
    .query = []() noexcept -> intptr_t { return 0; },
    .reset = [](Interface* object) noexcept { Of(object).target = {}; },
};

CElementRef::CElementRef() : CElementRef(Target()) {}

CElementRef::CElementRef(Target named) : target(std::move(named)) {
    IElementBlock::table = BlockTable();
    IElementValue::table = ValueTable();
    IElementRef::table = HandleTable();
}

// The class is final, so all its blocks have one size and the pool need not be told it.
void* CElementRef::operator new(size_t size) {
    void* block = pool.Take();
    return block ? block : ::operator new(size);
}

// The destructor has already run, so the pool holds raw memory. When ten blocks are kept, the next
// goes back to the heap.
void CElementRef::operator delete(void* block) noexcept {
    if (!pool.Keep(block)) ::operator delete(block);
}

// Uses the global operator, since the class's own would put each block straight back. Blocks
// released after this call are pooled again.
void EmptyElementRefPool() {
    while (void* block = pool.Take()) ::operator delete(block);
}

// Two positive numbers settle the choice, and a category name is then not tried even if the chart
// finds no value. Series 2 and point 3 read by number; point -1 with a name reads by name. The
// answer 0 also covers a missing chart or value.
double CElementRef::GetValue() const {
    CGraph* graph = GraphOf(target);
    if (!graph) return 0;
    if (target.series > 0 && target.point > 0) return graph->bGetPointValue(target.series, target.point).value_or(0);
    if (target.categoryName.empty()) return 0;
    return graph->bGetValueByCategoryName(target.categoryName, target.series).value_or(0);
}

void CElementRef::SetValue(double value) const {
    CGraph* graph = GraphOf(target);
    if (!graph) return;
    if (target.series > 0 && target.point > 0) {
        graph->bSetPointValue(target.series, target.point, value);
    } else if (!target.categoryName.empty()) {
        graph->bSetValueByCategoryName(target.categoryName, target.series, value);
    }
}

// Unlike the value, a colour not found by number is looked up by name as well. The series number
// is not tested here, and a missing chart gives 0, not kColourNotSet.
Colour CElementRef::GetColour() const {
    CGraph* graph = GraphOf(target);
    if (!graph) return 0;
    const Colour byNumber = target.point > 0 ? graph->nGetPointColour(target.series, target.point) : kColourNotSet;
    if (byNumber != kColourNotSet || target.categoryName.empty()) return byNumber;
    return graph->bGetColourByCategoryName(target.categoryName, target.series).value_or(kColourNotSet);
}

// The colour is stored for the category, so the series number plays no part.
void CElementRef::SetColour(Colour colour) const {
    CGraph* graph = GraphOf(target);
    if (!graph) return;
    if (target.point > 0) {
        if (!graph->seriesList.Categories().bSetColour(target.point, colour)) graph->status = Status::NotStored;
    } else if (!target.categoryName.empty()) {
        graph->bSetColourByCategoryName(target.categoryName, colour);
    }
}

}  // namespace qelmar
