#include "content/models/SharkModels.h"

namespace {

Paint Tone(SharkTone tone, uint8_t hinge = 0) {
    return {.paletteEntry = static_cast<uint8_t>(tone), .hinge = hinge};
}

Paint Own(uint32_t rgb, uint8_t hinge = 0, uint8_t glow = 0) {
    return {.color = Color::Hex(rgb), .glow = glow, .hinge = hinge};
}

constexpr uint8_t onJaw = 255;
constexpr uint32_t eyeWhite = 0xFFFFFF, pupilBlack = 0x161616, toothWhite = 0xFFFBEE;
constexpr uint32_t mouthPink = 0xC84A62, tonguePink = 0xEE7F90; // Comic, never raw.
constexpr uint32_t scarPink = 0xF4C4B4, patchBlack = 0x202020, ringGold = 0xF2C23A, hornIvory = 0xF4EAD0;
constexpr uint32_t visorGlass = 0x141A26, lampWhite = 0xE8FFF4;
constexpr uint8_t lit = 255;      // Glows whatever the light.
constexpr uint8_t hologram = 140; // Half lit from within.

// Turns a flat outline in x-y upright, its x running along the spine.
const Quat upright = Quat::AngleAxis(-90, Vec3::up);
// Lays a flat outline level, its y running along the spine.
const Quat level = Quat::AngleAxis(90, Vec3::right);

// The body from the root of the tail to the snout: half width, half height, and how far its middle rises.
struct Station {
    float z, width, height, rise;
};
constexpr std::array<Station, 13> stations{{
    {-0.45f, 0.026f, 0.036f, 0.010f},
    {-0.36f, 0.048f, 0.064f, 0.006f},
    {-0.25f, 0.082f, 0.096f, 0.003f},
    {-0.12f, 0.122f, 0.126f, 0},
    {0.02f, 0.158f, 0.146f, 0},
    {0.15f, 0.180f, 0.154f, 0},
    {0.28f, 0.190f, 0.148f, 0},
    {0.39f, 0.184f, 0.132f, 0.004f},
    {0.49f, 0.164f, 0.108f, 0.010f},
    {0.57f, 0.134f, 0.082f, 0.015f},
    {0.635f, 0.094f, 0.056f, 0.020f},
    {0.68f, 0.050f, 0.032f, 0.022f},
    {0.70f, 0, 0, 0.022f},
}};
// The lower jaw from its hinge to its chin: its width as a share of the head's, its depth and the height of its top.
struct JawStation {
    float z, widthShare, depth, top;
};
constexpr std::array<JawStation, 5> jawStations{{{0.33f, 0.80f, 0.045f, -0.066f},
                                                 {0.44f, 0.86f, 0.056f, -0.070f},
                                                 {0.54f, 0.84f, 0.052f, -0.068f},
                                                 {0.615f, 0.78f, 0.042f, -0.063f},
                                                 {0.655f, 0.62f, 0.030f, -0.058f}}};

constexpr float bellyFlattening = 0.8f;                // The underside is flatter than the back.
constexpr float snoutTip = 0.70f;                      // Where the stations end.
constexpr float hammerAt = 0.56f, hammerReach = 0.33f; // The hammer's middle along the spine and its half span.

// An outline that is alike on both sides of x = 0, from its right half, which starts and ends on the axis.
std::vector<Vec2> BothSides(std::initializer_list<Vec2> half) {
    std::vector<Vec2> outline(half);
    for (size_t i = half.size() - 2; i > 0; --i)
        outline.push_back({-outline[i].x, outline[i].y});
    return outline;
}

class SharkBuilder {
public:
    explicit SharkBuilder(const SharkLook& look) : look(look) {}

    std::shared_ptr<Mesh> Build() {
        AddBody();
        AddFins();
        AddJaw();
        AddTeeth();
        AddFace();
        AddMark();
        const JawStation& hinge = jawStations.front();
        mesh->joints = {.spineCenter = 0.2f,
                        .spineLength = 0.2f + sharkLength / 2,
                        .hingePoint = {0, hinge.top * look.depth, Along(hinge.z)}};
        mesh->FitBounds();
        return mesh;
    }

private:
    bool Is(SharkMark mark) const { return look.mark == mark; }

