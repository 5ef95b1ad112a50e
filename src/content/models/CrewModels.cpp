#include "content/models/CrewModels.h"

#include "content/models/BoatModels.h"

namespace {

Paint Own(uint32_t rgb) {
    return {.color = Color::Hex(rgb)};
}

Paint Tone(BoatTone tone) {
    return {.paletteEntry = static_cast<uint8_t>(tone)};
}

constexpr uint32_t oilskin = 0xFFC629, skin = 0xF0B98E, beard = 0xF4F1EA, boots = 0x2F4A5E, oarWood = 0xB9834C;

// Seated, he is shorter by his legs.
void AddSkipper(Mesh& mesh, bool isSeated, const Placement& at) {
    Mesh body;
    const float waist = isSeated ? 0.1f : 0.55f;
    if (!isSeated)
        AddCylinder(body, 0.26f, 0.28f, waist, 6, Own(boots));
    AddCylinder(body, 0.34f, 0.27f, 0.75f, 6, Own(oilskin), {.position = {0, waist, 0}});
    const float neck = waist + 0.75f;
    AddBall(body, 0.24f, 6, 3, Own(skin), {.position = {0, neck + 0.2f, 0}});
    AddBox(body, {0.3f, 0.2f, 0.12f}, Own(beard), {.position = {0, neck + 0.08f, 0.2f}});
    // The sou'wester, wide enough to read from above.
    AddCylinder(body, 0.42f, 0.34f, 0.07f, 8, Own(oilskin), {.position = {0, neck + 0.34f, -0.03f}});
    AddCylinder(body, 0.26f, 0.14f, 0.22f, 6, Own(oilskin), {.position = {0, neck + 0.4f, -0.03f}});
    const int arm = body.TriangleCount();
    AddBox(body, {0.16f, 0.6f, 0.16f}, Own(oilskin),
           {.position = {0.36f, neck - 0.28f, 0.1f}, .rotation = Quat::Euler(-35, 0, 12)});
    MirrorX(body, arm);
    Place(mesh, body, at);
}

} // namespace

std::shared_ptr<Mesh> MakeFishermanMesh() {
    auto mesh = std::make_shared<Mesh>();
    AddSkipper(*mesh, false, {});
    mesh->FitBounds();
    return mesh;
}

std::shared_ptr<Mesh> MakePaddleBoatMesh() {
    auto mesh = std::make_shared<Mesh>();
    // Half the cross-section, keel to rail and down to the floor boards, as the big boats have it.
    constexpr std::array<Vec2, 6> halfRim{
        {{0, -0.35f}, {0.6f, -0.25f}, {0.85f, 0.2f}, {0.9f, 0.45f}, {0.74f, 0.45f}, {0.74f, 0.12f}}};
    constexpr std::array<BoatTone, 5> halfBands{BoatTone::Bottom, BoatTone::Hull, BoatTone::Hull, BoatTone::Trim,
                                                BoatTone::Hull};
    std::vector<Paint> paints;
    paints.reserve(halfBands.size());
    for (const BoatTone tone : halfBands)
        paints.push_back(Tone(tone));
    const Outline rim = MirroredOutline(halfRim, paints, Tone(BoatTone::Deck));
    const float half = paddleBoatLength / 2;
    const std::array<Section, 5> sections{{{.z = -half, .scale = {0.8f, 0.9f}, .offset = {0, 0.08f}},
                                           {.z = -half * 0.55f},
                                           {.z = half * 0.3f},
                                           {.z = half * 0.75f, .scale = {0.6f, 0.95f}, .offset = {0, 0.1f}},
                                           {.z = half, .scale = {0.06f, 0.8f}, .offset = {0, 0.3f}}}};
    AddLoft(*mesh, rim.points, sections, Tone(BoatTone::Hull), {}, rim.edgePaints);

    const float floor = 0.12f;
    AddBox(*mesh, {1.5f, 0.1f, 0.45f}, Tone(BoatTone::Trim), {.position = {0, 0.32f, -0.2f}});
    AddSkipper(*mesh, true, {.position = {0, floor + 0.2f, -0.55f}, .scale = Vec3::one * 0.9f});
    // The oars, blades out in the water.
    const int oar = mesh->TriangleCount();
    const Quat out = Quat::Euler(0, -12, -18);
    AddBox(*mesh, {2.2f, 0.08f, 0.08f}, Own(oarWood), {.position = {1.3f, 0.35f, -0.1f}, .rotation = out});
    AddBox(*mesh, {0.6f, 0.05f, 0.26f}, Own(oarWood),
           {.position = Vec3{1.3f, 0.35f, -0.1f} + out * Vec3{1.2f, 0, 0}, .rotation = out});
    MirrorX(*mesh, oar);
    mesh->FitBounds();
    return mesh;
}
