#include "content/models/BoatModels.h"

namespace {

Paint Tone(BoatTone tone) {
    return {.paletteEntry = static_cast<uint8_t>(tone)};
}

Paint Own(uint32_t rgb, uint8_t glow = 0) {
    return {.color = Color::Hex(rgb), .glow = glow};
}

constexpr uint32_t glass = 0x27496B, metal = 0x8A96A1, gunMetal = 0x3E4853, darkWood = 0x8A5A35, lampYellow = 0xFFE066;
constexpr uint32_t netGreen = 0x3F9A63, crateBlue = 0x2F6FB8, ringOrange = 0xFF7A2E, rodBlack = 0x2B2B2B;

// Half the hull's cross-section at its widest: from the keel up the side, over the rail and down to the deck.
constexpr std::array<Vec2, 8> halfRim{{{0, -0.85f},
                                       {1.15f, -0.7f},
                                       {2.05f, -0.25f},
                                       {2.5f, 0.3f},
                                       {2.68f, 0.95f},
                                       {2.78f, 1.35f},
                                       {2.5f, 1.35f},
                                       {2.5f, 0.9f}}};
// The paint of the band that leaves each of those points upward. The broad rail carries the hull's colour, so that the
// boat is known by it from above.
constexpr std::array<BoatTone, 7> halfBands{BoatTone::Bottom, BoatTone::Bottom, BoatTone::Bottom, BoatTone::Hull,
                                            BoatTone::Trim,   BoatTone::Hull,   BoatTone::Hull};
constexpr float deckLevel = 0.9f; // Of the cross-section, before a station scales it.

// From the transom to the stem: the cross-section's width and height, and how far it rises into the sheer.
struct Station {
    float z, width, height, rise;
};
constexpr std::array<Station, 8> stations{{
    {-7.0f, 0.86f, 0.9f, 0.12f},
    {-6.2f, 0.95f, 0.95f, 0.06f},
    {-4.0f, 1.0f, 1.0f, 0},
    {0.5f, 1.0f, 1.0f, 0},
    {3.0f, 0.9f, 1.0f, 0.06f},
    {4.8f, 0.68f, 0.97f, 0.2f},
    {6.1f, 0.36f, 0.9f, 0.42f},
    {7.0f, 0.05f, 0.8f, 0.68f},
}};

Station StationAt(float z) {
    const auto after = std::ranges::find_if(stations, [z](const Station& s) { return s.z >= z; });
    if (after == stations.begin() || after == stations.end())
        return after == stations.end() ? stations.back() : stations.front();
    const Station& from = *std::prev(after);
    const float t = InverseLerp(from.z, after->z, z);
    return {z, Lerp(from.width, after->width, t), Lerp(from.height, after->height, t), Lerp(from.rise, after->rise, t)};
}

float DeckAt(float z) {
    const Station at = StationAt(z);
    return at.rise + deckLevel * at.height;
}

// Where a part goes when it turns by `rotation` about `pivot` and then moves by `shift`.
Placement About(Vec3 pivot, Quat rotation, Vec3 shift = {}) {
    return {.position = pivot + shift - rotation * pivot, .rotation = rotation};
}

// A boat in pieces that a wreck breaks apart: the hull splits across the deck just ahead of the cabin, and the roof
// comes off with what stands on it.
struct Pieces {
    static constexpr float split = -0.6f;
    Mesh aft, fore, roof;
};

class BoatBuilder {
public:
    BoatBuilder(const BoatLook& look, int stage) : look(look), stage(std::clamp(stage, 0, boatStages - 1)) {}

    void AddHull(Mesh& mesh, float from, float to) const {
        std::vector<Paint> paints;
        paints.reserve(halfBands.size());
        for (const BoatTone tone : halfBands)
            paints.push_back(Tone(tone));
        const Outline rim = MirroredOutline(halfRim, paints, Tone(BoatTone::Deck));
        std::vector<Section> sections;
        const auto add = [&](const Station& s) {
            sections.push_back({.z = s.z, .scale = {s.width * look.beam, s.height}, .offset = {0, s.rise}});
        };
        add(StationAt(from));
        for (const Station& s : stations)
            if (s.z > from && s.z < to)
                add(s);
        add(StationAt(to));
        AddLoft(mesh, rim.points, sections, Tone(BoatTone::Hull), {}, rim.edgePaints);
    }

