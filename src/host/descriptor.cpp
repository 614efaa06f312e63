/*
 * Builds the descriptor through which the host learns the module's functions, constants, members
 * and types, and answers questions about it one value at a time. The first call to ReadDescriptor
 * makes a Catalogue, which turns the tables of functions and constants into records and packs
 * their names into one buffer. The descriptor then points into that catalogue and into the
 * constant tables, so all of them live as long as the module. Ids, the order of names and the
 * counts depend on each other and must be changed together.
 */
#include "host/descriptor.h"

#include <algorithm>
#include <array>

#include "host/constants.h"
#include "host/element_ref.h"
#include "host/functions/appearance.h"
#include "host/functions/function_table.h"
#include "host/graph_manager.h"
#include "qelmar/module.h"
#include "qelmar/picture.h"

namespace qelmar {
namespace {

using functions::kFunctionCount;

// The number of constant records is fixed, however many integers there are to fill them. It also
// sets where the member ids begin, so changing it renumbers the members.
constexpr size_t kConstantCount = 204;
// All names must fit in here, each with its terminating zero. AddName does not check this, so the
// size has to grow with the names.
constexpr size_t kNameTableSize = 8704;

// Functions, constants, members and types are numbered in one run.
constexpr uint32_t kFirstConstantId = kFunctionCount + 1;
// If there were 100 functions, the constants would have the ids 101 to 304 and the members would
// start at 305.
constexpr uint32_t kFirstMemberId = kFirstConstantId + kConstantCount;
// This id and the next are absolute, but the range of constants moves with the number of
// functions. Both lie within it only while there are 60 to 190 functions.
constexpr uint32_t kRealConstantId = 191;
constexpr uint32_t kTextConstantId = 264;
// The record of this constant holds its address, not its value, so it needs storage that lasts.
constexpr double kRealConstant = -2'000'000;

// The rank gives the id and the index is passed separately, as the two do not run in step.
constexpr CMemberRecord Member(uint32_t rank, TypeCode type, uint16_t index) {
    return {.id = kFirstMemberId + rank,
            .flagWord = 0x21000010,
            .classWord = 0x80,
            .type = type,
            .index = index,
            .moduleTag = kModuleTag};
}

// Ranks run from 0 to 8 without a gap, but the indexes leave out 6, so the member of rank 6 has
// index 7.
constexpr CMemberRecord kMembers[] = {
    Member(0, type_code::kInteger, 0), Member(1, type_code::kHostString, 1), Member(2, type_code::kDynamic, 2),
    Member(3, type_code::kDynamic, 3), Member(4, type_code::kDynamic, 4),    Member(5, type_code::kDynamic, 5),
    Member(6, type_code::kInteger, 7), Member(7, type_code::kHostString, 8), Member(8, type_code::kBoolean, 9),
};

// The entries form one flat run. With the 3 columns that the descriptor states, these nine make
// three rows.
constexpr CCodeEntry kCodes[] = {{0, 12}, {0, 12}, {0, 12}, {0, 12}, {0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 12}};
// The empty last record is part of the table and is included in the version count of 3.
constexpr CVersionRecord kVersionRecords[] = {{2093, 1}, {2093, 2}, {}};
constexpr const CVersionRecord* kVersions[] = {&kVersionRecords[0], &kVersionRecords[1], &kVersionRecords[2]};
constexpr const wchar_t* kNoNames[CComponentDescriptor::kNamesPerTable] = {L"", L"", L""};
constexpr const wchar_t* kUsedTypes[] = {kImageTypeName};
constexpr const CTypeRecord* kDefinedTypes[] = {&kElementRefType};

// The records that are made from the tables of functions and constants, and the names of both.
class Catalogue {
public:
    // Functions come before constants, which fixes the order of the names in the buffer.
    Catalogue() {
        std::ranges::transform(functions::FunctionTable(), functions.begin(),
                               [&](const auto& row) { return Function(row); });
        // This is a local view of the table. Constant takes it by reference and shortens it, so
        // each call goes on where the last one stopped.
        auto integers = IntegerConstants();
        for (uint32_t i = 0; i < kConstantCount; ++i) constants[i] = Constant(kFirstConstantId + i, integers);
        // The last constant carries a class word of its own, set after the loop has given it the
        // common one.
        constants.back().classWord = 0x48085;
    }

    std::array<CFunctionRecord, kFunctionCount> functions;
    std::array<CConstantRecord, kConstantCount> constants;
    std::array<char, kNameTableSize> names = {};

private:
    // Returns the offset at which the name starts. With an empty buffer "Abc" gets 0 and the next
    // name 4, since the terminator takes a byte too.
    uint32_t AddName(std::string_view name) {
        // The terminator is never written: the buffer starts out all zero, and one byte is skipped
        // after each name.
        std::ranges::copy(name, std::span(names).subspan(used_, name.size() + 1).begin());
        return std::exchange(used_, used_ + name.size() + 1);
    }

    // The name's offset is not put in the record, unlike that of a constant. Ids start at 1 and
    // indexes at 0, so function 1 has index 0. The overloads are pointed to, not copied, so the
    // table of functions must outlive the catalogue.
    CFunctionRecord Function(const functions::FunctionRow& row) {
        AddName(row.name);
        return {.id = row.id,
                .flagWord = row.flagWord,
                .classWord = row.classWord,
                .index = static_cast<uint16_t>(row.id - 1),
                .moduleTag = kModuleTag,
                .overloadCount = static_cast<uint8_t>(row.overloads.size()),
                .overloads = row.overloads.data()};
    }

