// Wine's objects of one interface share one table of methods, so changing an entry reaches the engine's own as well.
#include "tests/render3d/failing_direct3d.h"

// For the tables as plain structs.
#define CINTERFACE
#include <d3d9.h>

#include <utility>

#include "qelmar/find_export.h"

namespace qelmar {
namespace {

struct Tables {
    const IDirect3D9Vtbl* direct3D;
    const IDirect3DDevice9Vtbl* device;
    const IDirect3DVertexBuffer9Vtbl* buffer;
    const IDirect3DTexture9Vtbl* texture;
};

// The tables outlive their objects, for the library is never unloaded.
template <class Object>
auto TableOf(Object* object) {
    const auto* table = object->lpVtbl;
    table->Release(object);
    return table;
}

Tables FindTables() {
    const auto create = FindExport(LoadLibraryW(L"d3d9.dll"), Export<IDirect3D9*(UINT)>{"Direct3DCreate9"});
    IDirect3D9* direct3D = create(D3D_SDK_VERSION);
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr);
    D3DPRESENT_PARAMETERS parameters = {.SwapEffect = D3DSWAPEFFECT_COPY, .Windowed = TRUE};
    IDirect3DDevice9* device = nullptr;
    IDirect3DVertexBuffer9* buffer = nullptr;
    IDirect3DTexture9* texture = nullptr;
    direct3D->lpVtbl->CreateDevice(direct3D, D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window,
                                   D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_FPU_PRESERVE, &parameters, &device);
    device->lpVtbl->CreateVertexBuffer(device, 16, 0, 0, D3DPOOL_DEFAULT, &buffer, nullptr);
    device->lpVtbl->CreateTexture(device, 1, 1, 1, 0, D3DFMT_A4R4G4B4, D3DPOOL_MANAGED, &texture, nullptr);
    Tables tables = {.buffer = TableOf(buffer), .texture = TableOf(texture)};
    tables.device = TableOf(device);
    tables.direct3D = TableOf(direct3D);
    DestroyWindow(window);
    return tables;
}

const void* EntryOf(FailingDirect3D::Call call) {
    static const Tables tables = FindTables();
    switch (call) {
        using enum FailingDirect3D::Call;
        case CreateDevice: return &tables.direct3D->CreateDevice;
        case TestCooperativeLevel: return &tables.device->TestCooperativeLevel;
        case Present: return &tables.device->Present;
        case CreateTexture: return &tables.device->CreateTexture;
        case CreateVertexBuffer: return &tables.device->CreateVertexBuffer;
        case BeginScene: return &tables.device->BeginScene;
        case BeginStateBlock: return &tables.device->BeginStateBlock;
        case LockVertices: return &tables.buffer->Lock;
        case LockTexture: break;
    }
    return &tables.texture->LockRect;
}

// The caller clears the arguments away, so this stands in for a method with any number of them.
using Method = HRESULT (*)();

Method* entry = nullptr;
Method genuine = nullptr;

Method Exchange(Method method) {
    DWORD protection = 0;
    VirtualProtect(entry, sizeof *entry, PAGE_EXECUTE_READWRITE, &protection);
    const Method former = std::exchange(*entry, method);
    VirtualProtect(entry, sizeof *entry, protection, &protection);
    return former;
}

HRESULT Fail() { return D3DERR_DEVICELOST; }

HRESULT FailOnce() {
    Exchange(genuine);
    return Fail();
}

}  // namespace

FailingDirect3D::FailingDirect3D(Call call, HowOften howOften) {
    entry = static_cast<Method*>(const_cast<void*>(EntryOf(call)));
    genuine = Exchange(howOften == Once ? FailOnce : Fail);
}

FailingDirect3D::~FailingDirect3D() { Exchange(genuine); }

}  // namespace qelmar