    // Where a place on the default shark's body lies on this one's, which may be shorter or set back.
    float Along(float z) const { return (z - snoutTip) * look.body + snoutTip - look.snout; }

    Station BodyAt(float z) const {
        const auto after = std::ranges::find_if(stations, [&](const Station& s) { return Along(s.z) >= z; });
        const Station& to = after == stations.end() ? stations.back() : *after;
        const Station& from = after == stations.begin() || after == stations.end() ? to : *std::prev(after);
        const float t = InverseLerp(Along(from.z), Along(to.z), z);
        return {z, Lerp(from.width, to.width, t) * look.girth, Lerp(from.height, to.height, t) * look.depth,
                Lerp(from.rise, to.rise, t)};
    }

    // Half the jaw's width and the height of its top, at the jaw's station nearest to z.
    Vec2 JawEdgeAt(float z) const {
        const JawStation& s =
            *std::ranges::min_element(jawStations, {}, [&](const JawStation& j) { return std::abs(Along(j.z) - z); });
        return {BodyAt(z).width * s.widthShare, s.top * look.depth};
    }

    // On the body's skin at z, `around` degrees from the top toward +x; `lift` above 1 stands off it.
    Vec3 OnSkin(float z, float around, float lift = 1) const {
        const Station at = BodyAt(z);
        const float y = std::cos(Radians(around));
        return {std::sin(Radians(around)) * at.width * lift,
                at.rise + y * at.height * lift * (y < 0 ? bellyFlattening : 1), z};
    }

    // Lying on the skin there, its y along the skin's outward normal and its z along the spine.
    Placement OnSkinFacing(float z, float around, float lift = 1) const {
        const Station at = BodyAt(z);
        const Vec3 normal = Vec3{std::sin(Radians(around)) / std::max(at.width, 1e-3f),
                                 std::cos(Radians(around)) / std::max(at.height, 1e-3f), 0}
                                .Normalized();
        return {.position = OnSkin(z, around, lift), .rotation = Quat::FromTo(Vec3::up, normal)};
    }

    // A robot is cut in facets; a sleek one is turned smoother than the rest.
    int RimPoints() const { return Is(SharkMark::Robot) ? 8 : Is(SharkMark::Sleek) ? 26 : 18; }

    void AddBody() {
        const int rimPoints = RimPoints();
        const float turn = Is(SharkMark::Robot) ? pi / static_cast<float>(rimPoints) : 0; // A flat top.
        std::vector<Vec2> rim;
        std::vector<Paint> bands;
        rim.reserve(rimPoints);
        bands.reserve(rimPoints);
        for (int i = 0; i < rimPoints; ++i) {
            const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(rimPoints) + turn;
            const float y = std::cos(angle);
            rim.push_back({std::sin(angle), y < 0 ? y * bellyFlattening : y});
            // The pale belly ends in a crisp line along each flank.
            const bool isBelly = std::cos(angle + pi / static_cast<float>(rimPoints)) < -0.4f;
            Paint band = Tone(isBelly ? SharkTone::Belly : SharkTone::Back);
            if (Is(SharkMark::Glow))
                band.glow = hologram; // Lit from within, yet its facets still show.
            bands.push_back(band);
        }
        std::vector<Section> sections;
        sections.reserve(stations.size());
        for (const Station& s : stations)
            sections.push_back(
                {.z = Along(s.z), .scale = {s.width * look.girth, s.height * look.depth}, .offset = {0, s.rise}});
        const int body = mesh->TriangleCount();
        AddLoft(*mesh, rim, sections, Tone(SharkTone::Back), {}, bands);
        if (Is(SharkMark::Bones)) {
            // A skull in front of the ribs.
            const float neck = Along(0.4f);
            Repaint(*mesh, body, [neck](Vec3 center, Vec3) -> std::optional<Paint> {
                return center.z > neck ? std::optional(Tone(SharkTone::Fins)) : std::nullopt;
            });
        }
    }

