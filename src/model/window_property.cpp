/*
 * Stores a graph's address in the memory behind a window's property, and holds a reference to two
 * global atoms for its own lifetime.
 */
#include "model/window_property.h"

#include <windows.h>

#include <cstring>

namespace qelmar {
namespace {

constexpr wchar_t kGraphProperty[] = L"TRKKVGraph";
constexpr wchar_t kProcedureProperty[] = L"TRKKVProc";

}  // namespace

WindowProperty::WindowProperty()
    : graphAtom_(GlobalAddAtomW(kGraphProperty)), procedureAtom_(GlobalAddAtomW(kProcedureProperty)) {}

WindowProperty::~WindowProperty() {
    GlobalDeleteAtom(graphAtom_);
    GlobalDeleteAtom(procedureAtom_);
}

void WindowProperty::PointAt(HWND window, CGraph* graph) const {
    const HGLOBAL memory = window ? GetPropW(window, kGraphProperty) : nullptr;
    // A block too small for a pointer is left alone; in a larger one only the first bytes change.
    void* contents = memory && GlobalSize(memory) >= sizeof(graph) ? GlobalLock(memory) : nullptr;
    if (!contents) return;
    std::memcpy(contents, &graph, sizeof(graph));
    GlobalUnlock(memory);
}

}  // namespace qelmar
