/*
 * Builds the bytes of BMP, placeable WMF and enhanced metafiles in memory and writes such bytes to
 * disk. Each builder answers nothing when GDI fails or a size does not fit the format, so a caller
 * can give up before SaveFile replaces an existing file. Both metafile builders share
 * WithBitsAppended, which adds GDI's data behind whatever header is already there.
 */
#include "presentation/image_files.h"

#include <bit>
#include <cstring>
#include <functional>
#include <numeric>

#include "runtime/numeric.h"
#include "runtime/paths.h"

namespace qelmar {
namespace {

constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr int32_t kMaxPaletteDepth = 8;

#pragma pack(push, 2)
// The word that follows it in the file is the XOR of its own ten.
struct PlaceableHeader {
    uint32_t key = 0x9AC6CDD7;
    uint16_t handle = 0;
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
    uint16_t unitsPerInch = 10;
    uint32_t reserved = 0;
};
#pragma pack(pop)
static_assert(sizeof(PlaceableHeader) == 20 && offsetof(PlaceableHeader, unitsPerInch) == 14);

// BITMAPINFO with room for the largest palette.
struct BitmapInfo {
    BITMAPINFOHEADER header;
    RGBQUAD palette[1 << kMaxPaletteDepth];
};

// Copies the record's memory as it stands, so its layout must be that of the file, without
// padding.
void Append(FileBytes& file, const auto& record) {
    const auto bytes = std::as_bytes(std::span(&record, 1));
    file.insert(file.end(), bytes.begin(), bytes.end());
}

// `read` is one of GDI's functions that answer the size when they are given no buffer.
std::optional<FileBytes> WithBitsAppended(FileBytes file, auto read) {
    // The first call asks for the size, the second fills the room made for it. A size of 0 or a
    // differing second answer counts as failure.
    const UINT size = read(0, nullptr);
    const size_t start = file.size();
    file.resize(start + size);
    if (size == 0 || read(size, reinterpret_cast<BYTE*>(file.data() + start)) != size) return std::nullopt;
    return file;
}

}  // namespace

std::optional<FileBytes> BitmapFileBytes(HBITMAP bitmap, HDC dc) {
    BITMAP source;
    if (GetObjectW(bitmap, sizeof source, &source) != sizeof source) return std::nullopt;
    const int32_t sourceDepth = source.bmPlanes * source.bmBitsPixel;
    const bool hasPalette = sourceDepth <= kMaxPaletteDepth;
    const int32_t depth = hasPalette ? sourceDepth : kTrueColourDepth;
    // Four bytes for each colour: at 8 bits 4 << 8 = 1024, at 4 bits 64.
    const size_t paletteSize = hasPalette ? sizeof(RGBQUAD) << depth : 0;
    // With 8 bits per pixel the pixels start at 14 + 40 + 1024 = 1078, in 24 bits at 54.
    const size_t bitsOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + paletteSize;
    // A row 10 pixels wide in 24 bits has 240 bits, which (240 + 31) / 32 * 4 rounds up to 32
    // bytes.
    const int64_t bitsSize = nDIBStride(source.bmWidth, depth) * source.bmHeight;
    // Past this test the sizes fit 32 bits, so the Saturate calls below change nothing.
    if (!std::in_range<int32_t>(bitsOffset + bitsSize)) return std::nullopt;

    const BITMAPINFOHEADER header{.biSize = sizeof header,
                                  .biWidth = source.bmWidth,
                                  .biHeight = source.bmHeight,
                                  .biPlanes = 1,
                                  .biBitCount = Saturate<WORD>(depth),
                                  .biCompression = BI_RGB,
                                  .biSizeImage = Saturate<DWORD>(bitsSize)};
    FileBytes file;
    Append(file, BITMAPFILEHEADER{.bfType = kBitmapSignature,
                                  .bfSize = Saturate<DWORD>(bitsOffset + bitsSize),
                                  .bfOffBits = Saturate<DWORD>(bitsOffset)});
    Append(file, header);
    file.resize(bitsOffset + bitsSize);

    // GDI answers the palette that goes with the bits.
    BitmapInfo info{header};
    // The positive height in the header asks for the rows from the bottom up, the usual order in a
    // BMP file. Fewer rows than asked for is a failure.
    if (GetDIBits(dc, bitmap, 0, source.bmHeight, file.data() + bitsOffset, reinterpret_cast<BITMAPINFO*>(&info),
                  DIB_RGB_COLORS) != source.bmHeight) {
        return std::nullopt;
    }
    // The headers were written before the palette was known, so it is put into the gap left right
    // before the pixels. In 24 bits there is no gap and nothing is copied.
    std::memcpy(file.data() + bitsOffset - paletteSize, info.palette, paletteSize);
    return file;
}

std::optional<FileBytes> PlaceableMetafileBytes(HMETAFILE metafile, const Rect& bounds) {
    const PlaceableHeader header{.left = Saturate<int16_t>(bounds.left),
                                 .top = Saturate<int16_t>(bounds.top),
                                 .right = Saturate<int16_t>(bounds.right),
                                 .bottom = Saturate<int16_t>(bounds.bottom)};
    // Saturate clamps what does not fit: a right edge of 40000 becomes 32767, differs from the
    // bounds and is refused.
    if (Rect{header.left, header.top, header.right, header.bottom} != bounds) return std::nullopt;
    const auto words = std::bit_cast<std::array<uint16_t, sizeof header / sizeof(uint16_t)>>(header);

    FileBytes file;
    Append(file, header);
    // The uint16_t start value and operator keep the sum at 16 bits, so exactly two bytes are
    // appended.
    Append(file, std::accumulate(words.begin(), words.end(), uint16_t{0}, std::bit_xor<uint16_t>()));
    return WithBitsAppended(std::move(file),
                            [&](UINT size, BYTE* out) { return GetMetaFileBitsEx(metafile, size, out); });
}

std::optional<FileBytes> EnhancedMetafileBytes(HENHMETAFILE metafile) {
    return WithBitsAppended({}, [&](UINT size, BYTE* out) { return GetEnhMetaFileBits(metafile, size, out); });
}

bool SaveFile(const std::wstring& fileName, std::span<const std::byte> bytes) {
    const CFilePath path(fileName);
    const std::wstring folder = ExtractFolder(fileName);
    if (!bIsFolder(folder) && !bCreateFolderPath(folder)) return false;
    const HANDLE file =
        CreateFileW(path.pszGet(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool wrote = WriteFile(file, bytes.data(), Saturate<DWORD>(bytes.size()), &written, nullptr);
    // CloseHandle stands first so that the file is closed even when writing failed. Bytes beyond
    // what a DWORD can count are not written, which the last comparison turns into false.
    return CloseHandle(file) && wrote && written == bytes.size();
}

}  // namespace qelmar
