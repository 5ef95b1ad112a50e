#pragma once

#include "platform/render/CameraView.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Template.h"

// Photographs that wait for the renderer, which takes them just before its next frame once their subject is ready.
struct PendingPhotograph {
    PhotographSubject subject;
    CameraView view;
    std::shared_ptr<Texture> picture;
};

struct ReadyPhotograph {
    Template subject;
    CameraView view;
    std::shared_ptr<Texture> picture;
};

// Those whose subject is ready, or, when `waits`, every one whose subject can be waited for. The rest stay pending.
std::vector<ReadyPhotograph> TakeReadyPhotographs(bool waits);
