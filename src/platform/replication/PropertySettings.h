#pragma once

#include <cstdint>
#include <string>

// How the schema describes one replicated property: what it holds, who may write it, who receives it, how it
// travels, and what it drives. A layout hands these out from Add, for chained settings:
//
//     layout.Add(&SharkState::XDIR, "XDIR").ToOthers().OwnerOrController().Animated(AnimatorDirection::FromProperty,
//     0.1f);

enum class PropertyKind { Float, Integer, Bool, String, Color, Vector, Quaternion, Transform, Trigger, Entity };

// Bits of a filter mask: a property travels to a peer whose bit is set.
namespace Filter {
inline constexpr uint32_t toController = 0x80000000;
inline constexpr uint32_t toOthers = 0x40000000;
inline constexpr uint32_t everyone = toController | toOthers;
} // namespace Filter

// The axes of a vector, or of Euler angles, that travel; one that is left out reads 0 where it arrives.
namespace Axes {
inline constexpr uint8_t x = 1, y = 2, z = 4, all = 7;
} // namespace Axes

enum class RotationForm { Whole, Euler };

enum class WriteRule {
    Owner,
    OwnerOrController,
    Anyone, // Command parts and events.
};

enum class AnimatorDirection {
    None,
    // What is written through the accessor is pushed into the animator on every peer.
    FromProperty,
    // The owner's or controller's own animator sets it; the library reads it back and sends it.
    FromAnimator,
};

struct PropertySettings {
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    int priority = 1; // 1 to 100.
    uint32_t filter = Filter::everyone;
    WriteRule writer = WriteRule::Owner;

    uint8_t positionAxes = Axes::all; // Vectors, and the position of a transform.
    RotationForm rotationForm = RotationForm::Whole;
    uint8_t eulerAxes = Axes::all;

    // Transforms: interpolated where they arrive, unless two samples lie further apart than this for each tick
    // between them, when the later one is taken at once.
    float snapMagnitude = 10;
    // Sent unreliably with the transforms, newest wins, rather than in the ordered stream: turn values.
    bool streamed = false;

    AnimatorDirection animator = AnimatorDirection::None;
    float animatorDamping = 0; // Seconds; floats only.
    int animatorLayer = 0;

    // Command results: how a correction of the controller would be blended over smoothing frames.
    bool correctionSmoothing = false;
    float correctionSnap = 0;

    PropertySettings& ToOthers() {
        filter = Filter::toOthers;
        return *this;
    }
    PropertySettings& FilterMask(uint32_t mask) {
        filter = mask;
        return *this;
    }
    PropertySettings& OwnerOrController() {
        writer = WriteRule::OwnerOrController;
        return *this;
    }
    PropertySettings& Priority(int value) {
        priority = value;
        return *this;
    }
    PropertySettings& Position(uint8_t axes) {
        positionAxes = axes;
        return *this;
    }
    PropertySettings& EulerRotation(uint8_t axes) {
        rotationForm = RotationForm::Euler;
        eulerAxes = axes;
        return *this;
    }
    PropertySettings& Snap(float magnitude) {
        snapMagnitude = magnitude;
        return *this;
    }
    PropertySettings& Streamed() {
        streamed = true;
        return *this;
    }
    PropertySettings& Animated(AnimatorDirection direction, float damping = 0, int layer = 0) {
        animator = direction;
        animatorDamping = damping;
        animatorLayer = layer;
        return *this;
    }
    PropertySettings& CorrectionSmoothing(float snap) {
        correctionSmoothing = true;
        correctionSnap = snap;
        return *this;
    }
};
