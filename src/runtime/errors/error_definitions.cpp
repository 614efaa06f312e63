/*
 * Maps each status to the message id and level with which it is reported, and binds that map to
 * the module's name, version and message lookup in one identity record. CXError takes this record
 * by default through kModuleIdentity, so a status can lead to its definition, from there to a
 * message id, and through bGetMessageText to a text. The record is filled in at compile time
 * except for the entry points, which SetModuleEntryPoints adds while the program runs.
 */
#include "runtime/errors/error_definitions.h"

#include <iterator>

#include "qelmar/status.h"
#include "runtime/errors/message_table.h"

namespace qelmar {
namespace {

using enum Status;
using enum ErrorLevel;

// No row of the message table has id 0, so looking this id up there finds nothing.
constexpr uint32_t kNoMessage = 0;

// The status is stored as its plain number. Rows written as Status{n} stand at index n - 60000, as
// Status{60019} does at index 19, so a row inserted or dropped in front of them breaks that match.
// Statuses may share a message: OutOfRange, ValueNotAllowed and NegativeIndex lead to 1324, so a
// message id alone does not tell the status.
constexpr ErrorDefinition Define(Status status, uint32_t messageId, ErrorLevel level) {
    return {.id = static_cast<uint32_t>(status), .messageId = messageId, .level = level};
}

// The statuses without a name are never raised; their numbers stay taken.
constexpr ErrorDefinition gstErrorDef[] = {
    Define(Ok, 1990, Error),
    Define(NoTarget, 1322, Fatal),
    Define(Status{60002}, 1323, Fatal),
    Define(OutOfRange, 1324, Fatal),
    Define(NotStored, 1325, Fatal),
    Define(Status{60005}, kNoMessage, Fatal),
    Define(UnknownChart, 1327, Fatal),
    Define(UnknownFont, 1328, Fatal),
    Define(Status{60008}, kNoMessage, Fatal),
    Define(Status{60009}, kNoMessage, Error),
    Define(ValueNotAllowed, 1324, Fatal),
    Define(NegativeIndex, 1324, Fatal),
    Define(Status{60012}, 3597, Fatal),
    Define(InvalidViewSetting, 4034, Fatal),
    Define(DrawingFailed, 4136, Error),
    Define(DataUnavailable, 4336, Error),
    Define(UnknownSourceElement, 4337, Fatal),
    Define(UnknownDataFile, 4338, Fatal),
    Define(UnknownDataItem, 4339, Fatal),
    Define(Status{60019}, 4340, Fatal),
    Define(UnknownArrayMember, 4341, Fatal),
    Define(InvalidArrayColumn, 4342, Fatal),
    Define(UnknownArray, 4343, Fatal),
    Define(NoPointValue, 4368, Fatal),
    Define(UnknownProperty, 4393, Fatal),
    Define(WrongChartType, 4609, Fatal),
    Define(NoElementAtPosition, 4691, Error),
    Define(NoPointInfo, 4692, Error),
    Define(HeldByControl, 4695, Fatal),
    Define(NotSupported, 4707, Error),
    Define(UnknownKind, 2693, Fatal),
    Define(NoPaintingService, 6144, Fatal),
    Define(NeedsColourScaleType, 7359, Fatal),
    Define(SeriesNumberNotPositive, 9232, Error),
    Define(FrameOff, 6329, Warning),
    Define(AutomaticCategoryStep, 6330, Warning),
    Define(AutomaticValueStep, 6331, Warning),
    Define(DrawingNotAccepted, 6415, Warning),
    Define(NegativeValue, 8097, Warning),
    Define(AntialiasingOff, 9090, Warning),
    Define(AutomaticOutlineOff, 9091, Warning),
    Define(RankColouringOn, 9092, Warning),
    Define(GradientOn, 9093, Warning),
    Define(LabelHidingOn, 9094, Warning),
    Define(LabelKeepingOn, 9095, Warning),
    Define(ReliefOn, 9096, Warning),
    Define(ChartCreatedByName, 9097, Warning),
    Define(CategoryNotTemporal, 10665, CallWarning),
    Define(NoDirect3D, 11714, Error),
    Define(Direct3DFailed, 11715, Error),
    Define(PercentageTooLarge, 11812, Error),
};

// Not const, since SetModuleEntryPoints writes to it. With constinit the build fails unless the
// initial value is a constant, so static initialisers elsewhere can read it whatever their order.
// The count follows the array, so a new definition needs no second edit here.
constinit CModuleIdentity identity = {
    .definitions = gstErrorDef,
    .definitionCount = std::size(gstErrorDef),
    .moduleTag = kModuleTag,
    .fileName = L"QELMAR64.DLL",
    .version = L"30.0.376.2",
    .lookUpMessage = bGetMessageText,
};

}  // namespace

// A read-only view of the same object, not a copy: entry points that are set later show through
// it.
constinit const CModuleIdentity& kModuleIdentity = identity;

// Replaces the whole set at once, so the caller hands over a complete one; nothing is merged with
// earlier values.
void SetModuleEntryPoints(const ModuleEntryPoints& entryPoints) { identity.entryPoints = entryPoints; }

}  // namespace qelmar
