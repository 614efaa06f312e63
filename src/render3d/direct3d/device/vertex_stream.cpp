/*
 * Feeds vertices of three formats through one dynamic vertex buffer, used as a ring. Each Draw
 * picks the format and, for shapes, the lighting; Submit cuts the vertices into batches; Append
 * copies a batch behind the last one, or to the start when the rest is too short. used_ marks the
 * end of the written bytes across all formats.
 */
#include "render3d/direct3d/device/vertex_stream.h"

namespace qelmar {
namespace {

constexpr size_t kBatchVertices = VertexStream::kLongestStrip;  // whole lines and whole triangles
constexpr size_t kBufferBytes = kBatchVertices * sizeof(SurfaceVertex);

// The flags must describe the vertex structs exactly; Direct3D fixes the order as position,
// normal, diffuse, specular, texture coordinates.
constexpr DWORD kSurfaceFormat = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_SPECULAR;
constexpr DWORD kLineFormat = D3DFVF_XYZ | D3DFVF_DIFFUSE;
constexpr DWORD kTextFormat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

}  // namespace

// used_ starts at the full size, so the first Append finds no room, goes to the start and locks
// with DISCARD.
VertexStream::VertexStream(IDirect3DDevice9& device) : device_(device), used_(kBufferBytes) {
    IDirect3DVertexBuffer9* made = nullptr;
    device.CreateVertexBuffer(kBufferBytes, D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC, 0, D3DPOOL_DEFAULT, &made, nullptr);
    buffer_ = Adopt(made);
}

void VertexStream::Draw(Primitive type, std::span<const SurfaceVertex> vertices) {
    device_.SetRenderState(D3DRS_LIGHTING, TRUE);
    Submit(type, kSurfaceFormat, sizeof(SurfaceVertex), std::as_bytes(vertices));
}

void VertexStream::Draw(Primitive type, std::span<const LineVertex> vertices) {
    // Line vertices carry no normal to light, so their own colour is shown.
    device_.SetRenderState(D3DRS_LIGHTING, FALSE);
    Submit(type, kLineFormat, sizeof(LineVertex), std::as_bytes(vertices));
}

// These positions are already in screen space and bypass transformation and lighting, so the
// lighting state can stay as it is.
void VertexStream::Draw(Primitive type, std::span<const TextVertex> vertices) {
    Submit(type, kTextFormat, sizeof(TextVertex), std::as_bytes(vertices));
}

void VertexStream::Submit(Primitive type, DWORD format, size_t stride, std::span<const std::byte> vertices) {
    device_.SetFVF(format);
    device_.SetStreamSource(0, buffer_, 0, stride);
    while (!vertices.empty()) {
        // A list of 15000 vertices goes out as 6000, 6000 and 3000. A strip cut this way would
        // lose the primitives across the cut.
        const auto batch = vertices.first(std::min(vertices.size(), kBatchVertices * stride));
        const auto first = Append(stride, batch);
        failed_ |= !first;
        // After a refused lock the rest of the vertices is dropped too, and failed_ stays set
        // until TakeFailure.
        if (!first) return;
        device_.DrawPrimitive(static_cast<D3DPRIMITIVETYPE>(type), *first,
                              nPrimitiveCount(type, batch.size() / stride));
        vertices = vertices.subspan(batch.size());
    }
}

std::optional<size_t> VertexStream::Append(size_t stride, std::span<const std::byte> vertices) {
    // DrawPrimitive counts in whole vertices from the buffer's start, so the position is rounded
    // up to a multiple of the stride: with 100 bytes used and a stride of 28, it is vertex 4, at
    // byte 112.
    size_t first = (used_ + stride - 1) / stride;
    if (first * stride + vertices.size() > kBufferBytes) first = 0;
    // The device may still be reading what came before: a fresh start gets fresh memory.
    const DWORD mode = first == 0 ? D3DLOCK_DISCARD : D3DLOCK_NOOVERWRITE;
    void* room = nullptr;
    if (FAILED(buffer_->Lock(first * stride, vertices.size(), &room, mode))) return std::nullopt;
    std::ranges::copy(vertices, static_cast<std::byte*>(room));
    buffer_->Unlock();
    used_ = first * stride + vertices.size();
    return first;
}

}  // namespace qelmar
