#pragma once

#include "platform/render/Trail.h"

// Switches a wake off and on without leaving a streak from where it last was.
class TrailRef : public Component {
public:
    Handle<Trail> trail;

    void ClearTrail() {
        if (!trail)
            return;
        trail->isEmitting = false;
        trail->Clear();
    }
    void EnableTrail() {
        if (!trail)
            return;
        trail->Clear();
        trail->isEmitting = true;
    }
};
