#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/stream/byte_block.h"

namespace qelmar {

enum class StringMode {
    Framed = 1,        // a frame of UTF-8, or a single zero byte for the empty text
    CodePage = 2,      // zero-terminated, in the given code page
    FrameOnly = 3,     // as Framed, without the single byte
    Utf8 = 4,          // zero-terminated
    FramedOrPlain = 0  // Framed where that can be read, else CodePage
};

// How the bytes from `start` on are held while they are encoded: compressed first, then scrambled.
struct TailEncoding {
    size_t start = 0;
    bool compressed = false;
    bool keyed = false;
};

// A memory stream: a block of bytes that grows as it is written, with one position for reading and writing. Numbers
// are little-endian.
//
// A read that cannot be met moves nothing, answers 0 or false, and marks the stream as failed for good: read all the
// fields, then ask bHasFailed once. Want of memory is std::bad_alloc.
class CXBuffer {
public:
    CXBuffer() = default;
    // A copy of `bytes`, to be read from the start.
    explicit CXBuffer(std::span<const uint8_t> bytes);

    // The data as it stands, with its tail encoded or not.
    std::span<const uint8_t> Bytes() const { return {block_.Data(), size_}; }
    size_t Capacity() const { return block_.Capacity(); }
    size_t Position() const { return position_; }
    bool bHasFailed() const { return failed_; }

    void vRewind() { position_ = 0; }
    // New bytes are 0. A position that is cut off goes back to the start. Size 0 frees the memory.
    void vSetSize(size_t size);

    void vWrite(const void* source, size_t count);
    CXBuffer& pclWriteUInt32(uint32_t value);
    void vWriteDouble(double value);
    void vWriteFramedString(std::wstring_view text);

    bool vRead(void* destination, size_t count);
    uint32_t nReadUInt32();
    double dReadDouble();
    bool bReadString(std::wstring& out, StringMode mode, uint32_t codePage);
    bool bSkipString(StringMode mode);
    // Into a buffer, which is always terminated: the units written with the terminator, 0 when they do not fit, -1
    // when there is no string. A `size` of -1 only asks for the count, and reads nothing.
    int32_t nReadString(wchar_t* buffer, int32_t size, StringMode mode, uint32_t codePage);

    // An encoded tail is decoded by the first access that reaches into it. Both change the size, so rewind first.
    void EncodeTail(const TailEncoding& encoding);
    // Says that the data's tail was encoded in this way before it was written here.
    void MarkTailEncoded(const TailEncoding& encoding) { encodedTail_ = encoding; }
    // False when the tail is corrupt: it then stays as it was.
    bool bDecodeTail();

private:
    struct StringSpan {
        std::string_view text;
        size_t occupied = 0;  // bytes, with the frame or the terminator
        bool utf8 = false;

        std::wstring Decoded(uint32_t codePage) const;
    };

    bool Fail();
    bool Reach(size_t count);
    void ReplaceTail(size_t start, std::span<const uint8_t> bytes);
    std::optional<StringSpan> FindString(StringMode mode);
    std::optional<StringSpan> bCheckFrame(bool allowEmptyForm) const;
    std::optional<StringSpan> FindTerminated(bool utf8) const;

    ByteBlock block_;
    size_t size_ = 0;
    size_t position_ = 0;
    bool failed_ = false;
    std::optional<TailEncoding> encodedTail_;
};

}  // namespace qelmar
