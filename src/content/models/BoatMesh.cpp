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
constexpr uint32_t sailWhite = 0xFBF8EE, sailBlack = 0x24222A, skullWhite = 0xF2EEE4, rubberBlack = 0x26282C;
constexpr uint32_t sirenRed = 0xFF3B30, sirenBlue = 0x2F7BFF, beakOrange = 0xF28C28, finGrey = 0x7D8A96;
constexpr uint8_t lit = 255;

// Half the hull's cross-section at its widest: from the keel up the side, over the rail and down to the deck.
constexpr std::array<Vec2, 8> halfRim{{{0, -0.85f},
                                       {1.15f, -0.7f},
                                       {2.05f, -0.25f},
                                       {2.5f, 0.3f},
                                       {2.68f, 0.95f},
                                       {2.78f, 1.35f},
                                       {2.25f, 1.35f},
                                       {2.25f, 0.9f}}};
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

// A drum lying across the boat, its middle at `center`.
void AddDrum(Mesh& mesh, float radius, float width, const Paint& paint, Vec3 center) {
    std::vector<Vec2> circle;
    for (int i = 0; i < 8; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / 8;
        circle.push_back(Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    const std::array<Section, 2> ends{{{.z = -width / 2}, {.z = width / 2}}};
    AddLoft(mesh, circle, ends, paint, {.position = center, .rotation = Quat::AngleAxis(90, Vec3::up)});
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
    // A wreck's cabin has lost its glass, its door and its ring.
    void AddCabin(Mesh& mesh, bool isWhole = true) const {
        const float length = 4 * look.cabin, height = 2 * look.cabin, width = 3.4f * look.beam;
        const float front = 0.6f, deck = DeckAt(-1.4f);
        const float middle = front - length / 2;
        AddRoundedBox(mesh, {width, height, length}, 0.22f, 1, Tone(BoatTone::Cabin),
                      {.position = {0, deck + height / 2 - 0.05f, middle}});
        if (!isWhole)
            return;
        const float windows = deck + height * 0.68f;
        AddBox(mesh, {width * 0.8f, height * 0.28f, 0.1f}, Own(glass), {.position = {0, windows, front + 0.01f}});
        for (const float side : {-1.0f, 1.0f})
            AddBox(mesh, {0.1f, height * 0.28f, length * 0.7f}, Own(glass),
                   {.position = {side * (width / 2 + 0.01f), windows, middle + 0.1f}});
        AddBox(mesh, {0.9f, height * 0.62f, 0.1f}, Own(darkWood),
               {.position = {-0.6f, deck + height * 0.33f, front - length - 0.01f}});
        AddTorus(mesh, 0.42f, 0.11f, 6, 3, Own(ringOrange),
                 {.position = {0.75f, deck + height * 0.5f, front - length - 0.08f},
                  .rotation = Quat::AngleAxis(90, Vec3::right)});
    }

    float RoofTop() const { return DeckAt(-1.4f) + 2 * look.cabin + 0.2f; }

    void AddRoof(Mesh& mesh) const {
        const float length = 4 * look.cabin, width = 3.4f * look.beam;
        AddRoundedBox(mesh, {width + 0.5f, 0.3f, length + 0.7f}, 0.13f, 1, Tone(BoatTone::Roof),
                      {.position = {0, RoofTop() - 0.15f, 0.6f - length / 2 + 0.2f}});
    }

    // The mast with its lamp and the funnel, which a wreck loses. Only the working boats carry them.
    void AddRigging(Mesh& mesh) const {
        if (look.kind != BoatKind::Fishing && look.kind != BoatKind::Police)
            return;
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
        if (isHeavy) { // A shield that slopes back from the barrels.
            const std::array<Vec2, 4> side{{{-0.5f, -0.3f}, {0.5f, -0.3f}, {0.3f, 0.3f}, {-0.5f, 0.3f}}};
            AddLoft(gun, side, std::array<Section, 2>{{{.z = -0.45f}, {.z = 0.45f}}}, Own(metal),
                    {.position = body, .rotation = Quat::AngleAxis(-90, Vec3::up)});
        } else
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
        constexpr std::array<float, boatStages> bowGunSize{0.8f, 1.15f, 1.45f};
        muzzles.push_back(
            AddGun(pieces.fore, {0, DeckAt(bow), bow}, 0, bowGunSize[stage], stage == 2 ? 2 : 1, stage > 0));
        if (stage == 0) {
            AddFishingGear(pieces.aft);
            return muzzles;
        }
        for (const float side : {-1.0f, 1.0f}) {
            const float z = -4.6f;
            muzzles.push_back(AddGun(pieces.aft, {side * 1.5f, DeckAt(z), z}, side * 35, stage == 1 ? 1.0f : 1.25f, 1));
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

    // What the boat is known by. It stands aft of the split, so that a wreck keeps it.
    void AddSignature(Mesh& mesh) const {
        const float roof = RoofTop(), beam = look.beam, stern = stations.front().z;
        const float sternDeck = DeckAt(-6.2f);
        switch (look.kind) {
        case BoatKind::Fishing:
            return;
        case BoatKind::Motor: {
            AddBox(mesh, {1.2f, 1.4f, 1.0f}, Own(rubberBlack), {.position = {0, sternDeck + 0.3f, stern + 0.6f}});
            AddBox(mesh, {0.25f, 1.6f, 0.4f}, Own(gunMetal), {.position = {0, sternDeck - 0.9f, stern + 0.4f}});
            AddBox(mesh, {3.0f * beam, 0.9f, 0.12f}, Own(glass),
                   {.position = {0, DeckAt(1.6f) + 0.4f, 1.6f}, .rotation = Quat::AngleAxis(-35, Vec3::right)});
            // An arch over the helm.
            const float helm = -2.0f, deck = DeckAt(helm);
            for (const float side : {-1.0f, 1.0f})
                AddBox(mesh, {0.22f, 2.6f, 0.3f}, Tone(BoatTone::Trim),
                       {.position = {side * 1.5f * beam, deck + 1.3f, helm}});
            AddBox(mesh, {3.3f * beam, 0.25f, 0.6f}, Tone(BoatTone::Trim), {.position = {0, deck + 2.6f, helm}});
            return;
        }
        case BoatKind::Gondola: {
            // Gold posts that curl over at the top, fore and aft, and a lantern between them.
            for (const float end : {-1.0f, 1.0f}) {
                const float z = end > 0 ? 6.4f : stern + 0.3f;
                Vec3 at{0, DeckAt(z), z};
                for (int link = 0; link < 3; ++link) {
                    const float tilt = end * (10.0f + 40.0f * static_cast<float>(link));
                    const Quat turn = Quat::AngleAxis(-tilt, Vec3::right);
                    AddBox(mesh, {0.35f, 1.0f, 0.35f}, Tone(BoatTone::Trim),
                           {.position = at + turn * Vec3{0, 0.5f, 0}, .rotation = turn});
                    at += turn * Vec3{0, 0.9f, 0};
                }
            }
            AddCylinder(mesh, 0.08f, 0.08f, 2.6f, 4, Tone(BoatTone::Trim),
                        {.position = {1.6f * beam, DeckAt(-5.2f), -5.2f}});
            AddBox(mesh, {0.45f, 0.55f, 0.45f}, Own(lampYellow, lit),
                   {.position = {1.6f * beam, DeckAt(-5.2f) + 2.7f, -5.2f}});
            return;
        }
        case BoatKind::Sailing: {
            const float foot = roof;
            AddCylinder(mesh, 0.16f, 0.1f, 10.5f, 6, Tone(BoatTone::Trim), {.position = {0, foot, 0.8f}});
            AddBox(mesh, {0.14f, 0.14f, 5.6f}, Tone(BoatTone::Trim), {.position = {0, foot + 0.8f, -1.9f}});
            // The mainsail swung a little to one side, so that it shows from above, and the jib before the mast.
            const Quat sheeted = Quat::AngleAxis(-30, Vec3::up) * Quat::AngleAxis(-90, Vec3::up);
            const std::array<Vec2, 3> main{{{0.2f, 0.95f}, {-5.2f, 0.95f}, {0.1f, 10.2f}}};
            AddSlab(mesh, main, 0.08f, Own(sailWhite), {.position = {0, foot, 0.8f}, .rotation = sheeted});
            const std::array<Vec2, 3> jib{{{0.3f, 0.2f}, {5.2f, 0.2f}, {0.3f, 8.8f}}};
            AddSlab(mesh, jib, 0.08f, Tone(BoatTone::Trim),
                    {.position = {0, foot, 0.9f},
                     .rotation = Quat::AngleAxis(24, Vec3::up) * Quat::AngleAxis(-90, Vec3::up)});
            return;
        }
        case BoatKind::Submarine: {
            // The conning tower, rounded over the top.
            AddLathe(mesh, std::array<Vec2, 4>{{{1.0f, 0}, {1.0f, 1.1f}, {0.75f, 1.6f}, {0, 1.75f}}}, 6,
                     Tone(BoatTone::Hull), {.position = {0, roof, -1.6f}, .scale = {0.8f, 1, 1.3f}});
            AddCylinder(mesh, 0.1f, 0.1f, 1.6f, 5, Own(gunMetal), {.position = {0.3f, roof + 1.4f, -1.2f}});
            AddBox(mesh, {0.16f, 0.2f, 0.7f}, Own(gunMetal), {.position = {0.3f, roof + 3.0f, -1.0f}});
            for (const float side : {-1.0f, 1.0f}) {
                AddCylinder(
                    mesh, 0.55f, 0.55f, 9.0f, 6, Tone(BoatTone::Trim),
                    {.position = {side * 2.45f * beam, 0.6f, -5.6f}, .rotation = Quat::AngleAxis(90, Vec3::right)});
                AddBox(mesh, {1.6f, 0.16f, 0.8f}, Tone(BoatTone::Trim),
                       {.position = {side * 1.6f * beam, roof + 1.0f, -1.6f}});
            }
            return;
        }
        case BoatKind::Trawler: {
            // Booms out either side of the mast, and a gantry over a drum of net at the stern.
            for (const float side : {-1.0f, 1.0f})
                AddCylinder(mesh, 0.11f, 0.07f, 4.6f, 4, Tone(BoatTone::Trim),
                            {.position = {side * 0.2f, roof + 0.4f, -0.6f},
                             .rotation = Quat::AngleAxis(side * -40, Vec3::forward)});
            for (const float side : {-1.0f, 1.0f})
                AddBox(mesh, {0.25f, 3.2f, 0.25f}, Tone(BoatTone::Trim),
                       {.position = {side * 2.0f * beam, sternDeck + 1.6f, -6.3f}});
            AddBox(mesh, {4.3f * beam, 0.3f, 0.3f}, Tone(BoatTone::Trim), {.position = {0, sternDeck + 3.2f, -6.3f}});
            AddDrum(mesh, 0.65f, 2.8f, Own(netGreen), {-0.6f, sternDeck + 0.7f, -5.2f});
            return;
        }
        case BoatKind::Police: {
            const float bar = roof + 0.2f;
            AddBox(mesh, {1.0f, 0.35f, 0.7f}, Own(sirenRed, lit), {.position = {-0.6f, bar, -0.6f}});
            AddBox(mesh, {1.0f, 0.35f, 0.7f}, Own(sirenBlue, lit), {.position = {0.6f, bar, -0.6f}});
            AddCylinder(mesh, 0.4f, 0.45f, 0.5f, 6, Own(lampYellow, lit),
                        {.position = {0, bar, -2.3f}, .rotation = Quat::AngleAxis(-70, Vec3::right)});
            for (const float side : {-1.0f, 1.0f})
                AddBox(mesh, {0.1f, 0.35f, 8.8f}, Own(sirenBlue),
                       {.position = {side * (2.68f * beam + 0.05f), 0.95f, -1.6f}});
            return;
        }
        case BoatKind::Outrigger: {
            const float side = 3.3f;
            AddLathe(mesh, std::array<Vec2, 5>{{{0, -4.5f}, {0.35f, -3.2f}, {0.45f, 0}, {0.35f, 3.2f}, {0, 4.5f}}}, 5,
                     Tone(BoatTone::Hull),
                     {.position = {side, 0.15f, -1.0f}, .rotation = Quat::AngleAxis(90, Vec3::right)});
            for (const float z : {-3.0f, 1.0f})
                AddBox(mesh, {side, 0.2f, 0.25f}, Own(darkWood), {.position = {side / 2, DeckAt(z) + 0.4f, z}});
            // Thatch over the cabin.
            AddCylinder(mesh, 3.0f * beam, 0, 1.8f, 6, Tone(BoatTone::Roof), {.position = {0, roof, -1.2f}});
            return;
        }
        case BoatKind::Racing: {
            for (const float side : {-1.0f, 1.0f}) {
                AddBox(mesh, {0.2f, 2.0f, 0.5f}, Own(gunMetal),
                       {.position = {side * 1.6f * beam, sternDeck + 1.0f, -6.2f}});
                AddCylinder(mesh, 0.28f, 0.24f, 1.4f, 6, Own(metal),
                            {.position = {side * 0.7f, sternDeck + 0.35f, -5.4f},
                             .rotation = Quat::AngleAxis(-160, Vec3::right)});
            }
            AddBox(mesh, {5.4f * beam, 0.18f, 1.3f}, Tone(BoatTone::Trim), {.position = {0, sternDeck + 2.05f, -6.3f}});
            AddCylinder(mesh, 1.0f, 1.0f, 0.06f, 8, Tone(BoatTone::Trim), {.position = {0, DeckAt(2.6f), 2.6f}});
            return;
        }
        case BoatKind::Hunter: {
            // A lookout on four legs over the cabin, a fin on its roof, and a harpoon laid along the bow.
            for (const float x : {-1.0f, 1.0f})
                for (const float z : {-2.6f, -0.2f})
                    AddBox(mesh, {0.14f, 2.6f, 0.14f}, Own(metal), {.position = {x, roof + 1.3f, z}});
            AddBox(mesh, {2.6f, 0.18f, 3.0f}, Tone(BoatTone::Trim), {.position = {0, roof + 2.65f, -1.4f}});
            const std::array<Vec2, 4> fin{{{1.1f, 0}, {-0.2f, 2.0f}, {-0.7f, 2.0f}, {-0.8f, 0}}};
            AddSlab(mesh, fin, 0.2f, Own(finGrey),
                    {.position = {0, roof + 2.74f, -1.4f}, .rotation = Quat::AngleAxis(-90, Vec3::up)});
            AddCylinder(
                mesh, 0.09f, 0.09f, 4.5f, 4, Own(darkWood),
                {.position = {1.5f * beam, DeckAt(2.0f) + 0.5f, 0.6f}, .rotation = Quat::AngleAxis(80, Vec3::right)});
            return;
        }
        case BoatKind::Paddle: {
            // A red wheel across the stern, its paddles out, and two chimneys.
            const float hub = sternDeck + 0.9f, wheel = -5.6f;
            AddDrum(mesh, 1.3f, 4.2f * beam, Tone(BoatTone::Roof), {0, hub, wheel});
            for (int paddle = 0; paddle < 4; ++paddle)
                AddBox(mesh, {4.4f * beam, 0.2f, 2.8f}, Own(darkWood),
                       {.position = {0, hub, wheel},
                        .rotation = Quat::AngleAxis(45.0f * static_cast<float>(paddle), Vec3::right)});
            for (const float x : {-0.8f, 0.8f}) {
                AddCylinder(mesh, 0.32f, 0.32f, 3.6f, 5, Own(rubberBlack), {.position = {x, roof, 0}});
                AddCylinder(mesh, 0.32f, 0.55f, 0.4f, 5, Tone(BoatTone::Trim), {.position = {x, roof + 3.6f, 0}});
            }
            return;
        }
        case BoatKind::Hovercraft: {
            AddTorus(mesh, 1, 0.2f, 8, 3, Own(rubberBlack),
                     {.position = {0, -0.1f, 0}, .scale = {2.87f * beam, 3.0f, 5.9f}});
            for (const float side : {-1.0f, 1.0f}) {
                AddTorus(mesh, 1.1f, 0.22f, 6, 3, Own(gunMetal),
                         {.position = {side * 1.3f * beam, sternDeck + 1.3f, -6.0f},
                          .rotation = Quat::AngleAxis(90, Vec3::right)});
                AddBox(mesh, {0.12f, 2.2f, 0.5f}, Tone(BoatTone::Trim),
                       {.position = {side * 1.3f * beam, sternDeck + 1.3f, -6.4f}});
            }
            return;
        }
        case BoatKind::Swan: {
            // A neck that rises from the bow and bends forward into a head, and wings folded along the sides.
            Vec3 at{0, DeckAt(5.0f) - 0.2f, 5.0f};
            for (int link = 0; link < 4; ++link) {
                const Quat turn = Quat::AngleAxis(-25 + 22.0f * static_cast<float>(link), Vec3::right);
                AddCylinder(mesh, 0.55f - 0.07f * static_cast<float>(link), 0.5f - 0.07f * static_cast<float>(link),
                            1.4f, 5, Tone(BoatTone::Hull), {.position = at, .rotation = turn});
                at += turn * Vec3{0, 1.3f, 0};
            }
            AddBall(mesh, 0.6f, 6, 4, Tone(BoatTone::Hull), {.position = at + Vec3{0, 0.3f, 0.1f}});
            AddCylinder(mesh, 0.25f, 0, 0.9f, 4, Own(beakOrange),
                        {.position = at + Vec3{0, 0.25f, 0.5f}, .rotation = Quat::AngleAxis(90, Vec3::right)});
            for (const float side : {-1.0f, 1.0f}) {
                const std::array<Vec2, 4> wing{{{3.0f, 0}, {-0.5f, 1.8f}, {-3.6f, 2.3f}, {-3.2f, 0}}};
                AddSlab(mesh, wing, 0.25f, Tone(BoatTone::Hull),
                        {.position = {side * 2.3f * beam, 1.1f, -2.4f},
                         .rotation = Quat::AngleAxis(side * 20, Vec3::forward) * Quat::AngleAxis(-90, Vec3::up)});
            }
            return;
        }
        case BoatKind::Pirate: {
            // Two masts with square black sails, the mainmast flying the skull.
            for (const auto& [z, height] :
                 std::initializer_list<std::pair<float, float>>{{1.6f, 9.0f}, {-3.2f, 7.4f}}) {
                const float foot = DeckAt(z);
                AddCylinder(mesh, 0.18f, 0.12f, height, 6, Own(darkWood), {.position = {0, foot, z}});
                AddBox(mesh, {5.2f * beam, height * 0.5f, 0.1f}, Own(sailBlack),
                       {.position = {0, foot + height * 0.55f, z + 0.2f}, .rotation = Quat::AngleAxis(-14, Vec3::up)});
            }
            AddBox(mesh, {1.6f, 1.0f, 0.06f}, Own(sailBlack), {.position = {0.8f, DeckAt(1.6f) + 9.3f, 1.6f}});
            AddBox(mesh, {0.5f, 0.5f, 0.1f}, Own(skullWhite), {.position = {0.8f, DeckAt(1.6f) + 9.35f, 1.6f}});
            return;
        }
        }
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
    builder.AddSignature(*mesh);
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
    builder.AddCabin(pieces.aft, false);
    builder.AddSignature(pieces.aft);
    builder.AddGear(pieces);

    // Each half settles broken end first, and the roof lies blown off beside them.
    auto mesh = std::make_shared<Mesh>();
    const Vec3 breakPoint{0, DeckAt(Pieces::split), Pieces::split};
    Place(*mesh, pieces.aft, About(breakPoint, Quat::Euler(14, 8, 10), {0.4f, -1.8f, -1.1f}));
    Place(*mesh, pieces.fore, About(breakPoint, Quat::Euler(-20, -10, -9), {-0.3f, -1.7f, 1.2f}));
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