    // A band over the back and down the flanks to `reach` degrees from the top, `width` long, standing a little off
    // the skin: stripes, armour, seams and ribs.
    void AddHoop(float z, float reach, float width, const Paint& paint, int steps = 3) {
        std::vector<Vec2> outline;
        outline.reserve(static_cast<size_t>(steps) * 2 + 2);
        for (const float lift : {1.07f, 0.9f})
            for (int i = 0; i <= steps; ++i) {
                const float t = static_cast<float>(lift > 1 ? i : steps - i) / static_cast<float>(steps);
                const Vec3 at = OnSkin(z, Lerp(-reach, reach, t), lift);
                outline.push_back({at.x, at.y});
            }
        const std::array<Section, 2> ends{{{.z = z - width / 2}, {.z = z + width / 2}}};
        AddLoft(*mesh, outline, ends, paint);
    }

    Paint FinPaint() const {
        Paint paint = Tone(SharkTone::Fins);
        if (Is(SharkMark::Glow))
            paint.glow = lit;
        return paint;
    }

    void AddFin(std::vector<Vec2> outline, float scale, float thickness, const Placement& at) {
        for (Vec2& point : outline)
            point *= scale;
        AddSlab(*mesh, outline, thickness, FinPaint(), at);
    }

    std::vector<Vec2> DorsalOutline() const {
        if (Is(SharkMark::Scars)) // With a bite out of its trailing edge.
            return {{0.13f, -0.03f}, {0.0f, 0.2f},    {-0.065f, 0.215f}, {-0.04f, 0.16f},
                    {-0.07f, 0.12f}, {-0.04f, 0.09f}, {-0.12f, -0.03f}};
        if (Is(SharkMark::Robot)) // Cut square.
            return {{0.11f, -0.03f}, {0.04f, 0.17f}, {-0.07f, 0.17f}, {-0.1f, -0.03f}};
        return {{0.13f, -0.03f}, {0.0f, 0.2f}, {-0.065f, 0.215f}, {-0.05f, 0.1f}, {-0.12f, -0.03f}};
    }

    // From the root of the tail, which it reaches `reach` behind.
    std::vector<Vec2> TailOutline(float reach) const {
        if (Is(SharkMark::LongTail)) // A scythe as long as the body, over a short lower lobe.
            return {{0.05f, 0.035f},        {-0.3f * reach, 0.1f},   {-0.65f * reach, 0.17f}, {-reach, 0.26f},
                    {-0.93f * reach, 0.2f}, {-0.55f * reach, 0.09f}, {-0.2f * reach, 0.02f},  {-0.3f * reach, -0.09f},
                    {-0.2f * reach, -0.1f}, {0.05f, -0.03f}};
        // The upper lobe is the longer, as on any shark drawn for children.
        const float lobes = look.tail;
        return {{0.05f, 0.03f},
                {-0.8f * reach, 0.25f * lobes},
                {-reach, 0.245f * lobes},
                {-0.52f * reach, 0.045f},
                {-0.56f * reach, -0.01f},
                {-0.76f * reach, -0.15f * lobes},
                {-0.58f * reach, -0.15f * lobes},
                {0.05f, -0.03f}};
    }

