/*
 * Builds the people who crew the boats, and the small rowing boat with the fisherman seated in it.
 * AddSkipper stacks a figure from an Outfit and lets AddHat finish it, and the fisherman and the
 * bonus skippers differ only in the Outfit they pass. BonusSkippers lists the names that
 * MakeBonusSkipperMesh accepts, both read from one table. Figures wear fixed colours through Own,
 * while the rowing boat's hull names palette entries through Tone and so takes its colours from
 * the material it is drawn with.
 */
#include "content/models/CrewModels.h"

#include "content/models/BoatModels.h"

namespace {

Paint Own(uint32_t rgb) {
    return {.color = Color::Hex(rgb)};
}

// The enum's value is the palette index itself, so the order of BoatTone decides which colour a
// face gets.
Paint Tone(BoatTone tone) {
    return {.paletteEntry = static_cast<uint8_t>(tone)};
}

constexpr uint32_t oilskin = 0xFFC629, skin = 0xF0B98E, beard = 0xF4F1EA, boots = 0x2F4A5E, oarWood = 0xB9834C;

enum class Hat { SouWester, Tricorn, TopHat, Cap };

struct Outfit {
    uint32_t coat, hat, beard, legs;
    Hat style;
};

constexpr Outfit fisherman{.coat = oilskin, .hat = oilskin, .beard = beard, .legs = boots, .style = Hat::SouWester};

// The bonus boat's skippers, each known by a hat that reads from above.
struct Character {
    std::string_view name;
    Outfit outfit;
};
// The names offered and the outfits both come from these rows, so a new skipper needs a row and a
// larger array size, and nothing else here.
constexpr std::array<Character, 3> characters{{
    {"Vantry", {.coat = 0xC8302C, .hat = 0x1E1A1C, .beard = 0x1E1A1C, .legs = 0x3A2A1E, .style = Hat::Tricorn}},
    {"Pellam", {.coat = 0xFF7A1E, .hat = 0x1E8A7E, .beard = 0xB8B4AC, .legs = 0x2F4A5E, .style = Hat::Cap}},
    {"Dastry", {.coat = 0x2E7A44, .hat = 0x26222A, .beard = 0x8A5A30, .legs = 0x3A3440, .style = Hat::TopHat}},
}};

// `crown` is the height at which the hat sits. AddSkipper passes a point 0.1 below the top of the
// head, so that the hat fits over it and doesn't hover.
void AddHat(Mesh& body, const Outfit& outfit, float crown) {
    const Paint paint = Own(outfit.hat);
    switch (outfit.style) {
    case Hat::SouWester: // Wide enough to read from above.
        AddCylinder(body, 0.42f, 0.34f, 0.07f, 8, paint, {.position = {0, crown, -0.03f}});
        AddCylinder(body, 0.26f, 0.14f, 0.22f, 6, paint, {.position = {0, crown + 0.06f, -0.03f}});
        return;
    case Hat::Tricorn: // Three corners, one to the front.
        AddCylinder(body, 0.5f, 0.36f, 0.14f, 3, paint,
                    {.position = {0, crown, 0}, .rotation = Quat::AngleAxis(90, Vec3::up)});
        AddCylinder(body, 0.24f, 0.18f, 0.2f, 6, paint, {.position = {0, crown + 0.08f, 0}});
        AddBox(body, {0.14f, 0.12f, 0.04f}, Own(beard), {.position = {0, crown + 0.14f, 0.2f}}); // The skull.
        return;
    case Hat::TopHat:
        AddCylinder(body, 0.38f, 0.38f, 0.05f, 8, paint, {.position = {0, crown, 0}});
        AddCylinder(body, 0.23f, 0.25f, 0.5f, 7, paint, {.position = {0, crown + 0.04f, 0}});
        return;
    case Hat::Cap:
        AddCylinder(body, 0.27f, 0.22f, 0.18f, 7, paint, {.position = {0, crown - 0.04f, 0}});
        AddBox(body, {0.34f, 0.04f, 0.26f}, paint, {.position = {0, crown - 0.02f, 0.26f}});
        return;
    }
}

// Seated, he is shorter by his legs.
void AddSkipper(Mesh& mesh, const Outfit& outfit, bool isSeated, const Placement& at) {
    Mesh body;
    // The rest of the body is measured from the waist. Standing, the waist is at 0.55, the neck at
    // 1.3 and the hat at 1.64; seated, each is 0.45 lower and the legs are left out.
    const float waist = isSeated ? 0.1f : 0.55f;
    if (!isSeated)
        AddCylinder(body, 0.26f, 0.28f, waist, 6, Own(outfit.legs));
    AddCylinder(body, 0.34f, 0.27f, 0.75f, 6, Own(outfit.coat), {.position = {0, waist, 0}});
    const float neck = waist + 0.75f;
    AddBall(body, 0.24f, 6, 3, Own(skin), {.position = {0, neck + 0.2f, 0}});
    AddBox(body, {0.3f, 0.2f, 0.12f}, Own(outfit.beard), {.position = {0, neck + 0.08f, 0.2f}});
    AddHat(body, outfit, neck + 0.34f);
    // Marks where the arm's triangles begin, so that MirrorX copies the arm alone to the other
    // side. Anything added between here and the call would be doubled too.
    const int arm = body.TriangleCount();
    AddBox(body, {0.16f, 0.6f, 0.16f}, Own(outfit.coat),
           {.position = {0.36f, neck - 0.28f, 0.1f}, .rotation = Quat::Euler(-35, 0, 12)});
    MirrorX(body, arm);
    Place(mesh, body, at);
}

} // namespace

