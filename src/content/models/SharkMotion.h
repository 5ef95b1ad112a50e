#pragma once

#include "platform/animation/AnimatorGraph.h"

// How a shark skin moves, for an Animator on the skin or above it. `body` names the object whose MeshRenderer wears
// the shark's mesh; "" is the animator's own. The tail beats all the while, the body bends into the turn that the
// float "XDIR" gives (-1 hard left to 1 hard right), the jaw snaps on the trigger "ATTACK", and the tail lashes on
// "DASH". Make it once for each body name and share it.
SharedAnimatorGraph MakeSharkMotion(const std::string& body);
// The same for the shark of a run, which also rolls over and sinks on "DIED" and comes back up in "Transform2".
SharedAnimatorGraph MakeRunSharkMotion(const std::string& body);

// What the motion comes to, for those who pose a shark themselves.
namespace SharkMotion {
inline constexpr float beat = 0.7f;     // Seconds for one beat of the tail.
inline constexpr float sway = 0.09f;    // How far the tail swings, as a share of the spine.
inline constexpr float fullTurn = 0.3f; // The bend at an XDIR of 1.
inline constexpr float bite = 40;       // Degrees that the jaw drops.
inline constexpr float biteTime = 0.22f;
inline constexpr float dashTime = 0.5f; // As long as the dash lasts.
inline constexpr float deathTime = 0.8f;
inline constexpr float reviveTime = 0.9f;
} // namespace SharkMotion
