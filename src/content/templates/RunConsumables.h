#pragma once

#include "platform/scene/Template.h"

#include <memory>
#include <string_view>

struct SunkenChestConfig;

// What a run's shark collects and what answers it: the swimmers ("run/pickups/Swimmer"), the coin ("run/Coin"), the
// seven power-ups ("run/powerups/" + the kind's name), the splash and collect effects ("run/effects/Splash",
// "run/effects/Collect"), the sunken chest and the magnet. The pooled ones carry an ObjectID, and the effects hide
// themselves when they have played so that the effects pool can hand them out again.
namespace RunConsumables {

// By the names that data/pools.json gives them; empty for a name that none of them has. Each is made once and shared.
Template Named(std::string_view path);

// The run's one chest: hidden, its take trigger off, until the chest spawner brings it up.
Template Chest(std::shared_ptr<const SunkenChestConfig> kinds);

// The run scene's magnet, off until the magnet power-up is taken: its pull zone is disabled and its ring hidden.
Template Magnet();

} // namespace RunConsumables
