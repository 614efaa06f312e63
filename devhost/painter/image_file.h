// Images to and from files, through GDI+.
#pragma once

#include <span>
#include <string>

#include "devhost/painter/image.h"

namespace qelmar::devhost {

// GDI+ is started while one of these lives.
class GdiPlusSession {
public:
    GdiPlusSession();
    GdiPlusSession(const GdiPlusSession&) = delete;
    ~GdiPlusSession();

private:
    uintptr_t token_ = 0;
};

// BMP, PNG, JPEG, GIF or TIFF; nothing for anything else.
std::optional<Image> DecodeImage(std::span<const uint8_t> content);
std::optional<Image> ReadImageFile(const std::wstring& path);
std::optional<Image> ImageOfGdiPlusBitmap(void* bitmap);

bool WritePngFile(const Image& image, const std::wstring& path);

}  // namespace qelmar::devhost
