#include "runtime/stream/lzw.h"

#include <algorithm>
#include <bit>

namespace qelmar::lzw {
namespace {

using Code = uint32_t;

constexpr Code kRestart = 0;
constexpr Code kEnd = 257;
constexpr Code kFirstString = 258;
constexpr Code kCodeCount = 65'536;

constexpr Code CodeOfByte(uint8_t byte) { return byte + 1; }

// The width that the codes up to `highest` need.
constexpr int WidthFor(Code highest) { return std::min<int>(std::bit_width(highest), 16); }

class BitWriter {
public:
    void Put(Code code, int width) {
        pending_ |= code << pendingCount_;
        for (pendingCount_ += width; pendingCount_ >= 8; pendingCount_ -= 8, pending_ >>= 8) {
            bytes_.push_back(static_cast<uint8_t>(pending_));
        }
    }

    size_t WholeBytes() const { return bytes_.size(); }

    std::vector<uint8_t> Finish() && {
        if (pendingCount_ > 0) bytes_.push_back(static_cast<uint8_t>(pending_));
        return std::move(bytes_);
    }

private:
    std::vector<uint8_t> bytes_;
    uint32_t pending_ = 0;
    int pendingCount_ = 0;
};

class BitReader {
public:
    explicit BitReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    std::optional<Code> Take(int width) {
        for (; pendingCount_ < width; pendingCount_ += 8, rest_ = rest_.subspan(1)) {
            if (rest_.empty()) return std::nullopt;
            pending_ |= uint32_t{rest_.front()} << pendingCount_;
        }
        const Code code = pending_ & ((1u << width) - 1);
        pending_ >>= width;
        pendingCount_ -= width;
        return code;
    }

private:
    std::span<const uint8_t> rest_;
    uint32_t pending_ = 0;
    int pendingCount_ = 0;
};

// The encoder's strings, each known by the code of its start and its last byte, in an open-addressed table.
class Dictionary {
public:
    // 0 when there is no such string.
    Code Find(Code prefix, uint8_t byte) const { return slots_[SlotOf(Key(prefix, byte))]; }

    void Add(Code prefix, uint8_t byte) {
        slots_[SlotOf(Key(prefix, byte))] = static_cast<uint16_t>(next_);
        keys_[next_++] = Key(prefix, byte);
    }

    void Clear() {
        std::ranges::fill(slots_, 0);
        next_ = kFirstString;
    }

    Code NextCode() const { return next_; }
    bool IsFull() const { return next_ == kCodeCount; }

private:
    static constexpr size_t kSlotCount = 196'613;  // a prime, about three times the codes
    static constexpr size_t kFirstProbeStep = 1'019;

    static uint32_t Key(Code prefix, uint8_t byte) { return byte * kCodeCount + prefix; }

    size_t SlotOf(uint32_t key) const {
        size_t slot = key % kSlotCount;
        for (size_t step = kFirstProbeStep; slots_[slot] != 0 && keys_[slots_[slot]] != key; ++step) {
            slot = (slot + step) % kSlotCount;
        }
        return slot;
    }

    std::vector<uint16_t> slots_ = std::vector<uint16_t>(kSlotCount);
    std::vector<uint32_t> keys_ = std::vector<uint32_t>(kCodeCount);
    Code next_ = kFirstString;
};

class Encoder {
public:
    std::optional<std::vector<uint8_t>> Run(std::span<const uint8_t> plain, size_t giveUpAt) && {
        for (size_t taken = 0; taken < plain.size();) {
            Code code = CodeOfByte(plain[taken++]);
            for (Code longer; taken < plain.size() && (longer = strings_.Find(code, plain[taken])); ++taken) {
                code = longer;
            }
            Put(code);
            if (out_.WholeBytes() >= giveUpAt) return std::nullopt;

            // The last string gets an entry too, of whatever byte: it counts for the width of the end code.
            if (strings_.IsFull()) {
                CheckRatio(taken);
            } else {
                strings_.Add(code, taken < plain.size() ? plain[taken] : 0);
            }
        }
        Put(kEnd);
        return std::move(out_).Finish();
    }

private:
    static constexpr size_t kCheckInterval = 10'000;  // bytes of output

    void Put(Code code) { out_.Put(code, WidthFor(strings_.NextCode() - 1)); }

    void CheckRatio(size_t taken) {
        if (out_.WholeBytes() < nextCheck_) return;
        const double ratio = 1 - static_cast<double>(out_.WholeBytes()) / static_cast<double>(taken);
        if (ratio > lastRatio_) {
            lastRatio_ = ratio;
        } else {
            Put(kRestart);
            strings_.Clear();
            lastRatio_ = 0;
        }
        nextCheck_ = out_.WholeBytes() + kCheckInterval;
    }

    Dictionary strings_;
    BitWriter out_;
    double lastRatio_ = 0;
    size_t nextCheck_ = kCheckInterval;
};

// Every string of the decoder has been written before, so it is known by where it stands in the output.
struct Written {
    size_t start = 0;
    size_t length = 0;
};

}  // namespace

std::optional<std::vector<uint8_t>> Encode(std::span<const uint8_t> plain, size_t giveUpAt) {
    return Encoder().Run(plain, giveUpAt);
}

std::optional<std::vector<uint8_t>> Decode(std::span<const uint8_t> packed, size_t length) {
    BitReader in(packed);
    std::vector<uint8_t> plain;
    // From kFirstString on. The newest still lacks its last byte, which is the first of the string that comes next.
    std::vector<Written> strings;
    do {
        const auto code = in.Take(WidthFor(static_cast<Code>(kFirstString + strings.size() - 1)));
        if (!code || *code == kEnd || *code >= kFirstString + strings.size()) return std::nullopt;
        if (*code == kRestart) {
            if (strings.empty()) return std::nullopt;
            strings.clear();
            continue;
        }

        const size_t start = plain.size();
        const bool isByte = *code < kEnd;
        const Written string = isByte ? Written{0, 1} : strings[*code - kFirstString];
        if (string.length > length - start) return std::nullopt;
        plain.resize(start + string.length);
        // Byte by byte: the newest string overlaps its own copy.
        for (size_t i = 0; i < string.length; ++i) {
            plain[start + i] = isByte ? static_cast<uint8_t>(*code - 1) : plain[string.start + i];
        }
        if (kFirstString + strings.size() < kCodeCount) strings.push_back({start, string.length + 1});
    } while (plain.size() < length);
    return plain;
}

}  // namespace qelmar::lzw
