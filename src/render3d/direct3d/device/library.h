// Direct3D 9 is loaded when the first chart needs it, and shared by the whole process.
#pragma once

struct IDirect3D9;

namespace qelmar {

// One reference to it. A load that failed is tried again once all references have gone.
class Direct3DLibrary {
public:
    Direct3DLibrary();
    Direct3DLibrary(const Direct3DLibrary&) = delete;
    Direct3DLibrary& operator=(const Direct3DLibrary&) = delete;
    ~Direct3DLibrary();

    // Null when Direct3D cannot be used.
    IDirect3D9* Get() const;
};

inline bool bIsD3D9Usable() { return Direct3DLibrary().Get() != nullptr; }

}  // namespace qelmar
