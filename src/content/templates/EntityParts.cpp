/*
 * Makes the small parts that the match's entities are put together from: floating canvases and
 * texts, sounds at a varying pitch, particle bursts, wakes, boat stages and the ring round what is
 * too big to bite. Each function adds children or components to an object it is given, and most
 * return what they added so that the caller can store or adjust it. BurstEffect instead wraps
 * AddBurst in a template, for effects that are made during play.
 */
#include "content/templates/EntityParts.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Resources.h"
#include "platform/render/Trail.h"

#include "content/models/ConsumableModels.h"
#include "content/screens/MatchHudParts.h"
#include "core/behaviours/DestroyTimed.h"
#include "core/behaviours/DisableTimed.h"
#include "mordaxmode/actors/TooBigMark.h"
#include "platform/render/Particles.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextWidget.h"
#include "ui/audio/RandomizePitch.h"

namespace EntityParts {

SceneObject& AddFloatingCanvas(SceneObject& parent, std::string name, Vec2 size, float tilt) {
    SceneObject& canvas = parent.AddChild(std::move(name), {.rotation = Quat::Euler(tilt, 0, 0)});
    // Scales layout units down to the world: at 10 to a unit, a canvas 320 wide spans 32 units.
    // Sizes and positions on it are therefore given in layout units.
    canvas.SetLocalScale(1 / unitsPerWorldUnit);
    canvas.AddWith<Canvas>([](Canvas& made) {
        made.space = CanvasSpace::World;
        made.worldStage = DrawStage::AboveWorld;
    });
    // GetOrAdd works whether or not the Canvas has already brought a WidgetRect along.
    canvas.GetOrAdd<WidgetRect>().SetSizeDelta(size);
    return canvas;
}

TextWidget& AddFloatingText(SceneObject& canvas, std::string name, std::string text, float size, Vec2 box, Vec2 at) {
    TextWidget& label = MatchHudParts::AddHudText(canvas, std::move(name), std::move(text), size, box);
    label.Rectangle().Pin(Anchor::center, at);
    return label;
}

RandomizePitch& AddPitchedSound(SceneObject& parent, std::string name, Sound sound) {
    SceneObject& holder = parent.AddChild(std::move(name));
    AudioSource& source = AddPositionalSound(holder, sound);
    // The source and the RandomizePitch share one holder, so the returned component can be played
    // without the caller knowing the source.
    return holder.AddWith<RandomizePitch>([&](RandomizePitch& pitched) { pitched.sfx = source; });
}

Template BurstEffect(std::string name, const Burst& burst) {
    // The burst is captured by copy, since the recipe runs long after the caller's Burst, often a
    // temporary, is gone.
    return {std::move(name), [burst](SceneObject& effect) { AddBurst(effect, burst); }};
}

void AddBurst(SceneObject& effect, const Burst& burst) {
    Particles& particles = effect.Add<Particles>();
    particles.burst = burst.count;
    particles.duration = 0.2f;
    particles.radius = burst.spread;
    particles.coneAngle = {0, 70};
    // `speed`, `lifetime` and `size` in a Burst are upper limits. Particles vary below them, so a
    // speed of 9 gives 4.5 to 9, and a lifetime of 0.7 gives 0.42 to 0.7 seconds.
    particles.speed = {burst.speed * 0.5f, burst.speed};
    particles.gravity = burst.gravity;
    particles.drag = 0.5f;
    particles.endsInWater = true;
    particles.lifetime = {burst.lifetime * 0.6f, burst.lifetime};
    particles.size = {burst.size * 0.6f, burst.size};
    particles.endSize = 0.3f;
    particles.startColor = Color::white;
    particles.tints = burst.tints;
    // No particle outlives burst.lifetime, so the extra half second lets the last ones fade before
    // the effect goes: a lifetime of 0.8 retires it after 1.3 seconds.
    const float retireAfter = burst.lifetime + 0.5f;
    // A pooled effect is used again and may only be switched off; destroying it would leave its
    // pool with a dead object.
    if (burst.pooled)
        effect.Add<DisableTimed>().disableAfterSeconds = retireAfter;
    else
        effect.Add<DestroyTimed>().destroyTime = retireAfter;
}

} // namespace EntityParts

Trail& EntityParts::AddWake(SceneObject& object, const Wake& wake) {
    Trail& trail = object.Add<Trail>();
    trail.material = Material::Effect(Resources::Foam());
    trail.surfaceHeight = 0.1f;
    trail.lifetime = wake.lifetime;
    trail.startWidth = wake.startWidth;
    trail.endWidth = wake.endWidth;
    trail.textureLength = wake.textureLength;
    // Opacity goes into the alpha alone; white leaves the foam texture's own colours as they are.
    trail.startColor = Color::white.WithAlpha(wake.opacity);
    return trail;
}

std::array<SceneObject*, boatStages>
EntityParts::AddBoatStages(SceneObject& parent, const std::array<std::shared_ptr<Mesh>, boatStages>& stages,
                           const std::shared_ptr<Material>& material) {
    // There must be a name for every stage. If boatStages grew, the entries left over would be
    // null pointers, which cannot be turned into a child's name.
    constexpr std::array<const char*, boatStages> names{"baseBoat", "secondBoat", "thirdBoat"};
    std::array<SceneObject*, boatStages> shown{};
    for (size_t stage = 0; stage < stages.size(); ++stage) {
        shown[stage] = &parent.AddChild(names[stage]);
        shown[stage]->Add<MeshRenderer>(stages[stage], material);
        shown[stage]->SetActive(stage == 0);
    }
    return shown;
}

void EntityParts::AddTooBigMark(SceneObject& root, int32_t levelRequirement, float radius) {
    // A requirement of zero or less adds nothing at all, neither the ring nor the component.
    if (levelRequirement <= 0)
        return; // Food from the first bite.
    // Made when the first ring is needed and shared by all later ones; the radius comes from
    // scaling the child, not from the mesh.
    static const std::shared_ptr<Mesh> ring = MakeTooBigMark();
    SceneObject& mark = root.AddChild("tooBig", {.position = {0, 0.3f, 0}});
    mark.SetLocalScale(radius);
    mark.Add<MeshRenderer>(ring, ConsumableMaterial());
    // Hidden until TooBigMark, which gets the ring and the level needed, decides to show it.
    mark.SetActive(false);
    root.AddWith<TooBigMark>([&](TooBigMark& added) {
        added.mark = mark;
        added.levelRequirement = levelRequirement;
    });
}
