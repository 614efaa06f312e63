// What is left of the painter's operations when its front has done with them. Everything is in device pixels, where
// the pixel (0, 0) is the square from (0, 0) to (1, 1).
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "devhost/painter/image.h"
#include "devhost/painter/paint.h"
#include "devhost/painter/shape.h"
#include "qelmar/painter.h"

namespace qelmar::devhost {

// One line of text.
struct TextRun {
    std::wstring_view text;
    LOGFONTW font;  // with the size and the angle that it has on the device
    PointF origin;  // the corner above the first letter
    Shape box;
    Ink ink;
};

struct PlacedImage {
    const Image& image;
    Rect part;
    Matrix3 fromDevice;
    Shape box;

    Pixel PixelAt(PointF devicePoint) const { return image.Sample(fromDevice * devicePoint, part); }
};

class Backend {
public:
    virtual ~Backend() = default;

    // By the even-odd rule.
    virtual void Fill(const Shape& shape, const Paint& paint, bool antialias) = 0;
    virtual void Stroke(Shape line, const Pen& pen) = 0;
    virtual void Write(const TextRun& run) = 0;
    virtual void Draw(const PlacedImage& placed) = 0;

    virtual void Clip(const Shape& shape, ClipMode mode) = 0;
    // The two always come in pairs.
    virtual void SaveClip() = 0;
    virtual void RestoreClip() = 0;

    virtual Size Measure(const LOGFONTW& font, std::wstring_view line) const;
    // False when coordinates are wanted as the caller gave them, not moved onto the centres of pixels.
    virtual bool HasPixels() const { return true; }
    // True when nothing that is drawn has any effect.
    virtual bool IsMuted() const { return false; }
};

// For windows and bitmaps.
std::unique_ptr<Backend> MakeRasterBackend(HDC target);
// For metafiles and printers.
std::unique_ptr<Backend> MakeVectorBackend(HDC target);
// Null unless a Recorder is at work.
std::unique_ptr<Backend> MakeRecordingBackend();

}  // namespace qelmar::devhost
