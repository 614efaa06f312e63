// What a program has named for the data sources to read: procedures, arrays, controls with items, and data files.
//
//     program.callInterface->data.arrays[L"Sales"] = {.rows = {{12.0}, {17.5}}};
//     program.Call("SeriesSource", "chart", 1, SourceKind::HostArray, "Sales");
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devhost/data_engine.h"
#include "devhost/value.h"
#include "qelmar/data_sources.h"

namespace qelmar::devhost {

// Answering nothing makes the call fail.
using Procedure = std::function<std::optional<Value>(int32_t series, int32_t point)>;

// A row has one value, one for each member, or one for each column. The first row tells the types.
struct ArrayData {
    ArrayKind kind = ArrayKind::Plain;
    std::vector<std::wstring> members;
    std::vector<std::vector<Value>> rows;
};

struct ControlItem {
    Value value;
    DisplayType displayType = {};
    std::wstring text;
};

struct ControlData {
    ControlNature nature = ControlNature::Window;
    std::vector<ControlItem> items;
};

// The objects that the finders answer are copies, with one reference for the engine.
struct ProgramData {
    INamedElement* pFindNamedElement(const wchar_t* name) const;
    IHostArray* pFindArray(const wchar_t* name) const;
    IItemControl* pFindControl(const wchar_t* name) const;
    IDataEngine* pShareEngine() const;

    bool acceptsSources = true;
    std::map<std::wstring, Procedure> procedures;
    std::map<std::wstring, ArrayData> arrays;
    std::map<std::wstring, ControlData> controls;
    HostRef<DataEngine> engine;  // null: the program has no data files
};

// The service that reads the controls of one nature, with one reference.
IGate* pNewGate(ControlNature nature);

}  // namespace qelmar::devhost
