#pragma once

#include <utility>

#include "render3d/direct3d/device/device.h"
#include "render3d/direct3d/device/glyphs.h"
#include "render3d/direct3d/scene/shape.h"

namespace qelmar {

// The one dynamic buffer through which all of a device's vertices pass. What cannot be locked is not drawn.
class VertexStream {
public:
    explicit VertexStream(IDirect3DDevice9& device);

    // False when the device refused the buffer.
    explicit operator bool() const { return buffer_; }

    static constexpr size_t kLongestStrip = 6000;

    // A list may have any length; a strip must fit the buffer.
    void Draw(Primitive type, std::span<const SurfaceVertex> vertices);
    void Draw(Primitive type, std::span<const LineVertex> vertices);
    void Draw(Primitive type, std::span<const TextVertex> vertices);
    // Whether anything was left out since the last call.
    bool TakeFailure() { return std::exchange(failed_, false); }

private:
    void Submit(Primitive type, DWORD format, size_t stride, std::span<const std::byte> vertices);
    // Answers the number of the first vertex in the buffer.
    std::optional<size_t> Append(size_t stride, std::span<const std::byte> vertices);

    IDirect3DDevice9& device_;
    HostRef<IDirect3DVertexBuffer9> buffer_;
    size_t used_;
    bool failed_ = false;
};

}  // namespace qelmar