    void AddFins() {
        const float fins = look.fins;
        const float dorsal = Along(0.04f);
        const float top = OnSkin(dorsal, 0).y;
        AddFin(DorsalOutline(), fins, 0.034f, {.position = {0, top - 0.01f, dorsal}, .rotation = upright});
        const float second = Along(-0.3f), anal = Along(-0.32f);
        AddFin({{0.035f, -0.02f}, {-0.01f, 0.05f}, {-0.035f, 0.052f}, {-0.04f, -0.02f}}, fins, 0.018f,
               {.position = {0, OnSkin(second, 0).y - 0.005f, second}, .rotation = upright});
        AddFin({{0.03f, 0.02f}, {-0.02f, -0.045f}, {-0.04f, -0.045f}, {-0.04f, 0.02f}}, fins, 0.016f,
               {.position = {0, OnSkin(anal, 180).y + 0.005f, anal}, .rotation = upright});
        const float root = Along(stations.front().z);
        const float reach = root + sharkLength / 2; // The tail's tip is the shark's end.
        // The thresher's lobe is thick enough to show from above.
        AddFin(TailOutline(reach), 1, Is(SharkMark::LongTail) ? 0.055f : 0.03f,
               {.position = {0, stations.front().rise, root}, .rotation = upright});
        // Keels either side of the tail's root, which give it some breadth from above.
        const int keels = mesh->TriangleCount();
        AddFin(
            {{0, 0.05f}, {0.05f, -0.03f}, {0.045f, -0.08f}, {0, -0.06f}}, look.tail, 0.012f,
            {.position = {stations.front().width * look.girth * 0.6f, stations.front().rise, root}, .rotation = level});
        MirrorX(*mesh, keels);

        const int sideFins = mesh->TriangleCount();
        // High enough to break the surface beside a shark that swims awash.
        const Vec3 shoulder = OnSkin(Along(0.24f), 100);
        AddFin({{-0.02f, 0.08f}, {0.25f, -0.07f}, {0.255f, -0.125f}, {0.1f, -0.06f}, {-0.02f, -0.05f}}, fins, 0.024f,
               {.position = shoulder - Vec3{0.02f, 0, 0}, .rotation = Quat::AngleAxis(-14, Vec3::forward) * level});
        const Vec3 hip = OnSkin(Along(-0.2f), 140);
        AddFin({{-0.01f, 0.04f}, {0.08f, -0.03f}, {0.07f, -0.055f}, {-0.01f, -0.03f}}, fins, 0.016f,
               {.position = hip - Vec3{0.01f, 0, 0}, .rotation = Quat::AngleAxis(-30, Vec3::forward) * level});
        MirrorX(*mesh, sideFins);
    }

    // The lower jaw and the mouth that it closes over. Everything here swings on the hinge.
    void AddJaw() {
        std::vector<Vec2> rim;
        std::vector<Paint> bands;
        constexpr int points = 7; // A half disc: flat on top, where the tongue is.
        rim.reserve(points);
        bands.reserve(points);
        for (int i = 0; i < points; ++i) {
            const float angle = pi * static_cast<float>(i) / (points - 1);
            rim.push_back({std::cos(angle), -std::sin(angle)});
            bands.push_back(i == points - 1 ? Own(tonguePink, onJaw) : Tone(SharkTone::Belly, onJaw));
        }
        std::vector<Section> sections;
        sections.reserve(jawStations.size());
        for (const JawStation& s : jawStations)
            sections.push_back({.z = Along(s.z),
                                .scale = {BodyAt(Along(s.z)).width * s.widthShare, s.depth * look.depth},
                                .offset = {0, s.top * look.depth}});
        AddLoft(*mesh, rim, sections, Tone(SharkTone::Belly, onJaw), {}, bands);

        // The roof of the mouth, which only shows when the jaw drops.
        std::vector<Vec2> roof;
        roof.reserve(jawStations.size() * 2);
        for (const JawStation& s : jawStations)
            roof.push_back({BodyAt(Along(s.z)).width * s.widthShare * 0.9f, Along(s.z)});
        for (auto s = jawStations.rbegin(); s != jawStations.rend(); ++s)
            roof.push_back({-BodyAt(Along(s->z)).width * s->widthShare * 0.9f, Along(s->z)});
        AddSlab(*mesh, roof, 0.006f, Own(mouthPink),
                {.position = {0, BodyAt(Along(0.5f)).rise - 0.09f * look.depth, 0}, .rotation = level});
    }

