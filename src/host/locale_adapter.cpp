#include "host/locale_adapter.h"

#include <array>
#include <utility>

namespace qelmar {
namespace {

using namespace locale_services;

constexpr int32_t kCurrentVersion = 5;
constexpr int32_t kAdapterVersion = 4;
constexpr uint32_t kOldLanguageVariant = 2;

struct CLocaleServicesAdapter : ILocaleServices {
    ILocaleServices* old = nullptr;
};

ILocaleServices* OldOf(ILocaleServices* adapter) { return static_cast<CLocaleServicesAdapter*>(adapter)->old; }

// The engine calls few of the operations, and none with a real or with more than six arguments. Each argument has a
// register or a stack word of its own, so one signature passes them all on.
using Word = intptr_t;

template <size_t OldNumber>
Word Forward(ILocaleServices* self, Word a, Word b, Word c, Word d, Word e, Word f) {
    return Op<OldNumber, Word(Word, Word, Word, Word, Word, Word)>()(OldOf(self), a, b, c, d, e, f);
}

int32_t Version(ILocaleServices*) { return kAdapterVersion; }

ILocaleServices* Comparer(ILocaleServices* self, const wchar_t*, uint32_t, const wchar_t*) { return self; }

CLanguagePair* LanguagePair(ILocaleServices* self, CLanguagePair* out) {
    *out = {nGetMessageLanguage(OldOf(self)), kOldLanguageVariant};
    return out;
}

class AdapterTable {
public:
    AdapterTable() {
        ForwardEach(std::make_index_sequence<kOperationCount>());
        // Version 5 added a second form of operation 4.
        slots_[15] = slots_[4];
        Replace(nGetVersion, Version);
        Replace(pGetComparer, Comparer);
        Replace(pGetMessageLanguagePair, LanguagePair);
    }

    const Slot* Slots() const { return slots_.data(); }

private:
    template <size_t... Numbers>
    void ForwardEach(std::index_sequence<Numbers...>) {
        slots_ = {reinterpret_cast<Slot>(&Forward<Numbers>)...};
    }

    template <size_t Number, class Signature>
    void Replace(Op<Number, Signature>, typename Op<Number, Signature>::Function body) {
        slots_[Number] = reinterpret_cast<Slot>(body);
    }

    std::array<Slot, kOperationCount> slots_;
};

}  // namespace

ILocaleServices* pAdaptLocaleServices(ILocaleServices* services) {
    if (!services || nGetVersion(services) >= kCurrentVersion) return services;
    static const AdapterTable table;
    static CLocaleServicesAdapter adapter;
    adapter.table = table.Slots();
    adapter.old = services;
    return &adapter;
}

}  // namespace qelmar
