// The two windows that the module shows by itself: a chart's automatic window, and its parameter window.
//
// They are written in the host's language and lie in a library among the module's resources. The module opens that
// library in a session of its own of the host's engine, and has the running program open the windows by statements.
#pragma once

#include "qelmar/geometry.h"
#include "qelmar/host_objects.h"
#include "qelmar/module.h"

struct HWND__;

namespace qelmar {

struct DynamicValueRecord;
struct IHostControl;

// The windows as the library has them. One that is open has this name followed by its chart's.
inline constexpr wchar_t kAutoWindow[] = L"FEN_GrapheAutoZPA";
inline constexpr wchar_t kParameterWindow[] = L"__FEN_ParametreGrapheZPA__";
// Follows the name of an automatic window, to name the image in it.
inline constexpr wchar_t kChartImageSuffix[] = L".IMG_Graphe";

// ---- The session

inline constexpr wchar_t kLibraryResourceType[] = L"KVL";
inline constexpr uint32_t kLibraryResource = 8022;

#pragma pack(push, 2)

// Stands for a session. The module allocates it, with two buffers that are the engine's to use.
struct CModuleRecord {
    static constexpr size_t kFirstBufferSize = 1800;
    static constexpr size_t kSecondBufferSize = 44;

    uint16_t version = 16;
    uint8_t reserved1[8] = {};
    void* firstBuffer = nullptr;
    void* secondBuffer = nullptr;
    const wchar_t* moduleName = kModuleName;
    uint8_t reserved2[12] = {};
    uint32_t level = 20;
    uint8_t reserved3[20] = {};
};
static_assert(sizeof(CModuleRecord) == 70 && offsetof(CModuleRecord, firstBuffer) == 10 &&
              offsetof(CModuleRecord, moduleName) == 26 && offsetof(CModuleRecord, level) == 46);

struct CEngineStartBlock {
    uint32_t version = 16;
    uint32_t size = sizeof(CEngineStartBlock);
    uint32_t options[17] = {0, 0, 1};
};
static_assert(sizeof(CEngineStartBlock) == 76);

struct CLibraryOpenBlock {
    uint32_t size = sizeof(CLibraryOpenBlock);
    uint8_t reserved1[20] = {};
    void* module = nullptr;  // an HMODULE
    uint32_t resource = kLibraryResource;
    uint32_t reserved2 = 0;
    int32_t language = -1;
};
static_assert(sizeof(CLibraryOpenBlock) == 44 && offsetof(CLibraryOpenBlock, module) == 24);

#pragma pack(pop)

// The title is the address of a text; the others are 16-bit integers.
enum class WindowPropertyId : int32_t { Left = 8, Top = 9, Height = 10, Width = 11, Title = 35 };

// Exports of the host module. Each answers 0 for success. Without the first two there is no session.
namespace engine_exports {
inline constexpr Export<int32_t(CModuleRecord*, const CEngineStartBlock*, CModuleRecord*)> Start{"nZLEInitEx"};
inline constexpr Export<void(CModuleRecord*)> End{"ZLETerm"};
inline constexpr Export<int32_t(CModuleRecord*, const CLibraryOpenBlock*)> OpenLibrary{"nZLEOuvreKVLEx"};
inline constexpr Export<int32_t(CModuleRecord*, HWND__*)> SetParent{"nZLESetParent"};
inline constexpr Export<int32_t(CModuleRecord*, const void* value, uint32_t bytes)> Push{"nZLEEmpile"};
// Called with (1, 2, 1, 1), it closes the window whose name was pushed last.
inline constexpr Export<int32_t(CModuleRecord*, int32_t, int32_t, int32_t, int32_t)> Call{"nZLEAppelle"};
// Takes the value that was pushed last.
inline constexpr Export<int32_t(CModuleRecord*, const wchar_t* element, WindowPropertyId)> WriteProperty{
    "nZLEEcritPropElem"};
// Called with kForgetRecord before a record is freed.
inline constexpr Export<int32_t(CModuleRecord*, uint32_t request)> Manage{"nZLEOPMT"};
inline constexpr uint32_t kForgetRecord = 0x80000000;
}  // namespace engine_exports

// ---- The running program

// A window, or a part of one.
struct IWindowElement : CountedInterface<1, 2> {};
// What the image of an automatic window shows. It is not counted.
struct IWindowImage : Interface {};

namespace window_element {
inline constexpr Operation<IWindowElement, 35, IWindowImage*(Bool create)> pGetImage;
}

namespace window_image {
// With a reference for the caller.
inline constexpr Operation<IWindowImage, 30, IHostControl*()> pGetControl;
}  // namespace window_image

enum class WindowKind : int32_t { Automatic = 1, Parameters = 2 };

namespace call {
// With a reference added, or null. The position may be null.
inline constexpr Op<74, IWindowElement*(const wchar_t* name, const Point* position)> pFindWindowElement;
// The statement is "NAME = WINDOW,TOP,LEFT", in a value of ValueType::HeapText.
inline constexpr Op<54, void(const DynamicValueRecord* statement, Interface* error)> PrepareStatement;
inline constexpr Op<100, void(Interface* element, Interface* error)> GiveElement;
// Called with (1, 11, 0, the kind, 3).
inline constexpr Op<224, Bool(int32_t, int32_t, int32_t, WindowKind, int32_t, Interface* error)> bRunStatement;
}  // namespace call

}  // namespace qelmar
