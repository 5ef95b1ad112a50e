#pragma once

#include "content/models/BoatModels.h"

#include "content/sounds/Sounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Template.h"

class RandomizePitch;
class TextWidget;
class Trail;

// Pieces that the match's entities share.
namespace EntityParts {

// Layout units to a world unit on the entities' floating canvases, so that their texts are drawn at a fair size.
inline constexpr float unitsPerWorldUnit = 10;

// The camera's pitch, at which a floating canvas reads square on.
inline constexpr float facingCameraTilt = 57;
// A canvas that floats over the water, `size` layout units large, tilted back about x by `tilt` degrees from its
// parent's rotation.
SceneObject& AddFloatingCanvas(SceneObject& parent, std::string name, Vec2 size, float tilt = facingCameraTilt);
TextWidget& AddFloatingText(SceneObject& canvas, std::string name, std::string text, float size, Vec2 box, Vec2 at);

// A sound on a child of its own, played at a wavering pitch each time.
RandomizePitch& AddPitchedSound(SceneObject& parent, std::string name, Sound sound);

// Foam on the water behind whatever moves, in world units: it widens from `startWidth` to `endWidth` as it fades
// over `lifetime` seconds, with its texture repeating every `textureLength` widths.
struct Wake {
    float startWidth = 3, endWidth = 7.5f;
    float lifetime = 1.8f;
    float textureLength = 4;
    float opacity = 0.7f;
};
Trail& AddWake(SceneObject& object, const Wake& wake);

// The three stages of a boat under `parent`, as "baseBoat", "secondBoat" and "thirdBoat", the first one showing.
std::array<SceneObject*, boatStages> AddBoatStages(SceneObject& parent,
                                                   const std::array<std::shared_ptr<Mesh>, boatStages>& stages,
                                                   const std::shared_ptr<Material>& material);

// A burst of particles that removes itself once it has played, or only hides itself when it is pooled.
struct Burst {
    int count = 20;
    float speed = 6, spread = 1;
    float size = 0.6f;
    float lifetime = 0.8f;
    std::vector<Color> tints;
    float gravity = 8;
    bool pooled = false;
};
Template BurstEffect(std::string name, const Burst& burst);
// The same burst on an effect that a recipe builds.
void AddBurst(SceneObject& effect, const Burst& burst);

// The ring on the water round something of a run that the shark is too small to bite yet, `radius` across its
// middle, shown only while that lasts.
void AddTooBigMark(SceneObject& root, int32_t levelRequirement, float radius);

} // namespace EntityParts
