#pragma once

#include "platform/scene/Component.h"

// Sets customer support up from the settings.
class SupportInstall : public Component {
public:
    void OnStart() override;
};
