#pragma once

#include "content/models/MeshKit.h"

// The fisherman who skippers a boat at its first stage, in his own colours: any material will do, or none. He stands
// on y = 0 and faces +z, as tall as a person beside a boat of size 1.
std::shared_ptr<Mesh> MakeFishermanMesh();

// The characters who skipper the bonus boat, in their own colours and hats, standing as the fisherman does.
std::span<const std::string_view> BonusSkippers();
// Throws for a name that is not among them.
std::shared_ptr<Mesh> MakeBonusSkipperMesh(std::string_view name);

// The dinghy that a wrecked boat's skipper rows while he waits to put to sea again, with him in it. Its rail and
// floor name the boat's Hull and Deck entries, so it wears the material of the boat that was lost. It floats with its
// waterline on y = 0 and heads toward +z.
std::shared_ptr<Mesh> MakePaddleBoatMesh();
inline constexpr float paddleBoatLength = 4.4f;
