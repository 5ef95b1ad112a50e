/*
 * Holds one set of light settings for day and one for night, and applies the right one to a
 * stage's light together with the sea colours of its look. The sea's night colours are derived
 * from the look's day colours, so a look needs only one set.
 */
#include "content/templates/StageMood.h"

#include "content/models/StageLand.h"
#include "platform/render/Lighting.h"
#include "platform/render/Water.h"

namespace {

const LightSettings day{
    .skyColor = Color::Hex(0xA8B4C4),
    .equatorColor = Color::Hex(0x949CB0),
    .groundColor = Color::Hex(0x70829A),
    .sunColor = Color::Hex(0x8A7E66),
    .sunDirection = {0.5f, -0.75f, 0.45f},
    .fogColor = Color::Hex(0xBDEBFA),
    .fogDensity = 0.0005f,
    .zenithColor = Color::Hex(0x3FA4F0),
};

// Dim enough that the shark has to look for its food, bright enough that it still can.
const LightSettings night{
    .skyColor = Color::Hex(0x3C4A70),
    .equatorColor = Color::Hex(0x323E60),
    .groundColor = Color::Hex(0x222A44),
    .sunColor = Color::Hex(0x3A4668),
    .sunDirection = {-0.35f, -0.8f, 0.5f},
    .fogColor = Color::Hex(0x1E2A4A),
    .fogDensity = 0.0012f,
    .zenithColor = Color::Hex(0x0C1430),
};

} // namespace

void SetStageMood(Water& water, Lighting& light, const StageLook& look, bool isNight) {
    // The cast assigns only the settings part of the light and leaves the rest of the component
    // alone.
    static_cast<LightSettings&>(light) = isNight ? night : day;
    water.shallowColor = isNight ? look.shallowColor.Shaded(0.45f) : look.shallowColor;
    water.deepSeaColor = isNight ? look.deepSeaColor.Shaded(0.35f) : look.deepSeaColor;
    // By day the foam keeps the colour that the Water already has.
    if (isNight)
        water.foamColor = Color::Hex(0xB8C8E8);
}
