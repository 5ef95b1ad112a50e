#pragma once

#include "platform/scene/Component.h"

// Asks for the storage permissions as it starts. The answers change nothing: the game runs on either way.
class AndroidPermissions : public Component {
public:
    void OnStart() override;
};
