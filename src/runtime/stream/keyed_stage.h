#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qelmar {

// Scrambles bytes in place under a key, and back. This is obfuscation, not encryption: it keeps a casual reader out of
// a block, and protects no secret.
class CXKeyedStage {
public:
    using Key = std::array<uint8_t, 16>;

    // The key is all zeros.
    CXKeyedStage() = default;
    explicit CXKeyedStage(const Key& key) : key_(key) {}
    // The stage of every memory stream, keyed by the build's QELMAR_STREAM_KEY.
    static CXKeyedStage ForStreams();

    const Key& pGetKey() const { return key_; }
    // The first 16 bytes, filled up with zeros.
    void bSetKeyBytes(std::span<const uint8_t> bytes);

    void vForwardTransform(std::span<uint8_t> bytes) const;
    void vInverseTransform(std::span<uint8_t> bytes) const;

    static Key vDeriveKey(std::span<const uint8_t> bytes);
    static Key nDeriveKeyFromText(std::string_view text);
    // From its form in code page 1252 when it has one, else from its UTF-16.
    static Key nDeriveKeyFromText(std::wstring_view text);

private:
    uint8_t SingleByteMask() const;
    // The key is used from both ends, one place further at each step.
    uint8_t FromFront(size_t step) const { return key_[step % key_.size()]; }
    uint8_t FromBack(size_t step) const { return key_[key_.size() - 1 - step % key_.size()]; }

    Key key_ = {};
};

}  // namespace qelmar
