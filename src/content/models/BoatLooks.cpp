#include "content/models/BoatModels.h"

namespace {

// Later rows add the other skins; each must be known from above at a glance.
const std::vector<BoatLook> looks{
    {.name = "RedFishingBoat",
     .colors = {.hull = Color::Hex(0xE03A2E),
                .trim = Color::Hex(0xF7F3EA),
                .cabin = Color::Hex(0xF7F3EA),
                .roof = Color::Hex(0xC92E2A),
                .deck = Color::Hex(0xD7A66A),
                .bottom = Color::Hex(0x7A1F2B)}},
};

} // namespace

Palette BoatColors::ToPalette() const {
    Palette palette;
    palette[static_cast<size_t>(BoatTone::Hull)] = hull;
    palette[static_cast<size_t>(BoatTone::Trim)] = trim;
    palette[static_cast<size_t>(BoatTone::Cabin)] = cabin;
    palette[static_cast<size_t>(BoatTone::Roof)] = roof;
    palette[static_cast<size_t>(BoatTone::Deck)] = deck;
    palette[static_cast<size_t>(BoatTone::Bottom)] = bottom;
    return palette;
}

std::span<const BoatLook> BoatLooks() {
    return looks;
}

const BoatLook& BoatLookNamed(std::string_view name) {
    for (const BoatLook& look : looks)
        if (look.name == name)
            return look;
    throw std::invalid_argument(fmt::format("No boat looks like \"{}\"", name));
}

std::shared_ptr<Material> MakeBoatMaterial(const BoatLook& look) {
    return PaletteMaterial(look.name, look.colors.ToPalette());
}