    // Takes the next of `integers` for an id that has no fixed meaning. When none is left, a record is a nameless 0.
    CConstantRecord Constant(uint32_t id, std::span<const NamedInteger>& integers) {
        // An empty name also takes a byte, so even a nameless record has an offset of its own.
        const auto record = [&](std::string_view name, TypeCode type, CConstantRecord::Value value) {
            return CConstantRecord{.id = id,
                                   .nameOffset = AddName(name),
                                   .flagWord = 0x1000010,
                                   .classWord = 0x81,
                                   .value = value,
                                   .moduleTag = kModuleTag,
                                   .type = static_cast<uint8_t>(type)};
        };
        // The two fixed ids are handled first and use up no integer. If the constants began at
        // 190, the first integer would get 190 and the second 192, as 191 is taken.
        if (id == kRealConstantId) return record("MinusTwoMillion", type_code::kReal, {.real = &kRealConstant});
        if (id == kTextConstantId) return record("EmptyCells", type_code::kText, {.text = functions::kEmptyCellsKey});
        if (integers.empty()) return record("", type_code::kInteger, {});
        // exchange returns the old view while `integers` moves on by one. The reference stays good
        // because it leads to the table, not to that temporary view.
        const NamedInteger& next = std::exchange(integers, integers.subspan(1)).front();
        return record(next.name, type_code::kInteger, {.integer = next.value});
    }

    uint32_t used_ = 0;
};

// Both statics are made on the first call, which the language guards against threads that arrive
// together. The catalogue must come first and never move, as the descriptor keeps pointers into
// its arrays.
const CComponentDescriptor& TheDescriptor() {
    static const Catalogue catalogue;
    static const CComponentDescriptor descriptor = {
        .firstNames = kNoNames,
        .secondNames = kNoNames,
        .functions = catalogue.functions.data(),
        .constants = catalogue.constants.data(),
        .members = kMembers,
        .codes = kCodes,
        .versions = kVersions,
        .usedTypes = kUsedTypes,
        .definedTypes = kDefinedTypes,
        .nameTable = catalogue.names.data(),
        .createInstance = CGraphManager::Create,
        .moduleTag = kModuleTag,
        .interfaceVersion = 2,
        .build = 297,
        .revision = 1,
        .functionCount = kFunctionCount,
        .constantCount = kConstantCount,
        .memberCount = std::size(kMembers),
        .codeColumns = 3,
        .versionCount = std::size(kVersions),
        .usedTypeCount = std::size(kUsedTypes),
        .definedTypeCount = std::size(kDefinedTypes),
        .nameTableSize = kNameTableSize,
        .format = 18,
        .moduleName = kModuleName,
    };
    return descriptor;
}

// Pointers and plain numbers share one 64-bit result, so the caller must know from the selector
// which of them it gets.
int64_t Address(const void* record) { return reinterpret_cast<intptr_t>(record); }

int64_t NameAt(const wchar_t* const* names, int32_t index) {
    // An index outside the table gives 0 instead of reading past its end.
    return index >= 0 && index < CComponentDescriptor::kNamesPerTable ? Address(names[index]) : 0;
}

}  // namespace

// The index matters only for the two name selectors, and the others ignore it.
int64_t ReadDescriptor(Selector selector, int32_t index) {
    const CComponentDescriptor& descriptor = TheDescriptor();
    switch (selector) {
        case Selector::Format: return descriptor.format;
        case Selector::ModuleTag: return descriptor.moduleTag;
        case Selector::Build: return descriptor.build;
        case Selector::Revision: return descriptor.revision;
        case Selector::SecondName: return NameAt(descriptor.secondNames, index);
        case Selector::Codes: return Address(descriptor.codes);
        case Selector::CodeColumns: return descriptor.codeColumns;
        case Selector::Constants: return Address(descriptor.constants);
        case Selector::ConstantCount: return descriptor.constantCount;
        case Selector::Variables: return Address(descriptor.variables);
        case Selector::VariableCount: return descriptor.variableCount;
        case Selector::DefinedTypes: return Address(descriptor.definedTypes);
        case Selector::DefinedTypeCount: return descriptor.definedTypeCount;
        case Selector::UsedTypes: return Address(descriptor.usedTypes);
        case Selector::UsedTypeCount: return descriptor.usedTypeCount;
        case Selector::Functions: return Address(descriptor.functions);
        case Selector::FunctionCount: return descriptor.functionCount;
        case Selector::Members: return Address(descriptor.members);
        case Selector::MemberCount: return descriptor.memberCount;
        case Selector::Versions: return Address(descriptor.versions);
        case Selector::VersionCount: return descriptor.versionCount;
        case Selector::FirstName: return NameAt(descriptor.firstNames, index);
        case Selector::NameTable: return Address(descriptor.nameTable);
        case Selector::NameTableSize: return descriptor.nameTableSize;
        case Selector::InterfaceVersion: return descriptor.interfaceVersion;
        case Selector::Descriptor: return Address(&descriptor);
        // An unknown selector gives 0, which looks the same as an empty count or a null table.
        default: return 0;
    }
}

}  // namespace qelmar
