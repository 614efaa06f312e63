// docs/functions.md must tell the truth about the module.

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "devhost/files.h"
#include "runtime/errors/error_definitions.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using Texts = std::vector<std::string>;
using Signatures = std::multiset<std::string>;  // each like "text int real -> bool"

Texts Split(std::string_view text, std::string_view separator) {
    Texts parts;
    // Whatever follows the last separator is a part too, so the result is never empty: a text
    // without a separator comes back whole, and one that ends in a separator yields an empty last
    // part.
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        parts.emplace_back(text.substr(0, end));
    }
    parts.emplace_back(text);
    return parts;
}

std::string FirstWord(const std::string& text) {
    std::string word;
    std::istringstream(text) >> word;
    return word;
}

std::string WordFor(TypeCode code) {
    using namespace type_code;
    // These two are compared as whole codes, before Base reduces the code for the lookup. A base
    // code missing from the map makes at() throw, so a new type needs a word here.
    if (code == kChartHandle) return "handle";
    if (code == kDrawingObject) return "drawing";
    static const std::map<TypeCode, std::string> kWords = {
        {kBoolean, "bool"},    {kInteger, "int"},        {kReal, "real"},         {kText, "text"},
        {kHostString, "text"}, {kFileName, "text"},      {kName, "text"},         {kText8, "text8"},
        {kDynamic, "value"},   {kHostString8, "text8"},  {kDuration, "duration"}, {kWindow, "window"},
        {kPicture, "picture"}, {kImageControl, "image"}, {kFont, "font"},         {kObject, "object"}};
    return kWords.at(Base(code));
}

Signatures SignaturesOf(const CFunctionRecord& function) {
    Signatures signatures;
    // Entry 0 of a signature is the result, with zero for none. Several codes share the word
    // "text", so different overloads can read alike; the multiset keeps count of them.
    for (const COverloadEntry& overload : std::span(function.overloads, function.overloadCount)) {
        std::string words;
        for (const TypeCode code : devhost::ParametersOf(overload)) words += WordFor(code) + ' ';
        signatures.insert(overload.signature[0] ? words + "-> " + WordFor(overload.signature[0]) : words);
    }
    return signatures;
}

// The overloads that a form such as "Name(chart, [int series], bool on) -> int" stands for.
void Expand(const std::string& form, Signatures& signatures) {
    // For the form above, the part before the bracket closes gives three parameters, and the rest,
    // " -> int", loses its leading blank.
    const Texts parts = Split(form.substr(form.find('(') + 1), ")");
    const Texts parameters = Split(parts[0], ", ");
    const std::string result = parts[1].empty() ? "" : parts[1].substr(1);
    const auto isOptional = [](const std::string& parameter) { return parameter.starts_with('['); };

    const std::string first = FirstWord(parameters[0]);
    // A chart can be given by name or by handle, which doubles the overloads.
    const Texts starts = first == "chart" ? Texts{"text", "handle"} : Texts{first == "name" ? "text" : first};
    for (const std::string& start : starts) {
        // Optional parameters are filled from the left. One optional parameter and two starts give
        // four signatures: "text int bool -> int", "text bool -> int" and the same two with
        // "handle".
        for (auto given = std::ranges::count_if(parameters, isOptional); given >= 0; --given) {
            std::string words = start + ' ';
            for (auto left = given; const std::string& parameter : std::span(parameters).subspan(1)) {
                // The count goes down for optional parameters alone, as required ones end the
                // condition early. The bool given to substr is 1 for an optional parameter and
                // cuts off its bracket. The blank after each word matches what SignaturesOf
                // writes.
                if (!isOptional(parameter) || left-- > 0)
                    words += FirstWord(parameter.substr(isOptional(parameter))) + ' ';
            }
            signatures.insert(words + result);
        }
    }
}

class Reference : public HostTest {
protected:
    // The cells of the table rows from one heading to another, or to the end.
    std::vector<Texts> Rows(std::string_view from, std::string_view to = "\n# ") const {
        const size_t start = page_.find(from);
        std::vector<Texts> rows;
        for (const std::string& line : Split(page_.substr(start, page_.find(to, start) - start), "\n")) {
            // Separator lines such as "|---|" do not start with a bar and a blank and drop out
            // here. Cells after the first keep their leading blank, which the callers skip.
            if (line.starts_with("| ")) rows.push_back(Split(line.substr(2), " |"));
        }
        return rows;
    }

