/*
 * Runs a drawing function against an enhanced metafile and plays the recording onto a white
 * canvas, whose opaque snapshot is the result.
 */
#include "devhost/painter/metafile.h"

namespace qelmar::devhost {

Image ThroughMetafile(Size size, const std::function<void(HDC)>& draw) {
    const Canvas canvas(size);
    const auto hundredthsOfMm = [&](int32_t pixels, int sizeIndex, int resolutionIndex) {
        return MulDiv(pixels, 100 * GetDeviceCaps(canvas.Context(), sizeIndex),
                      GetDeviceCaps(canvas.Context(), resolutionIndex));
    };
    // The frame is measured in hundredths of a millimetre. On a device 500 mm and 2000 pixels
    // wide, 100 pixels make 100 * 50000 / 2000 = 2500.
    const RECT frame = {0, 0, hundredthsOfMm(size.width, HORZSIZE, HORZRES),
                        hundredthsOfMm(size.height, VERTSIZE, VERTRES)};
    const HDC recording = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    draw(recording);
    const HENHMETAFILE metafile = CloseEnhMetaFile(recording);
    const RECT whole = {0, 0, size.width, size.height};
    PlayEnhMetaFile(canvas.Context(), metafile, &whole);
    DeleteEnhMetaFile(metafile);
    return canvas.Snapshot();
}

}  // namespace qelmar::devhost
