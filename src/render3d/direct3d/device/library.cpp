#include "render3d/direct3d/device/library.h"

#include <d3d9.h>

#include "qelmar/find_export.h"
#include "qelmar/host_ref.h"

namespace qelmar {
namespace {

constexpr Export<IDirect3D9*(UINT sdkVersion)> kDirect3DCreate9{"Direct3DCreate9"};

// Only the host's calling thread comes here. The object has no owner with a destructor: that would run under the
// loader's lock.
int32_t references = 0;
IDirect3D9* shared = nullptr;

IDirect3D9* LoadD3D9() {
    // From the system's folder alone, so that no file beside the program can stand in for it. It is never unloaded.
    const HMODULE module = LoadLibraryExW(L"d3d9.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const auto create = module ? FindExport(module, kDirect3DCreate9) : nullptr;
    return create ? create(D3D_SDK_VERSION) : nullptr;
}

}  // namespace

Direct3DLibrary::Direct3DLibrary() {
    if (references++ == 0) shared = LoadD3D9();
}

Direct3DLibrary::~Direct3DLibrary() {
    if (--references == 0) Adopt(std::exchange(shared, nullptr)).Reset();
}

IDirect3D9* Direct3DLibrary::Get() const { return shared; }

}  // namespace qelmar
