#pragma once

#include "platform/render/Sprite.h"

#include <string_view>

// The picture of a stage for the picker and the run's card, by the `stageImage` name of the unlock table: a
// photograph of the stage itself, from over the water where the shark starts, looking in at its town. An unknown
// name gets the first stage's. Taken once and kept; it shows the next time a frame is drawn.
Sprite StagePicture(std::string_view imageName);

// Whether a picture that was asked for is still to be made.
bool StagePicturesPending();
