#include "runtime/stream/xbuffer.h"

#include <algorithm>
#include <new>

#include "runtime/numeric.h"
#include "runtime/stream/codec.h"
#include "runtime/stream/keyed_stage.h"
#include "runtime/stream/little_endian.h"
#include "runtime/text/code_pages.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr size_t kMinimumGrowth = 65'536;
constexpr size_t kMaximumGrowth = 1'048'576;

// A frame is the start marker, its whole length, the UTF-8 text, a zero byte and the end marker.
constexpr uint32_t kFrameStart = 0xF188CEFF;
constexpr uint32_t kFrameEnd = 0xE198EDFE;
constexpr size_t kFrameHead = 2 * sizeof(uint32_t);
constexpr size_t kEmptyFrame = kFrameHead + 1 + sizeof(kFrameEnd);

std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

CXBuffer::CXBuffer(std::span<const uint8_t> bytes) {
    vWrite(bytes.data(), bytes.size());
    vRewind();
}

void CXBuffer::vSetSize(size_t size) {
    const size_t capacity = block_.Capacity();
    if (size > capacity) {
        block_.Reallocate(std::max(size, capacity + std::clamp(capacity / 2, kMinimumGrowth, kMaximumGrowth)));
    } else if (size == 0 || (size < size_ && capacity - size >= kMinimumGrowth)) {
        block_.Reallocate(size);
    }
    if (size > size_) std::memset(block_.Data() + size_, 0, size - size_);
    if (size < size_ && position_ >= size) vRewind();
    size_ = size;
}

bool CXBuffer::Fail() {
    failed_ = true;
    return false;
}

// Whether the next `count` bytes are plain, once the tail that they reach into has been decoded.
bool CXBuffer::Reach(size_t count) {
    if (!encodedTail_ || (position_ <= encodedTail_->start && count <= encodedTail_->start - position_)) return true;
    return bDecodeTail() || Fail();
}

// ---- Writing

void CXBuffer::vWrite(const void* source, size_t count) {
    if (count == 0) return;
    // Bytes of the stream's own may move when it grows or is decoded.
    std::vector<uint8_t> own;
    if (const auto* bytes = static_cast<const uint8_t*>(source);
        std::greater_equal()(bytes, block_.Data()) && std::less()(bytes, block_.Data() + size_)) {
        own.assign(bytes, bytes + count);
        source = own.data();
    }
    if (!Reach(count)) return;
    if (count > SIZE_MAX - position_) throw std::bad_alloc();
    if (position_ + count > size_) vSetSize(position_ + count);
    std::memcpy(block_.Data() + position_, source, count);
    position_ += count;
}

CXBuffer& CXBuffer::pclWriteUInt32(uint32_t value) {
    vWrite(&value, sizeof(value));
    return *this;
}

void CXBuffer::vWriteDouble(double value) { vWrite(&value, sizeof(value)); }

void CXBuffer::vWriteFramedString(std::wstring_view text) {
    const std::string utf8 = WideToMultiByte(text.substr(0, text.find(L'\0')), code_page::kUtf8);
    if (utf8.empty()) return vWrite("", 1);
    if (!Reach(kEmptyFrame + utf8.size())) return;
    pclWriteUInt32(kFrameStart).pclWriteUInt32(static_cast<uint32_t>(kEmptyFrame + utf8.size()));
    vWrite(utf8.c_str(), utf8.size() + 1);
    pclWriteUInt32(kFrameEnd);
}

// ---- Reading

bool CXBuffer::vRead(void* destination, size_t count) {
    if (!Reach(count) || count > size_ - position_) return Fail();
    std::copy_n(block_.Data() + position_, count, static_cast<uint8_t*>(destination));
    position_ += count;
    return true;
}

uint32_t CXBuffer::nReadUInt32() {
    uint32_t value = 0;
    vRead(&value, sizeof(value));
    return value;
}

double CXBuffer::dReadDouble() {
    double value = 0;
    vRead(&value, sizeof(value));
    return value;
}

