#pragma once

#include "platform/animation/Curve.h"
#include "platform/scene/SceneObject.h"

// A number that clips can drive, on the descendant of the given name; "" is the animator's own object.
// It goes back to its rest value in states that leave it alone.
struct AnimatedValue {
    using Setter = std::function<void(SceneObject&, float)>;

    // {"panel", &Glow::strength}: rests at what the field held at first.
    template <class Owner>
    AnimatedValue(std::string target, float Owner::* field)
        : target(std::move(target)),
          name(NameOf(field)),
          set([field](SceneObject& object, float value) { object.Get<Owner>().*field = value; }),
          readRest([field](SceneObject& object) { return object.Get<Owner>().*field; }) {}

    // {"body", &Bend::SetAngle, 0}
    template <class Owner>
    AnimatedValue(std::string target, void (Owner::*setter)(float), float rest)
        : AnimatedValue(
              std::move(target), NameOf(setter),
              [setter](SceneObject& object, float value) { (object.Get<Owner>().*setter)(value); }, rest) {}

    // Clips that give the same target and name mean the same value.
    AnimatedValue(std::string target, std::string name, Setter set, float rest)
        : target(std::move(target)),
          name(std::move(name)),
          set(std::move(set)),
          readRest([rest](SceneObject&) { return rest; }) {}

    std::string target;
    std::string name;
    Setter set;
    std::function<float(SceneObject&)> readRest;

private:
    template <class Member>
    static std::string NameOf(Member member) {
        return typeid(Member).name() + std::string(reinterpret_cast<const char*>(&member), sizeof member);
    }
};

// Keyed changes to an animator's object and its descendants, which are named as for AnimatedValue.
//
//     AnimationClip().Scale("panel", {{0, 0}, {0.3f, 1, Ease::Overshoot}}).Turn("jaw", {{0, {}}, {0.1f, {40, 0, 0}}})
//
// Placements are relative to the target's rest: where its recipe, or other code since, has put it. So one clip suits
// objects of any size and place.
class AnimationClip {
public:
    enum class Property { Position, Rotation, Scale, Active, Value };

    struct Track {
        Property property;
        std::string target;
        Vec3Curve curve; // Flags and numbers use x.
        std::optional<AnimatedValue> value;
    };

    struct TimedCall {
        float time;
        std::function<void(SceneObject&)> call;
    };

    // An offset in the parent's space.
    AnimationClip& Move(std::string target, Vec3Curve offset);
    // Pitch, yaw and roll about the target's own axes. They may run past 360.
    AnimationClip& Turn(std::string target, Vec3Curve angles);
    AnimationClip& Scale(std::string target, const Curve& factor);
    AnimationClip& Stretch(std::string target, Vec3Curve factors);
    // Sets the active flag at each time: {{0, false}, {0.5f, true}}.
    AnimationClip& Show(std::string target, std::initializer_list<std::pair<float, bool>> changes);
    AnimationClip& Drive(AnimatedValue value, const Curve& curve);

    // An animation event. It is given the animator's object each time that play passes `time`.
    AnimationClip& Call(float time, std::function<void(SceneObject&)> call);
    // Calls a method of a component on the animator's object, or else on its nearest ancestor that has one.
    template <class Owner>
    AnimationClip& Call(float time, void (Owner::*method)()) {
        return Call(time, [method](SceneObject& object) {
            if (auto* owner = object.FindInParents<Owner>())
                (owner->*method)();
        });
    }

    // Without this a clip holds its last pose.
    AnimationClip& Loop();
    // Makes the clip last beyond its last key or call.
    AnimationClip& Lasting(float seconds);

    float Duration() const { return duration; }
    bool Loops() const { return loops; }
    const std::vector<Track>& Tracks() const { return tracks; }
    const std::vector<TimedCall>& Calls() const { return calls; }

private:
    AnimationClip& Add(Track track);

    std::vector<Track> tracks;
    std::vector<TimedCall> calls;
    float duration = 0;
    bool loops = false;
};