    void AddTeeth() {
        const int upper = std::max(look.teeth, 2);
        const Quat down = Quat::AngleAxis(180, Vec3::right);
        const int first = mesh->TriangleCount();
        for (int i = 0; i < upper; ++i) {
            const float z = Along(Lerp(0.42f, 0.645f, static_cast<float>(i) / static_cast<float>(upper - 1)));
            const Vec2 edge = JawEdgeAt(z);
            AddCylinder(*mesh, 0.013f, 0, 0.034f, 3, Own(toothWhite),
                        {.position = {edge.x - 0.006f, edge.y - 0.016f, z}, .rotation = down});
        }
        for (int i = 0; i < upper - 1; ++i) {
            const float z = Along(Lerp(0.44f, 0.63f, (static_cast<float>(i) + 0.5f) / static_cast<float>(upper - 1)));
            const Vec2 edge = JawEdgeAt(z);
            AddCylinder(*mesh, 0.012f, 0, 0.03f, 3, Own(toothWhite, onJaw), {.position = {edge.x * 0.82f, edge.y, z}});
        }
        MirrorX(*mesh, first);
    }

    // Where the right eye sits: high on the head, so that it reads from above, or at the tip of a hammer.
    Vec3 EyeSpot() const {
        if (Is(SharkMark::Hammer))
            return {hammerReach * look.girth, BodyAt(Along(hammerAt)).rise + 0.02f, Along(hammerAt) - 0.01f};
        Vec3 eye = OnSkin(Along(0.47f), 52);
        eye.x *= 0.93f; // Sunk a little into the head.
        eye.y *= 0.93f;
        return eye;
    }

    // Eyes under brows that mean business, and gills behind them. Each mark has its own kind of eye.
    void AddFace() {
        const int first = mesh->TriangleCount();
        const float eyeRadius = 0.045f * look.eyes;
        const Vec3 eye = EyeSpot();
        const Vec3 gaze = Vec3{0.3f, 0.8f, 0.52f}.Normalized();
        if (Is(SharkMark::Robot)) {
            // Square lamps.
            AddBox(*mesh, Vec3{0.07f, 0.05f, 0.07f} * look.eyes, Own(lampWhite, 0, lit),
                   {.position = eye, .rotation = Quat::AngleAxis(30, Vec3::forward)});
        } else if (Is(SharkMark::Sleek)) {
            // A lamp that shows through the visor, which comes with the marks.
            AddBox(*mesh, {0.05f, 0.014f, 0.03f}, Own(lampWhite, 0, lit),
                   {.position = OnSkin(Along(0.47f), 55, 1.08f), .rotation = Quat::AngleAxis(-55, Vec3::forward)});
        } else {
            const bool isHollow = Is(SharkMark::Bones);
            // Small eyes need fewer facets.
            const bool isSmall = look.eyes < 1;
            AddBall(*mesh, eyeRadius, isSmall ? 8 : 10, isSmall ? 4 : 5, Own(isHollow ? patchBlack : eyeWhite),
                    {.position = eye});
            // Glowing pupils for the machines and the dead.
            const bool glows = isHollow || Is(SharkMark::Plating) || Is(SharkMark::Glow);
            AddBall(*mesh, eyeRadius * 0.52f, isSmall ? 6 : 8, isSmall ? 3 : 4,
                    glows ? Paint{.paletteEntry = static_cast<uint8_t>(SharkTone::Markings), .glow = lit}
                          : Own(pupilBlack),
                    {.position = eye + gaze * eyeRadius * 0.62f});
        }
        if (!Is(SharkMark::Sleek) && !Is(SharkMark::Hammer) && !Is(SharkMark::Bones))
            AddBox(*mesh, Vec3{0.085f, 0.012f, 0.03f} * look.eyes, Tone(SharkTone::Markings),
                   {.position = eye + Vec3{-0.008f, eyeRadius * 0.88f, 0.006f},
                    .rotation = Quat::AngleAxis(24, Vec3::forward) * Quat::AngleAxis(-12, Vec3::up)});
        AddGills();
        MirrorX(*mesh, first);
    }