    static bool IsNumbered(const Texts& cells) { return cells[0].find_first_not_of("0123456789") == std::string::npos; }

private:
    // The path is relative, so the tests must run from the directory that holds docs; value()
    // throws if the page cannot be read.
    const std::string page_ = devhost::ReadWholeFile(L"docs/functions.md").value();
};

TEST_F(Reference, GivesEveryFunctionItsNumberAndItsOverloads) {
    std::map<std::string, std::pair<uint32_t, Signatures>> documented;
    for (const Texts& cells : Rows("## Charts", "## Status codes")) {
        if (!IsNumbered(cells)) continue;
        // One row can list several forms, which then share its number.
        for (const std::string& quoted : Split(cells[1], "<br>")) {
            const std::string form = Split(quoted, "`").at(1);
            // The name ends at a bracket or a blank, which covers both "Name(chart)" and "Other =
            // Name".
            auto& [id, signatures] = documented[form.substr(0, form.find_first_of("( "))];
            id = std::stoi(cells[0]);
            if (form.find('(') == form.npos) {
                // An alias takes over the signatures of the function it names. That function must
                // stand earlier on the page, or at() throws.
                signatures = documented.at(Split(form, " = ").at(1)).second;
            } else {
                Expand(form, signatures);
            }
        }
    }

    // Compared before the loop, because looking up a missing name with [] would add it to the map
    // and change the size.
    EXPECT_EQ(documented.size(), Program().language.Functions().size());
    for (const auto& [name, function] : Program().language.Functions()) {
        EXPECT_EQ(documented[std::string(name)], std::pair(function->id, SignaturesOf(*function))) << name;
    }
}

TEST_F(Reference, GivesEveryStatusItsLevel) {
    std::map<uint32_t, std::string> documented;
    for (const Texts& cells : Rows("## Status codes", "## Constants")) {
        if (IsNumbered(cells)) documented[std::stoi(cells[0])] = FirstWord(cells[1]);
    }

    std::map<uint32_t, std::string> defined;
    for (const ErrorDefinition& status : std::span(kModuleIdentity.definitions, kModuleIdentity.definitionCount)) {
        const bool isError = status.level == ErrorLevel::Error;
        defined[status.id] = status.level == ErrorLevel::Fatal ? "fatal" : isError ? "error" : "warning";
    }
    // These ids are defined but must not appear on the page; one that is listed there makes the
    // maps differ.
    for (const uint32_t neverRaised : {60000, 60002, 60005, 60008, 60009, 60012, 60019, 60023})
        defined.erase(neverRaised);
    EXPECT_EQ(documented, defined);
}

TEST_F(Reference, GivesEveryIntegerConstantItsValue) {
    std::map<std::string, int64_t> documented;
    for (const Texts& cells : Rows("## Constants")) {
        for (const std::string& cell : {cells[0], cells[1]}) {
            const Texts parts = Split(cell, "`");
            // Splitting at backticks puts the names at odd positions, each followed by its value:
            // "`A` 1, `B` 2" gives A at 1 and B at 3. A name that is not followed by a number is
            // left out.
            for (size_t name = 1; name + 1 < parts.size(); name += 2) {
                if (int64_t value = 0; std::istringstream(parts[name + 1]) >> value) documented[parts[name]] = value;
            }
        }
    }

    const auto& descriptor =
        *reinterpret_cast<const CComponentDescriptor*>(host->library[exports::InfoComposante](Selector::Descriptor, 0));
    std::map<std::string, int64_t> defined;
    for (const CConstantRecord& constant : std::span(descriptor.constants, descriptor.constantCount)) {
        const std::string name = descriptor.nameTable + constant.nameOffset;
        // Nameless constants and those of other types are skipped, as the page is checked for
        // integers alone.
        if (!name.empty() && constant.type == type_code::kInteger) defined[name] = constant.value.integer;
    }
    for (const auto& [name, value] : defined) {
        // Testing contains first keeps [] from adding missing names, which would spoil the size
        // comparison below. That comparison finds names the page has but the module lacks.
        EXPECT_TRUE(documented.contains(name) && documented[name] == value) << name << ' ' << value;
    }
    EXPECT_EQ(documented.size(), defined.size());
}

}  // namespace
}  // namespace qelmar
