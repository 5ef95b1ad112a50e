/*
 * Keeps only each particle's start and works out its place from its age at every draw, with no
 * step from frame to frame. Begin opens a span of emission and queues the burst; CatchUp turns the
 * queue and the rate into particles up to the present; Draw calls it, drops the dead and adds a
 * patch for each one that shows. All of this runs on Time::Now, so a system that went undrawn for
 * a while fills in what it owes at the next draw.
 */
#include "platform/render/Particles.h"

#include "platform/device/Screen.h"
#include "platform/render/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace {

constexpr size_t maxParticles = 2000; // For each system; past this, new ones are dropped.

// Lower quality levels let fewer particles go.
float QualityShare() {
    // One share for each quality level from 0 to 5, with the level clamped into the table. Without
    // a Screen nothing is thinned out.
    static constexpr std::array<float, 6> shares{0.35f, 0.5f, 0.75f, 1, 1, 1};
    const Screen* screen = Engine::Find<Screen>();
    return screen ? shares[static_cast<size_t>(std::clamp(screen->qualityLevel, 0, 5))] : 1;
}

// Takes the bounds in either order. A spread of a single value uses up no random number.
float Draw(RandomSource& random, const Spread& spread) {
    return spread.max == spread.min ? spread.min
                                    : random.Float(std::min(spread.min, spread.max), std::max(spread.min, spread.max));
}

float Longest(const Spread& spread) {
    return std::max(spread.min, spread.max);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product of nearly parallel vectors is close to zero, so a direction that runs
    // mostly along y is crossed with forward instead of up. The direction should be of unit length
    // for the 0.9 to mean what it does here.
    return Cross(std::abs(direction.y) < 0.9f ? Vec3::up : Vec3::forward, direction).Normalized();
}

// Where a particle has flown in `t` seconds, with drag slowing it and gravity pulling it down.
Vec3 Flight(Vec3 velocity, float gravity, float drag, float t) {
    const Vec3 pull{0, -gravity, 0};
    // Dividing by a drag near zero would blow up, so below this the path is the plain one without
    // drag.
    if (drag <= 1e-4f)
        return velocity * t + pull * (0.5f * t * t);
    // The seconds of full-speed flight that drag leaves: with drag 1 and t 1 this is 0.63, so
    // without gravity a speed of 10 covers 6.3 units.
    const float slowed = (1 - std::exp(-drag * t)) / drag;
    return (velocity + pull / drag) * slowed - pull * (t / drag);
}

Vec3 VelocityAt(Vec3 velocity, float gravity, float drag, float t) {
    const Vec3 pull{0, -gravity, 0};
    if (drag <= 1e-4f)
        return velocity + pull * t;
    const float decay = std::exp(-drag * t);
    return (velocity + pull / drag) * decay - pull / drag;
}

} // namespace

// Particles still in the air from an earlier play stay; the new run is added to them.
void Particles::Play() {
    Object().VisitTree(Inactive::Skip, [](SceneObject& object) {
        for (Particles* particles : object.FindAll<Particles>())
            if (particles->IsRunning())
                particles->Begin();
    });
}

void Particles::Stop() {
    const double now = Time::Now();
    Object().VisitTree(Inactive::Include, [now](SceneObject& object) {
        for (Particles* particles : object.FindAll<Particles>()) {
            // Lets go what is owed while the object is still where it was stopped; by the next
            // draw it may have moved. The min below keeps an emission that ended earlier from
            // being stretched to now.
            particles->CatchUp();
            particles->emissionEnd = std::min(particles->emissionEnd, now);
        }
    });
}

void Particles::Clear() {
    Object().VisitTree(Inactive::Include, [](SceneObject& object) {
        for (Particles* particles : object.FindAll<Particles>()) {
            particles->particles.clear();
            particles->dueBursts.clear();
            // Time before the clearing is no longer owed, or the next CatchUp would fill it with
            // particles again. The end of emission is untouched, so a looping system carries on.
            particles->emittedUntil = std::max(particles->emittedUntil, Time::Now());
        }
    });
}