std::shared_ptr<Mesh> MakeFishermanMesh() {
    auto mesh = std::make_shared<Mesh>();
    AddSkipper(*mesh, fisherman, false, {});
    mesh->FitBounds();
    return mesh;
}

std::span<const std::string_view> BonusSkippers() {
    // Made once, on the first call, and static because the span that is returned only views it.
    static const std::array<std::string_view, characters.size()> names = [] {
        std::array<std::string_view, characters.size()> made;
        std::ranges::transform(characters, made.begin(), &Character::name);
        return made;
    }();
    return names;
}

std::shared_ptr<Mesh> MakeBonusSkipperMesh(std::string_view name) {
    // The match is exact, letter case included, and a name from outside the table throws before
    // any mesh is made.
    const auto found = std::ranges::find(characters, name, &Character::name);
    if (found == characters.end())
        throw std::invalid_argument(fmt::format("No skipper is called \"{}\"", name));
    auto mesh = std::make_shared<Mesh>();
    AddSkipper(*mesh, found->outfit, false, {});
    mesh->FitBounds();
    return mesh;
}

std::shared_ptr<Mesh> MakePaddleBoatMesh() {
    auto mesh = std::make_shared<Mesh>();
    // Half the cross-section, keel to rail and down to the floor boards, as the big boats have it.
    constexpr std::array<Vec2, 6> halfRim{
        {{0, -0.35f}, {0.6f, -0.25f}, {0.85f, 0.2f}, {0.9f, 0.45f}, {0.74f, 0.45f}, {0.74f, 0.12f}}};
    // One tone for each edge between two neighbouring points of halfRim, so five for six points.
    // The fourth, Trim, is the flat top of the rail from x = 0.9 in to 0.74. The floor across the
    // middle has no entry here and is given Deck below.
    constexpr std::array<BoatTone, 5> halfBands{BoatTone::Bottom, BoatTone::Hull, BoatTone::Hull, BoatTone::Trim,
                                                BoatTone::Hull};
    std::vector<Paint> paints;
    paints.reserve(halfBands.size());
    for (const BoatTone tone : halfBands)
        paints.push_back(Tone(tone));
    const Outline rim = MirroredOutline(halfRim, paints, Tone(BoatTone::Deck));
    const float half = paddleBoatLength / 2;
    // Listed from stern to bow. The offsets lift the ends: the rail is at 0.45 amidships, about
    // 0.49 at the stern and 0.66 at the bow. The bow's width of 0.06 leaves a blunt edge about 0.1
    // across.
    const std::array<Section, 5> sections{{{.z = -half, .scale = {0.8f, 0.9f}, .offset = {0, 0.08f}},
                                           {.z = -half * 0.55f},
                                           {.z = half * 0.3f},
                                           {.z = half * 0.75f, .scale = {0.6f, 0.95f}, .offset = {0, 0.1f}},
                                           {.z = half, .scale = {0.06f, 0.8f}, .offset = {0, 0.3f}}}};
    AddLoft(*mesh, rim.points, sections, Tone(BoatTone::Hull), {}, rim.edgePaints);

    // The same height as the last point of halfRim, so the two have to change together.
    const float floor = 0.12f;
    AddBox(*mesh, {1.5f, 0.1f, 0.45f}, Tone(BoatTone::Trim), {.position = {0, 0.32f, -0.2f}});
    AddSkipper(*mesh, fisherman, true, {.position = {0, floor + 0.2f, -0.55f}, .scale = Vec3::one * 0.9f});
    // The oars, blades out in the water.
    const int oar = mesh->TriangleCount();
    const Quat out = Quat::Euler(0, -12, -18);
    AddBox(*mesh, {2.2f, 0.08f, 0.08f}, Own(oarWood), {.position = {1.3f, 0.35f, -0.1f}, .rotation = out});
    // The blade's offset is turned by the same rotation as the shaft, which keeps it in line. The
    // shaft ends 1.1 from its middle and the blade covers 0.9 to 1.5, so they overlap, and the
    // tilt brings the blade's centre down to about y = 0, the waterline.
    AddBox(*mesh, {0.6f, 0.05f, 0.26f}, Own(oarWood),
           {.position = Vec3{1.3f, 0.35f, -0.1f} + out * Vec3{1.2f, 0, 0}, .rotation = out});
    // Copies what came after `oar`, the one oar. That count is taken after the fisherman is added,
    // so he isn't doubled.
    MirrorX(*mesh, oar);
    mesh->FitBounds();
    return mesh;
}