    void AddGills() {
        if (Is(SharkMark::Sleek) || Is(SharkMark::Bones))
            return;
        Paint paint = Tone(SharkTone::Markings);
        if (Is(SharkMark::Plating) || Is(SharkMark::Glow))
            paint.glow = lit; // Vents.
        // The basking shark's all but ring its head.
        const bool ringsHead = Is(SharkMark::Gills);
        const int count = ringsHead ? 5 : 3;
        for (int i = 0; i < count; ++i) {
            const float z =
                Along(ringsHead ? 0.36f - 0.05f * static_cast<float>(i) : 0.2f + 0.045f * static_cast<float>(i));
            if (ringsHead) {
                // Along the skin, from high on the back down to the belly.
                const float around = 70;
                const Station at = BodyAt(z);
                const Vec3 along =
                    Vec3{std::cos(Radians(around)) * at.width, -std::sin(Radians(around)) * at.height, 0};
                AddBox(*mesh, {0.016f, 0.2f * look.depth, 0.014f}, paint,
                       {.position = OnSkin(z, around), .rotation = Quat::FromTo(Vec3::up, along.Normalized())});
                continue;
            }
            AddBox(*mesh, {0.012f, 0.08f * look.depth, 0.013f}, paint,
                   {.position = OnSkin(z, 92), .rotation = Quat::AngleAxis(-8, Vec3::right)});
        }
    }

    void AddMark() {
        switch (look.mark) {
        case SharkMark::None:
            return;
        case SharkMark::Hammer:
            return AddHammer();
        case SharkMark::Scars:
            return AddScars();
        case SharkMark::Spots:
            return AddSpots();
        case SharkMark::Gills:
            return; // Drawn with the face.
        case SharkMark::Horns:
            return AddHorns();
        case SharkMark::LongTail:
            return; // Drawn with the fins.
        case SharkMark::Blade:
            return AddBlade();
        case SharkMark::Stripes:
            for (int i = 0; i < 6; ++i)
                AddHoop(Along(0.42f - 0.13f * static_cast<float>(i)), 62, 0.035f, Tone(SharkTone::Markings));
            return;
        case SharkMark::Plating:
            for (int i = 0; i < 4; ++i)
                AddHoop(Along(0.34f - 0.16f * static_cast<float>(i)), 80, 0.1f, Tone(SharkTone::Fins), 4);
            return;
        case SharkMark::Robot:
            return AddRobotParts();
        case SharkMark::Sleek:
            AddHoop(Along(0.47f), 70, 0.07f, Own(visorGlass), 4);
            return;
        case SharkMark::Glow:
            for (int i = 0; i < 5; ++i)
                AddHoop(Along(0.38f - 0.14f * static_cast<float>(i)), 100, 0.03f,
                        {.paletteEntry = static_cast<uint8_t>(SharkTone::Markings), .glow = lit});
            return;
        case SharkMark::Crystals:
            return AddCrystals();
        case SharkMark::Ears:
            return AddEars();
        case SharkMark::Bones:
            return AddBones();
        }
    }

    // A broad flat head, its front a gentle curve.
    void AddHammer() {
        const float z = Along(hammerAt), span = hammerReach * look.girth;
        const auto outline = BothSides({{0, 0.1f},
                                        {span * 0.4f, 0.088f},
                                        {span * 0.8f, 0.06f},
                                        {span, 0.035f},
                                        {span * 1.03f, -0.015f},
                                        {span * 0.92f, -0.05f},
                                        {span * 0.5f, -0.045f},
                                        {span * 0.24f, -0.075f},
                                        {0, -0.07f}});
        AddSlab(*mesh, outline, 0.05f * look.depth, Tone(SharkTone::Back),
                {.position = {0, BodyAt(z).rise + 0.02f, z}, .rotation = level});
    }

