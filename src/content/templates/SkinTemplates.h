#pragma once

#include "platform/scene/Template.h"

#include <string_view>

struct BoatLook;
struct SharkLook;

// The skins of the networked match, each a template named by its model path in data/skins.json: "models/sharks/"
// or "models/boats/" and the model's name. Every one carries its holder of references. They are made at unit size,
// heading toward +z on the water: a shark is 1.4 long, and its avatar scales it by its row's size; a boat is 14 long.
namespace SkinTemplates {

inline constexpr std::string_view sharkFolder = "models/sharks/";
inline constexpr std::string_view boatFolder = "models/boats/";

// The Mordax model of a shark look, with its mouth, body, wake, bite and arrow base.
Template Shark(const SharkLook& look);
// A boat look's three stages, its hull trigger of radius 9, the circle of its reach and its wake.
Template Boat(const BoatLook& look);

// The skin that a model path names; empty for a path that no look draws. Each is made once and shared.
Template Named(std::string_view modelPath);

} // namespace SkinTemplates
