#pragma once

#include "content/models/MeshKit.h"

enum class PowerUpType;

// What the shark collects in a run: coins, the power-ups' tokens, the sunken chest and the magnet's ring.
// All wear their own colours on one shared material.

// A gold coin standing on its edge, 2 across, facing +z.
std::shared_ptr<Mesh> MakeCoinMesh();
// A glowing token of radius 1 in the kind's colour, standing upright, with the kind's picture on both faces: a star,
// a coin, a shield, a cross, a horseshoe magnet, a wave or a clock.
std::shared_ptr<Mesh> MakePowerUpToken(PowerUpType type);
// A wooden chest with gold bands, 4 wide, standing on y = 0.
std::shared_ptr<Mesh> MakeChestMesh();
// A thin glowing ring of radius 1 lying level.
std::shared_ptr<Mesh> MakeMagnetRing();
// A glowing red ring of radius 1 lying level, crossed by a bar: what the shark is still too small to bite.
std::shared_ptr<Mesh> MakeTooBigMark();
std::shared_ptr<Material> ConsumableMaterial();