    // Claw marks over the back, and a patch over the right eye.
    void AddScars() {
        for (int i = 0; i < 3; ++i) {
            const float z = Along(0.22f - 0.065f * static_cast<float>(i));
            Placement at = OnSkinFacing(z, 10, 1.0f);
            at.rotation = at.rotation * Quat::AngleAxis(40, Vec3::up);
            AddBox(*mesh, {0.026f, 0.022f, 0.26f}, Own(scarPink), at);
        }
        Placement cut = OnSkinFacing(Along(-0.1f), -24);
        cut.rotation = cut.rotation * Quat::AngleAxis(-50, Vec3::up);
        AddBox(*mesh, {0.022f, 0.02f, 0.18f}, Own(scarPink), cut);
        const Vec3 eye = EyeSpot();
        const Vec3 out = (eye - Vec3{0, BodyAt(eye.z).rise, eye.z}).Normalized();
        AddCylinder(*mesh, 0.058f * look.eyes, 0.05f * look.eyes, 0.03f, 7, Own(patchBlack),
                    {.position = eye + out * 0.022f, .rotation = Quat::FromTo(Vec3::up, out)});
    }

    // Two rows a side and one down the spine, as a whale shark wears them.
    void AddSpots() {
        const int first = mesh->TriangleCount();
        for (int i = 0; i < 4; ++i) {
            const float z = Along(0.46f - 0.17f * static_cast<float>(i));
            for (const float around : {i % 2 == 0 ? 32.0f : 52.0f, i % 2 == 0 ? 72.0f : 88.0f})
                AddBox(*mesh, {0.036f, 0.01f, 0.036f}, Tone(SharkTone::Markings), OnSkinFacing(z, around, 0.99f));
        }
        MirrorX(*mesh, first);
        for (int i = 0; i < 3; ++i)
            AddBox(*mesh, {0.03f, 0.01f, 0.03f}, Tone(SharkTone::Markings),
                   OnSkinFacing(Along(0.38f - 0.17f * static_cast<float>(i)), 0, 0.99f));
    }

    // Horns curling up and out from the brows, and a ring through the snout.
    void AddHorns() {
        const int first = mesh->TriangleCount();
        const Vec3 base = OnSkin(Along(0.44f), 40, 0.95f);
        AddLathe(*mesh, std::array<Vec2, 4>{{{0.032f, 0}, {0.026f, 0.05f}, {0.016f, 0.1f}, {0, 0.14f}}}, 6,
                 Own(hornIvory), {.position = base, .rotation = Quat::Euler(25, 0, -62)});
        MirrorX(*mesh, first);
        const float tip = Along(0.66f);
        AddTorus(
            *mesh, 0.032f, 0.009f, 8, 3, Own(ringGold),
            {.position = {0, BodyAt(tip).rise - 0.035f, tip + 0.015f}, .rotation = Quat::AngleAxis(90, Vec3::forward)});
    }

    // The goblin's long flat snout, out over its jaws.
    void AddBlade() {
        const float from = Along(0.52f);
        const auto outline = BothSides(
            {{0, snoutTip}, {0.045f, snoutTip - 0.02f}, {0.06f, snoutTip - 0.09f}, {0.075f, from}, {0, from - 0.02f}});
        AddSlab(*mesh, outline, 0.035f * look.depth, Tone(SharkTone::Back),
                {.position = {0, BodyAt(from).rise + 0.045f * look.depth, 0}, .rotation = level});
    }

