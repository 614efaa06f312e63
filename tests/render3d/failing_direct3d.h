#pragma once

namespace qelmar {

// While this lives, one method of Direct3D answers that the device is lost, for all objects of the process. There is
// one at a time.
class FailingDirect3D {
public:
    enum class Call {
        CreateDevice,
        TestCooperativeLevel,
        Present,
        CreateTexture,
        CreateVertexBuffer,
        BeginScene,
        BeginStateBlock,
        LockVertices,
        LockTexture,
    };
    enum HowOften { Always, Once };

    explicit FailingDirect3D(Call call, HowOften howOften = Always);
    FailingDirect3D(const FailingDirect3D&) = delete;
    ~FailingDirect3D();
};

}  // namespace qelmar
