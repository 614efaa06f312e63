#pragma once

#include <string>
#include <string_view>

#include "qelmar/colour.h"

namespace qelmar {

// A font that the program has described, to give it to charts.
class CFontDesc {
public:
    enum StyleBits : uint32_t { kRegular = 1, kUnderline = 2, kItalic = 4, kBold = 8, kStrikeOut = 16 };
    static constexpr size_t kMaxFaceLength = 31;

    const std::wstring& FaceName() const { return face_; }
    void vSetFaceName(std::wstring_view face) { face_ = face.substr(0, kMaxFaceLength); }
    // Black until one is set.
    Colour AppliedColour() const { return colour == kColourDefault ? kBlack : colour; }

    uint32_t style = kRegular;
    double size = 12;  // points
    Colour colour = kColourDefault;

private:
    std::wstring face_ = L"Arial";
};

}  // namespace qelmar