    // Seams between panels, bolts down the spine and a lamp on the head.
    void AddRobotParts() {
        for (const float z : {0.3f, 0.06f, -0.2f})
            AddHoop(Along(z), 110, 0.022f, Tone(SharkTone::Markings), 3);
        for (const float z : {0.42f, 0.18f, -0.06f})
            AddCylinder(*mesh, 0.028f, 0.022f, 0.03f, 6, Tone(SharkTone::Markings),
                        {.position = OnSkin(Along(z), 0, 0.96f)});
        const float head = Along(0.56f);
        AddBox(*mesh, {0.05f, 0.03f, 0.05f}, Own(lampWhite, 0, lit),
               {.position = OnSkin(head, 0, 1.0f) + Vec3{0, 0.01f, 0}});
        // Rivets in two rows down each flank.
        const int rivets = mesh->TriangleCount();
        for (const float around : {68.0f, 112.0f})
            for (const float z : {0.36f, 0.2f, 0.0f, -0.16f}) {
                Placement at = OnSkinFacing(Along(z), around, 0.97f);
                AddCylinder(*mesh, 0.016f, 0.013f, 0.03f, 5, Tone(SharkTone::Markings), at);
            }
        MirrorX(*mesh, rivets);
    }

    // Candy crystals down the back in the shark's own colours.
    void AddCrystals() {
        constexpr std::array<SharkTone, 3> tones{SharkTone::Fins, SharkTone::Markings, SharkTone::Belly};
        for (int i = 0; i < 9; ++i) {
            const float z = Along(0.48f - 0.08f * static_cast<float>(i));
            const float around = (i % 3 - 1) * 30.0f;
            Placement at = OnSkinFacing(z, around, 0.96f);
            at.rotation = at.rotation * Quat::AngleAxis(static_cast<float>(i) * 37, Vec3::up);
            AddCylinder(*mesh, 0.04f, 0, 0.09f + 0.03f * static_cast<float>(i % 2), 4,
                        Tone(tones[static_cast<size_t>(i) % tones.size()]), at);
        }
        for (const float z : {0.34f, 0.1f, -0.14f})
            AddHoop(Along(z), 100, 0.03f, Tone(SharkTone::Markings));
    }

    // Long ears standing up from the head, pink inside, a round tail and two buck teeth.
    void AddEars() {
        const int first = mesh->TriangleCount();
        const auto ear = BothSides({{0, 0.34f}, {0.045f, 0.29f}, {0.065f, 0.16f}, {0.05f, 0.03f}, {0, 0}});
        const auto inner = BothSides({{0, 0.29f}, {0.028f, 0.25f}, {0.04f, 0.15f}, {0, 0.05f}});
        const Vec3 root = OnSkin(Along(0.4f), 28, 0.9f);
        // Faces out to the side, leaning out and back, so that they show from above and beside.
        const Quat stand =
            Quat::AngleAxis(-32, Vec3::forward) * Quat::AngleAxis(-20, Vec3::right) * Quat::AngleAxis(-90, Vec3::up);
        AddSlab(*mesh, ear, 0.024f, Tone(SharkTone::Back), {.position = root, .rotation = stand});
        AddSlab(*mesh, inner, 0.01f, Tone(SharkTone::Markings),
                {.position = root + stand * Vec3{0, 0, -0.015f}, .rotation = stand});
        const float tooth = Along(0.672f);
        AddBox(*mesh, {0.026f, 0.034f, 0.012f}, Own(toothWhite),
               {.position = {0.015f, JawEdgeAt(tooth).y - 0.006f, tooth}});
        MirrorX(*mesh, first);
        const float tail = Along(-0.42f);
        AddBall(*mesh, 0.05f, 7, 4, Tone(SharkTone::Belly), {.position = {0, OnSkin(tail, 0).y + 0.02f, tail}});
    }

    // Ribs round the flanks, and the bones of the spine down the back.
    void AddBones() {
        for (int i = 0; i < 6; ++i)
            AddHoop(Along(0.32f - 0.09f * static_cast<float>(i)), 105, 0.028f, Tone(SharkTone::Fins));
        for (int i = 0; i < 5; ++i) {
            const float z = Along(0.36f - 0.15f * static_cast<float>(i));
            AddBox(*mesh, {0.03f, 0.03f, 0.1f}, Tone(SharkTone::Fins), {.position = OnSkin(z, 0, 1.02f)});
        }
    }

    const SharkLook& look;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

} // namespace

std::shared_ptr<Mesh> MakeSharkMesh(const SharkLook& look) {
    return SharkBuilder(look).Build();
}