bool Particles::IsPlaying() const {
    const double now = Time::Now();
    // The last particle may be born right at the end of emission and live the longest lifetime.
    // For a loop the end is infinite, so this holds until Stop.
    if (!dueBursts.empty() || now < emissionEnd + Longest(lifetime))
        return true;
    return std::ranges::any_of(particles, [now](const Particle& p) { return now < p.birth + p.lifetime; });
}

void Particles::OnEnable() {
    DrawSource::OnEnable();
    if (playsOnEnable)
        Begin();
}

void Particles::OnDisable() {
    Forget();
    DrawSource::OnDisable();
}

void Particles::Begin() {
    const double now = Time::Now();
    emittedUntil = now;
    emissionEnd = loops ? std::numeric_limits<double>::infinity() : now + duration;
    lastDrawTime = now;
    lastDrawPosition = Object().Position();
    // The burst is queued with its time and placement, not emitted yet. Played at 3.0 and first
    // drawn at 3.2, its particles start where the object was at 3.0 and are already 0.2 seconds
    // old.
    if (burst > 0)
        dueBursts.push_back({now, Object().WorldPlacement()});
}

void Particles::Forget() {
    particles.clear();
    dueBursts.clear();
    // Unlike Clear, this ends the emission too, so IsPlaying is false until the next Begin.
    emissionEnd = -std::numeric_limits<double>::infinity();
}

// Once the system is full, particles of a burst are dropped here, while the rate's loop in CatchUp
// checks the limit itself.
void Particles::Emit(double birth, const Placement& from) {
    if (particles.size() >= maxParticles)
        return;
    // A zero direction falls back on up, since the disc and the cone both need an axis.
    const Vec3 axis = direction.Normalized() == Vec3::zero ? Vec3::up : direction.Normalized();
    const Vec3 across = AnyPerpendicular(axis), beside = Cross(axis, across);
    const Vec2 onDisc = random.InsideUnitCircle();
    const Vec3 offset = (across * onDisc.x + beside * onDisc.y) * radius;
    // Tilts away from the axis, outward from the disc's middle where there is a disc.
    Vec3 outward = offset.Normalized();
    // With no radius there is no outward side, so a random one is picked and the cone fills evenly
    // all around.
    if (outward == Vec3::zero) {
        const float turn = random.Float(0, 2 * pi);
        outward = across * std::cos(turn) + beside * std::sin(turn);
    }
    // The leading colons reach the free function that picks from a Spread; the member Draw would
    // hide it.
    const float tilt = Radians(::Draw(random, coneAngle));
    const Vec3 way = axis * std::cos(tilt) + outward * std::sin(tilt);

    // Sizes and speeds are single numbers, so an unevenly scaled object lends them its largest
    // axis.
    const float scale = std::max({std::abs(from.scale.x), std::abs(from.scale.y), std::abs(from.scale.z)});
    // A following particle is stored in the object's space and placed at each draw; the others are
    // put into the world once, here. Speed takes the scale now only for the latter, as Draw
    // applies it for the former. The lifetime is kept above zero because Draw divides by it.
    Particle particle{
        .origin = followsObject ? offset : from.ToOuter(offset),
        .velocity = followsObject ? way * ::Draw(random, speed) : from.rotation * way * (::Draw(random, speed) * scale),
        .birth = birth,
        .lifetime = std::max(::Draw(random, lifetime), 1e-3f),
        .size = ::Draw(random, size) * scale,
        .scale = scale,
        .angle = random.Float(0, 360),
        .spin = ::Draw(random, spin),
        .tint = tints.empty() ? Color::white : random.Pick(tints),
    };
    particles.push_back(particle);
}

