// The bytes of picture files, from GDI's objects.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "qelmar/geometry.h"

namespace qelmar {

using FileBytes = std::vector<std::byte>;

inline constexpr int32_t kTrueColourDepth = 24;

// Rows are padded to whole 32-bit words.
constexpr int64_t nDIBStride(int64_t width, int32_t depth) { return (width * depth + 31) / 32 * 4; }

// A BMP file: with a palette up to 8 bits per pixel, else in 24 bits. The bitmap must not be selected into `dc`.
std::optional<FileBytes> BitmapFileBytes(HBITMAP bitmap, HDC dc);
// A placeable WMF file. None when `bounds` does not fit its 16-bit coordinates.
std::optional<FileBytes> PlaceableMetafileBytes(HMETAFILE metafile, const Rect& bounds);
std::optional<FileBytes> EnhancedMetafileBytes(HENHMETAFILE metafile);

// Makes the file's folder if it is missing, and replaces the file. False unless every byte was written.
bool SaveFile(const std::wstring& fileName, std::span<const std::byte> bytes);

}  // namespace qelmar
