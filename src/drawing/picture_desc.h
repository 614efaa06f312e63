#pragma once

#include <array>

#include "qelmar/picture.h"

namespace qelmar {

// Tells the painter how to draw a picture. It lives on the stack: pass its address to a picture operation.
class CPictureDesc : public IPictureDesc {
public:
    explicit CPictureDesc(PictureKind kind = PictureKind::Plain, PictureMode mode = PictureMode::Repeat);

    void vSetKind(PictureKind kind) { kind_ = kind; }
    // These two ignore what is no mode, or no colour.
    void vSetMode(PictureMode mode);
    void vSetColourKey(Colour key);

private:
    static const Slot* Slots();
    void vSetSize(int32_t width, int32_t height);
    int32_t nSetFrame(int32_t number);
    Bool bIsConvertedKind() const;
    Bool bSetScale(double x, double y);
    void GetScale(double* x, double* y) const;

    PictureKind kind_;
    PictureMode mode_;
    Colour colourKey_ = 0xFF00FF;
    uint32_t width_ = 1;
    uint32_t height_ = 1;
    int32_t frame_ = 0;
    Point position_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    // These mean nothing to the engine: the painter sets them and reads them back.
    std::array<uint32_t, 5> values_ = {};
    std::array<uint32_t, 2> pair_ = {};
    std::array<uint32_t, 4> options_ = {10, 1, 0, 0};
};

}  // namespace qelmar