    // Stands on the deck between the split and the stern.
    void AddCabin(Mesh& mesh) const {
        const float length = 4 * look.cabin, height = 2 * look.cabin, width = 3.4f * look.beam;
        const float front = 0.6f, deck = DeckAt(-1.4f);
        const float middle = front - length / 2;
        AddRoundedBox(mesh, {width, height, length}, 0.22f, 1, Tone(BoatTone::Cabin),
                      {.position = {0, deck + height / 2 - 0.05f, middle}});
        const float windows = deck + height * 0.68f;
        AddBox(mesh, {width * 0.8f, height * 0.28f, 0.1f}, Own(glass), {.position = {0, windows, front + 0.01f}});
        for (const float side : {-1.0f, 1.0f})
            AddBox(mesh, {0.1f, height * 0.28f, length * 0.7f}, Own(glass),
                   {.position = {side * (width / 2 + 0.01f), windows, middle + 0.1f}});
        AddBox(mesh, {0.9f, height * 0.62f, 0.1f}, Own(darkWood),
               {.position = {-0.6f, deck + height * 0.33f, front - length - 0.01f}});
        AddTorus(mesh, 0.42f, 0.11f, 8, 3, Own(ringOrange),
                 {.position = {0.75f, deck + height * 0.5f, front - length - 0.08f},
                  .rotation = Quat::AngleAxis(90, Vec3::right)});
    }

    float RoofTop() const { return DeckAt(-1.4f) + 2 * look.cabin + 0.2f; }

    void AddRoof(Mesh& mesh) const {
        const float length = 4 * look.cabin, width = 3.4f * look.beam;
        AddRoundedBox(mesh, {width + 0.5f, 0.3f, length + 0.7f}, 0.13f, 1, Tone(BoatTone::Roof),
                      {.position = {0, RoofTop() - 0.15f, 0.6f - length / 2 + 0.2f}});
    }

    // The mast with its lamp and the funnel, which a wreck loses.
    void AddRigging(Mesh& mesh) const {
        const float roof = RoofTop();
        AddCylinder(mesh, 0.12f, 0.08f, 2.4f, 6, Tone(BoatTone::Trim), {.position = {0, roof, 0}});
        AddBox(mesh, {1.4f, 0.1f, 0.1f}, Tone(BoatTone::Trim), {.position = {0, roof + 1.7f, 0}});
        AddBall(mesh, 0.2f, 6, 3, Own(lampYellow, 255), {.position = {0, roof + 2.45f, 0}});
        AddCylinder(mesh, 0.32f, 0.27f, 0.8f, 6, Own(gunMetal), {.position = {0.9f, roof, -2.6f}});
    }

    // A gun on a turntable at `base`, turned `yaw` degrees from the bow. Gives the end of its barrels.
    Vec3 AddGun(Mesh& mesh, Vec3 base, float yaw, float size, int barrels, bool isHeavy = false) const {
        Mesh gun;
        AddCylinder(gun, 0.5f, 0.42f, 0.3f, 6, Own(gunMetal));
        const Vec3 body{0, 0.55f, 0};
        if (isHeavy)
            AddRoundedBox(gun, {0.9f, 0.6f, 1.0f}, 0.12f, 1, Own(metal), {.position = body});
        else
            AddBox(gun, {0.75f, 0.5f, 0.85f}, Own(metal), {.position = body});
        const float reach = 1.5f;
        for (int barrel = 0; barrel < barrels; ++barrel) {
            const float x = barrels == 1 ? 0 : (static_cast<float>(barrel) - 0.5f) * 0.36f;
            AddCylinder(gun, 0.11f, 0.09f, reach, 6, Own(gunMetal),
                        {.position = body + Vec3{x, 0.05f, 0}, .rotation = Quat::AngleAxis(90, Vec3::right)});
        }
        const Placement at{.position = base, .rotation = Quat::AngleAxis(yaw, Vec3::up), .scale = Vec3::one * size};
        Place(mesh, gun, at);
        return at.ToOuter(body + Vec3{0, 0.05f, reach});
    }

    // What the stage carries: fishing gear at first, then guns and armour.
    std::vector<Vec3> AddGear(Pieces& pieces) const {
        std::vector<Vec3> muzzles;
        const float bow = 4.0f;
        constexpr std::array<float, boatStages> bowGunSize{0.8f, 1, 1.2f};
        muzzles.push_back(
            AddGun(pieces.fore, {0, DeckAt(bow), bow}, 0, bowGunSize[stage], stage == 2 ? 2 : 1, stage > 0));
        if (stage == 0) {
            AddFishingGear(pieces.aft);
            return muzzles;
        }
        for (const float side : {-1.0f, 1.0f}) {
            const float z = -4.6f;
            muzzles.push_back(AddGun(pieces.aft, {side * 1.5f, DeckAt(z), z}, side * 35, stage == 1 ? 0.85f : 1, 1));
        }
        for (const float side : {-1.0f, 1.0f}) {
            const float rail = halfRim[5].x * look.beam * StationAt(1).width;
            AddBox(pieces.fore, {0.14f, 0.55f, 4.4f}, Own(metal),
                   {.position = {side * (rail + 0.04f), DeckAt(1.5f) + 0.2f, 1.5f}});
        }
        if (stage == 1) {
            AddBox(pieces.aft, {1.3f, 0.7f, 1.0f}, Own(crateBlue), {.position = {0, DeckAt(-5.6f) + 0.35f, -5.6f}});
            return muzzles;
        }
        // Plating on the cabin, a rocket pod on the roof, and a ram on the stem.
        for (const float side : {-1.0f, 1.0f})
            AddBox(pieces.aft, {0.12f, 1.0f * look.cabin, 3.2f * look.cabin}, Own(metal),
                   {.position = {side * (1.7f * look.beam + 0.06f), DeckAt(-1.4f) + 0.6f * look.cabin, -1.4f}});
        const float roof = RoofTop();
        AddBox(pieces.roof, {1.2f, 0.5f, 1.1f}, Own(gunMetal), {.position = {-0.7f, roof + 0.25f, -2.3f}});
        for (int tube = 0; tube < 4; ++tube) {
            const Vec3 at{-0.7f + (static_cast<float>(tube % 2) - 0.5f) * 0.5f, roof + (tube < 2 ? 0.4f : 0.7f), -2.9f};
            AddCylinder(pieces.roof, 0.16f, 0.16f, 1.4f, 4, Own(metal),
                        {.position = at, .rotation = Quat::AngleAxis(90, Vec3::right)});
        }
        for (int spike = -1; spike <= 1; ++spike) {
            const float z = 6.3f;
            AddCylinder(pieces.fore, 0.16f, 0, 1.2f, 4, Own(metal),
                        {.position = {0, DeckAt(z) - 0.4f - 0.35f * static_cast<float>(std::abs(spike)), z},
                         .rotation = Quat::AngleAxis(70 + 20.0f * static_cast<float>(spike), Vec3::right)});
        }
        return muzzles;
    }

