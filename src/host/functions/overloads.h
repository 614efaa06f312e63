// Makes, at compile time, the overload list of a function from its forms: entries, signatures and wrappers.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "host/functions/form.h"
#include "host/functions/invocation.h"

namespace qelmar {
namespace overloads_detail {

// Tells the arguments that the call supplies by itself from those that use up a parameter. A
// CGraph counts whether it is const or not.
template <class Argument>
inline constexpr bool kIsContext = std::is_same_v<Argument, Call&> || std::is_same_v<std::decay_t<Argument>, CGraph>;

template <class Result, class... Args>
constexpr bool BodyFits(Result (*)(Args...), const FormRules& rules) {
    // The position moves only for arguments that are not context, because || stops early for the
    // others. A body (Call&, CGraph&, int32_t, double) is held against parameters 0 and 1, and the
    // rules must then count exactly 2.
    size_t position = 0;
    return ((kIsContext<Args> || Takes<Args>(rules.parameters[position++].code)) && ...) &&
           position == rules.parameterCount;
}

template <class Result, class... Args>
constexpr TypeCode ResultCodeOf(Result (*)(Args...)) {
    return ResultCode<Result>();
}

// Room for the result, the chart, the parameters and the final 0, in whole 8-byte words.
using Signature = std::array<TypeCode, (kMaxParameters + 4) / 2 * 2>;

// One instantiation per form and overload, so each has its own wrapper address and signature, and
// the wrapper needs no lookup at run time.
template <auto kForm, Overload kOverload>
struct Generated {
    static_assert(BodyFits(kForm.body, kForm.rules), "the body's parameters do not match the type codes");

    // Being noexcept, it ends the process if an exception escapes from Run.
    static int32_t Wrapper(CCallRecord* record, IComponent* instance, void* const* arguments) noexcept {
        Invocation(kForm.rules, kOverload, *record, *instance, arguments).Run(kForm.body);
        return 0;
    }

    alignas(8) static constexpr Signature kSignature = [] {
        // Places that are not filled stay 0, which gives the final 0. A call by name with two
        // parameters has the result, the name code and both parameter codes, then 0.
        Signature codes = {ResultCodeOf(kForm.body)};
        size_t next = 1;
        if (kOverload.locator == Locator::Name) codes[next++] = kForm.rules.nameCode;
        if (kOverload.locator == Locator::Handle) codes[next++] = type_code::kChartHandle;
        for (size_t i = 0; i < kOverload.given; ++i) codes[next++] = kForm.rules.parameters[i].code;
        return codes;
    }();

    // The chart counts as a parameter here: two given parameters and a handle make 3. The flag for
    // further arguments is joined to that count by OR.
    static constexpr COverloadEntry kEntry = {
        .wrapper = Wrapper,
        .signature = kSignature.data(),
        .parameterWord = (kOverload.given + (kOverload.locator != Locator::None)) |
                         (kForm.rules.takesMore ? COverloadEntry::kTakesMore : 0),
    };
};

// Every overload that a form could have, in the host's order: by name first, each kind by rising parameter count.
inline constexpr size_t kCountsPerLocator = kMaxParameters + 1;
inline constexpr size_t kCandidateCount = 3 * kCountsPerLocator;

// Splits a rank into locator and parameter count. If there were 8 counts per locator, rank 10
// would be locator 1 with 2 parameters. The order of Locator's values thus decides the order of
// the list.
constexpr Overload Candidate(size_t rank) {
    return {static_cast<Locator>(rank / kCountsPerLocator), rank % kCountsPerLocator};
}

constexpr bool Has(const FormRules& rules, Overload overload) {
    return rules.Offers(overload.locator) && rules.MayEndAfter(overload.given);
}

// Uses the same test as AppendIfOffered. The two must agree, or the array would be too short or
// end in blank entries.
constexpr size_t CountOverloads(const FormRules& rules) {
    size_t count = 0;
    for (size_t rank = 0; rank < kCandidateCount; ++rank) count += Has(rules, Candidate(rank));
    return count;
}

template <size_t kRank, auto kForm>
constexpr void AppendIfOffered(COverloadEntry*& next) {
    // With if constexpr, nothing is generated for an overload that the form does not offer.
    if constexpr (Has(kForm.rules, Candidate(kRank))) *next++ = Generated<kForm, Candidate(kRank)>::kEntry;
}

template <size_t kRank, auto... kForms>
constexpr void AppendRank(COverloadEntry*& next) {
    (AppendIfOffered<kRank, kForms>(next), ...);
}

// Rank is the outer loop and form the inner one, so forms that share a function are interleaved by
// rank. At least one form is needed, as a fold over + has no value for an empty pack.
template <auto... kForms, size_t... kRanks>
constexpr auto ListOverloads(std::index_sequence<kRanks...>) {
    std::array<COverloadEntry, (CountOverloads(kForms.rules) + ...)> entries = {};
    COverloadEntry* next = entries.data();
    (AppendRank<kRanks, kForms...>(next), ...);
    return entries;
}

}  // namespace overloads_detail

template <auto... kForms>
inline constexpr auto Overloads =
    overloads_detail::ListOverloads<kForms...>(std::make_index_sequence<overloads_detail::kCandidateCount>());

}  // namespace qelmar
