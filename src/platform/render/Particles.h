#pragma once

#include "platform/math/Random.h"
#include "platform/render/DrawList.h"

// Each particle draws its own value from in between.
struct Spread {
    float min = 0, max = min;
};

// Lengths are in local units, so an effect grows with its object.
struct ParticleSettings {
    enum class Facing {
        Camera,
        Motion, // Toward the camera, and drawn out along the way it flies.
        Up,     // Lies on the water, as a ring or a patch of foam does.
    };

    std::shared_ptr<Material> material; // None is a plain round dot.
    Facing facing = Facing::Camera;

    int burst = 0;      // At the start of each play.
    float rate = 0;     // A second, for `duration`.
    float duration = 1; // Seconds.
    bool loops = false; // Keeps up the rate until it is stopped.
    bool playsOnEnable = true;

    float radius = 0;          // Of the disc, across `direction`, on which they start.
    Vec3 direction = Vec3::up; // Local.
    Spread coneAngle{0, 30};   // Degrees away from `direction`, outward from the disc's middle.
    Spread speed{1};
    float gravity = 0;
    float drag = 0;             // At 1 a particle loses 63% of its speed in a second.
    bool endsInWater = false;   // Gone once it falls below the world's height 0.
    bool followsObject = false; // Otherwise particles stay where they were let go.

    Spread lifetime{1};
    Spread size{1};
    float endSize = 1; // As a share of the first size.
    Spread spin;       // Degrees a second.
    Color startColor, endColor = Color::white.WithAlpha(0);
    std::vector<Color> tints; // Each particle takes one, if there are any.
};

// Particles are worked out from the game's clock when a frame is drawn, so they cost nothing while nobody watches.
// Play, Stop and Clear also reach the particles on the object's descendants.
class Particles final : public DrawSource, public ParticleSettings {
public:
    Particles() = default;
    explicit Particles(ParticleSettings settings) : ParticleSettings(std::move(settings)) {}

    void Play();
    // Lets those in the air live on.
    void Stop();
    void Clear();
    // Emitting, or with particles that may still be in the air.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    DrawStage Stage() const override { return facing == Facing::Up ? DrawStage::Surface : DrawStage::World; }
    int DrawOrder() const override { return 1; }
    void Draw(DrawList& list, const CameraView& view) override;

private:
    struct Particle {
        Vec3 origin, velocity;
        double birth;
        float lifetime, size, scale, angle, spin;
        Color tint;
    };
    struct Burst {
        double time;
        Placement placement;
    };

    void Begin();
    void Forget();
    void CatchUp();
    void Emit(double birth, const Placement& from);

    std::vector<Particle> particles;
    std::vector<Burst> dueBursts;
    RandomSource random{Id().serial};
    double emittedUntil = 0;
    double emissionEnd = -std::numeric_limits<double>::infinity();
    double lastDrawTime = 0;
    Vec3 lastDrawPosition;
};