    void AddFishingGear(Mesh& mesh) const {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 holder{side * 2.0f, DeckAt(-5) + 0.1f, -5};
            AddCylinder(mesh, 0.06f, 0.03f, 3.4f, 4, Own(rodBlack),
                        {.position = holder,
                         .rotation = Quat::AngleAxis(side * -20, Vec3::forward) * Quat::AngleAxis(-30, Vec3::right)});
        }
        AddBox(mesh, {1.3f, 0.7f, 1.0f}, Own(crateBlue), {.position = {-1.1f, DeckAt(-5.2f) + 0.35f, -5.2f}});
        AddBall(mesh, 1, 6, 3, Own(netGreen),
                {.position = {1.0f, DeckAt(-4.8f) + 0.15f, -4.8f}, .scale = {0.9f, 0.35f, 0.75f}});
    }

private:
    const BoatLook& look;
    int stage;
};

} // namespace

BoatModel MakeBoatModel(const BoatLook& look, int stage) {
    const BoatBuilder builder(look, stage);
    Pieces pieces;
    auto mesh = std::make_shared<Mesh>();
    builder.AddHull(*mesh, stations.front().z, stations.back().z);
    builder.AddCabin(*mesh);
    builder.AddRoof(*mesh);
    builder.AddRigging(*mesh);
    std::vector<Vec3> muzzles = builder.AddGear(pieces);
    for (const Mesh* piece : {&pieces.aft, &pieces.fore, &pieces.roof})
        Place(*mesh, *piece, {});
    mesh->FitBounds();
    const float aft = -3.9f;
    return {std::move(mesh), std::move(muzzles), {0, DeckAt(aft), aft}};
}

std::shared_ptr<Mesh> MakeWreckMesh(const BoatLook& look, int stage) {
    const BoatBuilder builder(look, stage);
    Pieces pieces;
    builder.AddHull(pieces.aft, stations.front().z, Pieces::split);
    builder.AddHull(pieces.fore, Pieces::split, stations.back().z);
    builder.AddCabin(pieces.aft);
    builder.AddGear(pieces);

    // Each half settles broken end first, and the roof lies blown off beside them.
    auto mesh = std::make_shared<Mesh>();
    const Vec3 breakPoint{0, DeckAt(Pieces::split), Pieces::split};
    Place(*mesh, pieces.aft, About(breakPoint, Quat::Euler(14, 8, 10), {0.4f, -1.3f, -1.1f}));
    Place(*mesh, pieces.fore, About(breakPoint, Quat::Euler(-20, -10, -9), {-0.3f, -1.2f, 1.2f}));
    builder.AddRoof(pieces.roof);
    const Vec3 roofCenter{0, builder.RoofTop(), -1.2f};
    Place(*mesh, pieces.roof, About(roofCenter, Quat::Euler(8, 40, -16), Vec3{4.4f, 0.1f, -3.2f} - roofCenter));
    for (const auto& [at, yaw] : std::initializer_list<std::pair<Vec3, float>>{
             {{-3.8f, 0.05f, 1.5f}, 30}, {{3.6f, 0.05f, 2.8f}, -50}, {{-2.4f, 0.05f, -6.5f}, 75}})
        AddBox(*mesh, {0.5f, 0.16f, 2.2f}, Tone(BoatTone::Deck),
               {.position = at, .rotation = Quat::AngleAxis(yaw, Vec3::up)});
    Shade(*mesh, 0, 0.62f); // Scorched, but still the boat's colours.
    mesh->FitBounds();
    return mesh;
}
