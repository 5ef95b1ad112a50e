#pragma once

#include "platform/render/Sprite.h"

#include <string_view>

// The picture of a stage for the picker, by the `stageImage` name of the unlock table: a little painted view of its
// shore, sky and time of day. An unknown name gets the island's. Painted afresh on each call: keep it.
Sprite StagePicture(std::string_view imageName);
