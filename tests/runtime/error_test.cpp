/*
 * Checks the error record: how a status fills in its id, level and message, and how texts,
 * parameters and nested errors follow when records are copied, moved or cleared. Errors are built
 * from a status, sometimes with a chart name for the message, and then changed by further calls.
 * Ownership is seen from outside through objects that count their holders. Several tests clear or
 * move the source before they look at the target, so a target that still depended on the source
 * would fail.
 */
#include "runtime/errors/error.h"

#include "qelmar/table.h"
#include "runtime/containers/xarray.h"
#include "tests/support/engine_test.h"

namespace qelmar {
namespace {

using ErrorTest = EngineTest;
using Text = std::wstring_view;

// The id decides how the pointer given to vAddParam is read: a text is kept as characters, a
// number by its value, an object with a hold on it, and the ignored id adds nothing.
constexpr uint32_t kTextParameter = 1;
constexpr uint32_t kNumberParameter = 15;
constexpr uint32_t kModuleObjectParameter = 21;
constexpr uint32_t kIgnoredParameter = 34;
constexpr uint32_t kHostObjectParameter = 38;

constexpr Text kUnknownSales = L"No chart is named \"Sales\". Check the name, or call CreateChart first.";

// Counts holds through operations 1 and 2. The table is static and shared by all instances, while
// the count starts at 0 and belongs to each object.
struct CountingObject : Interface {
    CountingObject() {
        static const auto kTable =
            Table<CountingObject, 3>()
                .Add(Operation<Interface, 1, void()>(), [](CountingObject& self) { ++self.held; })
                .Add(Operation<Interface, 2, void()>(), [](CountingObject& self) { --self.held; });
        table = kTable.Slots();
    }
    int32_t held = 0;
};

TEST_F(ErrorTest, IsSetFromItsDefinition) {
    CXError error(Status::NoDirect3D);
    EXPECT_EQ(error.level, ErrorLevel::Error);
    error.vSetError(Status::UnknownChart, {L"Sales"});
    EXPECT_EQ(error.id, 60006u);
    EXPECT_EQ(error.level, ErrorLevel::Fatal);
    EXPECT_EQ(error.pszGetMessage(), kUnknownSales);
    EXPECT_EQ(Text(error.moduleName), L"QELMAR64.DLL");
    EXPECT_EQ(Text(error.moduleVersion), L"30.0.376.2");

    // Adds its message on a new line and its id to the list; the status set before keeps its place
    // at the front.
    error.vSetFromResource(1990);
    EXPECT_EQ(error.pszGetMessage(), std::wstring(kUnknownSales) + L"\r\nNo error.");
    EXPECT_TRUE(std::ranges::equal(ElementsOf<uint32_t>(error.messageIds), std::array{1327u, 1990u}));

    // Texts are put in front, so the one added last is read first.
    error.vPrependText(&ErrorRecord::technicalText, L"second");
    error.vPrependText(&ErrorRecord::technicalText, L"first");
    EXPECT_EQ(Text(error.technicalText), L"first\r\nsecond");

    // Setting the level to None empties the record, including its id and messages.
    error.vSetLevel(ErrorLevel::None);
    EXPECT_EQ(error.id, 0u);
    EXPECT_EQ(error.message, nullptr);
    EXPECT_EQ(error.messageIds.count, 0);
}

TEST_F(ErrorTest, ExplainsWhyItHasNoMessage) {
    const CXError undefined(Status{99});
    // An unknown status leaves the id at 0 but the level at Fatal, so the error is still noticed;
    // the technical text names the status.
    EXPECT_EQ(undefined.id, 0u);
    EXPECT_EQ(undefined.level, ErrorLevel::Fatal);
    EXPECT_EQ(Text(undefined.technicalText),
              L"##(CXError)-Pas de definition d'erreur dans gstErrorDef pour l'identifiant <99>##");

    // This status is defined but has no message, which is reported as resource 0.
    const CXError wordless(Status{60005});
    EXPECT_EQ(wordless.message, nullptr);
    EXPECT_EQ(Text(wordless.technicalText), L"##(CXError)-Ressource <0> non chargée##");
}

TEST_F(ErrorTest, EveryStatusInUseHasAMessageAndEveryWarningNamesItsChart) {
    // The statuses in use are 60000 to 60036 and 60100 to 60113, so the step after 60036 jumps
    // over the gap.
    for (uint32_t code = 60000; code <= 60113; code = code == 60036 ? 60100 : code + 1) {
        const CXError error(Status{code}, {L"Sales"});
        EXPECT_EQ(error.id, code);
        EXPECT_EQ(error.message == nullptr, code == 60005 || code == 60008 || code == 60009) << code;
        // Warnings end at 60112; 60113 shares their range of numbers but not their level.
        EXPECT_EQ(error.level == ErrorLevel::Warning, code >= 60100 && code < 60113) << code;
        EXPECT_EQ(Text(error.pszGetMessage()).starts_with(L"Chart \"Sales\""), error.level == ErrorLevel::Warning)
            << code;
    }
}

TEST_F(ErrorTest, KeepsOneParameterOfAnIdAndLetsGoOfWhatItHolds) {
    // Declared outside the block so that it outlives both errors, which call it when they let go.
    CountingObject object;
    const uint32_t number = 42;
    {
        CXError error;
        error.vAddParam(kTextParameter, L"first");
        error.vAddParam(kTextParameter, L"second");
        error.vAddParam(kNumberParameter, &number);
        error.vAddParam(kIgnoredParameter, &number);
        error.vAddParam(kHostObjectParameter, &object);
        // Adding the same object again replaces the parameter, so the error still holds it once;
        // the copy below brings the count to 2.
        error.vAddParam(kHostObjectParameter, &object);

        CXError copy;
        copy.vCopyFrom(error);
        EXPECT_EQ(object.held, 2);
        error.vClear();
        // Three remain of six additions: one text, one number and one object. The original is
        // already cleared, so the copy must own them.
        EXPECT_EQ(copy.parameters.count, 3);
        EXPECT_EQ(Text(reinterpret_cast<const wchar_t*>(copy.pFindParam(kTextParameter)->payload)), L"second");
        EXPECT_EQ(copy.pFindParam(kNumberParameter)->payload, 42u);
    }
    EXPECT_EQ(object.held, 0);
}

TEST_F(ErrorTest, AModulesObjectIsReleasedWhenItsErrorMovesToAnotherModule) {
    const HostRef<CXError> object = CXError::Make();
    CXError source(Status::NoTarget);
    source.vAddParam(kModuleObjectParameter, object.Get());
    CXError sameModule;
    sameModule.vMoveFrom(source);
    // One reference for the test and one for the parameter, which moved along without being
    // counted again.
    EXPECT_EQ(object->references, 2u);

    CXError otherModule;
    // A different tag makes the record belong to another module, so the move drops the object's
    // parameter and its reference.
    otherModule.moduleTag = 7;
    otherModule.vMoveFrom(sameModule);
    EXPECT_EQ(otherModule.id, 60001u);
    EXPECT_EQ(otherModule.pFindParam(kModuleObjectParameter), nullptr);
    EXPECT_FALSE(sameModule.bIsSet());
    EXPECT_EQ(object->references, 1u);
}

TEST_F(ErrorTest, CopyAndMoveCarryEverythingAndSurviveAliases) {
    CXError parent(Status::Ok);
    parent.carriedWord2 = 5;
    error_record::pszAssignText(&parent, &parent.carriedText4, L"ab");
    // The text is appended to itself, so it must be read before its storage is replaced: "ab"
    // becomes "abab".
    error_record::pszAppendText(&parent, &parent.carriedText4, parent.carriedText4);
    CXError first(Status::UnknownChart, {L"Sales"});
    CXError second(Status::NoTarget);
    // With true the nested error is emptied and its message joins the parent's. With false it
    // stays set and its message does not appear there.
    error_record::pclAddNested(&parent, &first, true, false);
    error_record::pclAddNested(&parent, &second, false, false);
    EXPECT_FALSE(first.bIsSet());
    EXPECT_TRUE(second.bIsSet());

    CXError copy;
    error_record::vCopyFrom(&copy, &parent);
    parent.vClear();
    // Moving a record onto itself must not clear it before reading.
    copy.vMoveFrom(copy);
    EXPECT_EQ(copy.pszGetMessage(), L"No error.\r\n" + std::wstring(kUnknownSales));
    EXPECT_EQ(copy.carriedWord2, 5);
    EXPECT_EQ(Text(copy.carriedText4), L"abab");
    EXPECT_EQ(copy.pclGetNested(2), nullptr);
    ASSERT_EQ(copy.nGetNestedCount(), 2u);

    // The source is owned by the target, so it has to be taken out before the target drops its
    // nested errors.
    copy.vMoveFrom(*copy.pclGetNested(0));
    EXPECT_EQ(copy.pszGetMessage(), kUnknownSales);
    EXPECT_EQ(copy.nGetNestedCount(), 0u);
}

}  // namespace
}  // namespace qelmar
