#pragma once

#include "platform/scene/Component.h"

class TextField;

// Puts the stored nickname into the text field on its object whenever that is shown.
class RefreshNickname : public Component {
public:
    void OnEnable() override;

private:
    Handle<TextField> nameField;
};