std::optional<CXBuffer::StringSpan> CXBuffer::bCheckFrame(bool allowEmptyForm) const {
    const auto rest = Bytes().subspan(position_);
    if (allowEmptyForm && !rest.empty() && rest[0] == 0) return StringSpan{{}, 1, true};

    // Where the single byte stands for the empty text, an empty frame does not.
    const size_t shortest = kEmptyFrame + allowEmptyForm;
    if (rest.size() < shortest || LoadUInt32(&rest[0]) != kFrameStart) return std::nullopt;
    const size_t length = LoadUInt32(&rest[sizeof(kFrameStart)]);
    if (length < shortest || length > rest.size()) return std::nullopt;
    if (LoadUInt32(&rest[length - sizeof(kFrameEnd)]) != kFrameEnd) return std::nullopt;

    const size_t textLength = length - kEmptyFrame;
    const std::string_view terminated = AsText(rest.subspan(kFrameHead, textLength + 1));
    if (terminated.find('\0') != textLength) return std::nullopt;
    return StringSpan{terminated.substr(0, textLength), length, true};
}

std::optional<CXBuffer::StringSpan> CXBuffer::FindTerminated(bool utf8) const {
    const std::string_view rest = AsText(Bytes().subspan(position_));
    const size_t length = rest.find('\0');
    if (length == rest.npos) return std::nullopt;
    return StringSpan{rest.substr(0, length), length + 1, utf8};
}

std::optional<CXBuffer::StringSpan> CXBuffer::FindString(StringMode mode) {
    using enum StringMode;
    std::optional<StringSpan> found;
    if (bDecodeTail()) {
        if (mode != CodePage && mode != Utf8) found = bCheckFrame(mode != FrameOnly);
        if (!found && mode != Framed && mode != FrameOnly) found = FindTerminated(mode == Utf8);
    }
    if (!found) Fail();
    return found;
}

std::wstring CXBuffer::StringSpan::Decoded(uint32_t codePage) const {
    return MultiByteToWide(text, utf8 ? code_page::kUtf8 : codePage);
}

bool CXBuffer::bReadString(std::wstring& out, StringMode mode, uint32_t codePage) {
    const auto found = FindString(mode);
    if (!found) return false;
    out = found->Decoded(codePage);
    position_ += found->occupied;
    return true;
}

bool CXBuffer::bSkipString(StringMode mode) {
    const auto found = FindString(mode);
    if (found) position_ += found->occupied;
    return found.has_value();
}

int32_t CXBuffer::nReadString(wchar_t* buffer, int32_t size, StringMode mode, uint32_t codePage) {
    const auto found = FindString(mode);
    if (!found) return -1;
    const std::wstring text = found->Decoded(codePage);
    const int32_t count = Saturate(text.size() + 1);
    if (size < 0) return count;
    position_ += found->occupied;
    nWcsCopyBounded({buffer, static_cast<size_t>(size)}, text);
    return size == 0 || count <= size ? count : 0;
}

// ---- The encoded tail

// Nothing has changed when this throws.
void CXBuffer::ReplaceTail(size_t start, std::span<const uint8_t> bytes) {
    vSetSize(start + bytes.size());
    std::ranges::copy(bytes, block_.Data() + start);
}

void CXBuffer::EncodeTail(const TailEncoding& encoding) {
    if (!bDecodeTail()) {
        Fail();
        return;
    }
    if (encoding.start >= size_) return;
    const auto plain = Bytes().subspan(encoding.start);
    auto tail = encoding.compressed ? codec::Compress(plain) : std::vector(plain.begin(), plain.end());
    if (encoding.keyed) CXKeyedStage::ForStreams().vForwardTransform(tail);
    ReplaceTail(encoding.start, tail);
    encodedTail_ = encoding;
}

bool CXBuffer::bDecodeTail() {
    if (encodedTail_ && encodedTail_->start < size_) {
        const auto encoded = Bytes().subspan(encodedTail_->start);
        std::optional tail = std::vector(encoded.begin(), encoded.end());
        if (encodedTail_->keyed) CXKeyedStage::ForStreams().vInverseTransform(*tail);
        if (encodedTail_->compressed) tail = codec::Decompress(*tail);
        if (!tail) return false;
        ReplaceTail(encodedTail_->start, *tail);
    }
    encodedTail_.reset();
    return true;
}

}  // namespace qelmar
