// Where the values of a series, or the labels of the categories, come from.
#pragma once

#include <cstddef>

#include "qelmar/interface.h"

namespace qelmar {

class CGraph;  // opaque to the host
struct IItemProvider;

enum class SourceKind : uint32_t {
    ValueList,     // text 1: values separated by ";"
    NamedValue,    // text 1: an element of the program, called with the series and the point number
    DataFile,      // texts: the file, its item, and optionally the key to browse it by
    HostArray,     // text 1: an array of the program; text 2: its member, or its column counted from 1
    Control,       // text 1: a control with items
    PageControl,   // the same; of a name with a "." in it, the part before the "." is tried first
    ItemProvider,  // the three texts go to the item provider
    Computed,      // a formula
};

enum class Formula : int32_t {
    Constant = -100,  // the value is the constant; for the others it is the number of the series to follow
    Mean = -101,
    Line = -102,  // least squares
    Parabola = -103,
};

constexpr bool IsKnownFormula(Formula code) { return Formula::Parabola <= code && code <= Formula::Constant; }

struct CDataSourceDesc {
    SourceKind kind = SourceKind::ValueList;
    CGraph* chart = nullptr;       // null for an object that is in no chart
    const wchar_t* texts[3] = {};  // each may be null
    Bool designTime = 0;           // the texts are only stored, not checked with the host
    IItemProvider* itemProvider = nullptr;
    Formula code = Formula::Constant;
    double value = 0;
};
static_assert(sizeof(CDataSourceDesc) == 72 && offsetof(CDataSourceDesc, texts) == 16);
static_assert(offsetof(CDataSourceDesc, designTime) == 40 && offsetof(CDataSourceDesc, code) == 56);

}  // namespace qelmar
