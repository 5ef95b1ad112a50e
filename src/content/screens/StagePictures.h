#pragma once

#include "platform/render/Sprite.h"

#include <string_view>

// The picture of a stage for the picker and the run's card, by the `stageImage` name of the unlock table: a
// photograph of the stage itself, from over the water where the shark starts, looking in at its town. An unknown
// name gets the first stage's. Taken once and kept. Until the stage's land is made, in the background, and a frame is
// drawn, it shows the stage's sea.
Sprite StagePicture(std::string_view imageName);

// Whether the picture that was asked for last still shows its placeholder.
bool StagePicturesPending();
