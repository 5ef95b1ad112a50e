#pragma once

#include "platform/scene/Template.h"

class Radar;

// The boats' guns: their bullets, the heavy shot, and the effects that show where they fire and hit. Effects retire
// by themselves. All of it is bright and large enough to read from the match camera, about 110 units across.
namespace Weapons {

inline constexpr int heavyShotDamage = 10; // Times the shooter's boat level + 1.

Template Bullet();
Template HeavyBullet();
Template MuzzleFlash();
Template BulletHit();
Template HeavyHit();
// What OnDeathEvent shows where an avatar goes down.
Template SharkDeath();
Template BoatDeath();

// Gives a radar its gun: three muzzles, a bullet for each, and the heavy shot with its flash.
void DressGun(Radar& radar);

} // namespace Weapons