void Particles::CatchUp() {
    if (!IsRunning())
        return;
    const double now = Time::Now();
    const Placement current = Object().WorldPlacement();
    const float share = QualityShare();
    for (const Burst& due : dueBursts) {
        // Even the lowest quality leaves one: a burst of 1 at 0.35 rounds to 0 and is raised to 1.
        const int count = std::max(1, RoundToInt(static_cast<float>(burst) * share));
        for (int i = 0; i < count; ++i)
            Emit(due.time, due.placement);
    }
    dueBursts.clear();

    // Nobody needs particles that would already have died.
    const double until = std::min(now, emissionEnd);
    emittedUntil = std::max(emittedUntil, now - Longest(lifetime));
    const float perSecond = rate * share;
    if (perSecond > 0 && until > emittedUntil) {
        const double gap = 1.0 / perSecond;
        // With a gap of 0.1, emission done until 1.0 and the present at 1.25, births fall at 1.1
        // and 1.2, and the next is due at 1.3 whatever the frame rate. The tiny slack admits a
        // birth that rounding pushed just past the end.
        for (double birth = emittedUntil + gap; birth <= until + 1e-9 && particles.size() < maxParticles;
             birth += gap) {
            // Spread along the way the object came, so that a moving emitter leaves an even stream.
            const float along =
                now > lastDrawTime ? static_cast<float>((birth - lastDrawTime) / (now - lastDrawTime)) : 1;
            // Only the position is blended along the way; rotation and scale are those of the
            // present. Drawn at 2.0 and again at 2.1, a birth at 2.05 starts halfway.
            Placement from = current;
            from.position = Lerp(lastDrawPosition, current.position, along);
            Emit(birth, from);
            emittedUntil = birth;
        }
        emittedUntil = std::max(emittedUntil, until - gap); // What did not fit is not owed later.
    }
    lastDrawTime = now;
    lastDrawPosition = current.position;
}

void Particles::Draw(DrawList& list, const CameraView& view) {
    CatchUp();
    const double now = Time::Now();
    std::erase_if(particles, [now](const Particle& p) { return now >= p.birth + p.lifetime; });
    if (particles.empty())
        return;

    const Placement& placement = Object().WorldPlacement();
    // An opaque material is drawn as Transparent here, so that the patches can fade.
    const DrawList::Style style{.texture = material ? material->texture.get() : Resources::Disc().get(),
                                .blend = material && material->blend != Blend::Opaque ? material->blend
                                                                                      : Blend::Transparent};
    const Color materialColor = material ? material->color : Color::white;
    const Vec3 cameraRight = view.rotation * Vec3::right, cameraUp = view.rotation * Vec3::up;

    for (const Particle& p : particles) {
        const auto age = static_cast<float>(now - p.birth);
        const float share = age / p.lifetime;
        // A particle that follows its object flies in the object's own units.
        const float pull = followsObject ? gravity : gravity * p.scale;
        Vec3 position = p.origin + Flight(p.velocity, pull, drag, age);
        Vec3 velocity = VelocityAt(p.velocity, pull, drag, age);
        if (followsObject) {
            position = placement.ToOuter(position);
            velocity = placement.rotation * (velocity * p.scale);
        }
        // Skipped but not erased, so it counts toward the limit until its lifetime is over.
        if (endsInWater && position.y < 0)
            continue;
        // Size 2 with an endSize of 0.5 gives 0.75 at half its life: 2 * 0.75 / 2.
        const float half = p.size * Lerp(1, endSize, share) / 2;
        if (half <= 0)
            continue;
        const Pixel color = Lerp(startColor, endColor, share) * p.tint * materialColor;
        const float angle = Radians(p.angle + p.spin * age);
        const float c = std::cos(angle), s = std::sin(angle);
        Vec3 right, up;
        switch (facing) {
        case Facing::Camera:
            // Turning both axes by the same angle keeps them square to each other and in the plane
            // of the view.
            right = (cameraRight * c + cameraUp * s) * half;
            up = (cameraUp * c - cameraRight * s) * half;
            break;
        case Facing::Motion: {
            // The patch lies along the flight and turns its width to the camera, so the spin isn't
            // used. A particle at rest takes the camera's up, and one flying straight along the
            // line of sight has no side, so it takes the camera's right.
            const Vec3 way = velocity.Normalized() == Vec3::zero ? cameraUp : velocity.Normalized();
            Vec3 side = Cross(way, view.position - position).Normalized();
            if (side == Vec3::zero)
                side = cameraRight;
            right = side * half;
            up = way * (half + velocity.Length() * 0.04f); // Drawn out by its speed.
            break;
        }
        case Facing::Up:
            // Both axes have no y, so the patch lies flat and the angle turns it about the
            // vertical.
            right = Vec3{c, 0, s} * half;
            up = Vec3{-s, 0, c} * half;
            position.y += 0.02f; // Just above whatever it lies on.
            break;
        }
        list.AddPatch(style, position, right, up, color);
    }
}
