/*
 * Offers two fixed colour lists as counted palette objects that the host can query. A rank is
 * moved on by one and wrapped at the list's length: with twelve colours, rank 11 gives (11 + 1) %
 * 12 = 0, the first colour. Rank -1 becomes 0 in unsigned arithmetic and gives the same colour.
 */
#include "model/default_palette.h"

#include <span>

#include "qelmar/table.h"

namespace qelmar {
namespace {

constexpr int32_t kPastelPalette = 1;

constexpr Colour kStrongColours[] = {0x808000, 0xFF9999, 0x663399, 0x35ABFD, 0x00CC00, 0x8080FF,
                                     0xCC6600, 0xFFCCCC, 0x0000FF, 0x00FFFF, 0x800080, 0xFF0000};
constexpr Colour kPastelColours[] = {0x40D4FF, 0xF89DD7, 0xE6C365, 0x33E4B0, 0x69BFFF, 0xFFA3B2,
                                     0xCBD75E, 0x2BEBD8, 0xC79DFF, 0xE8AF67, 0x71E388};

class CDefaultPalette : public IPalette, public Counted<CDefaultPalette> {
public:
    explicit CDefaultPalette(std::span<const Colour> colours) : colours_(colours) {
        // Built once, on first use, and shared by the palettes of both lists.
        static const auto kTable = Table<CDefaultPalette, palette::kOperationCount>()
                                       .AddCounting<IPalette>()
                                       .Add(palette::bIsValid, Answer<1>)
                                       .Add(palette::nGetColour, Method<&CDefaultPalette::nGetColour>);
        table = kTable.Slots();
    }

    // Rank 0 has the second colour.
    Colour nGetColour(int32_t rank) const { return colours_[(static_cast<uint32_t>(rank) + 1) % colours_.size()]; }

private:
    // Refers to one of the static arrays above without owning it. It must not be empty, because
    // the lookup divides by its size.
    std::span<const Colour> colours_;
};

}  // namespace

HostRef<IPalette> NewDefaultPalette(int32_t number) {
    if (number == kPastelPalette) return MakeCounted<CDefaultPalette>(kPastelColours);
    return MakeCounted<CDefaultPalette>(kStrongColours);
}

}  // namespace qelmar
