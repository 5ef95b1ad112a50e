#pragma once

#include "platform/render/CameraView.h"
#include "platform/render/Texture.h"
#include "platform/scene/Template.h"

// Photographs that wait for the renderer, which takes them just before its next frame.
struct PendingPhotograph {
    Template subject;
    CameraView view;
    std::shared_ptr<Texture> picture;
};

std::vector<PendingPhotograph> TakePendingPhotographs();
