#pragma once

#include "platform/scene/Template.h"

#include <string_view>

// Every template that the game's data names by path: shark and boat skins ("models/sharks/", "models/boats/"), the
// run's shark skins ("run/sharks/"), wrecks ("models/wrecks/"), arenas ("levels/"), the boats that stand in the
// run's stages ("run/pickups/"), and the run's hunters, their shots and their guns' effects ("run/hunters/",
// "run/bullets/", "run/effects/Muzzle" and "run/effects/Hit"), what the run's shark collects (RunConsumables), and
// the rising score of the run's HUD ("run/FloatingScore"). Empty for a path that names nothing.
Template NamedTemplate(std::string_view path);
