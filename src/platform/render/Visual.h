#pragma once

#include "platform/scene/Component.h"

struct Shot;

// A component that shows in the picture while it is running. One that overrides OnEnable or OnDisable calls these.
class Visual : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct Shot;

    virtual void Submit(Shot& shot) = 0;

    int listIndex = -1;
};
