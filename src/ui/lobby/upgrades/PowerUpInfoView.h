#pragma once

#include "platform/scene/Component.h"

#include <string>

class Button;
class TextWidget;
class ViewTransitionEvents;

// The popup that tells what a power-up does.
class PowerUpInfoView : public Component {
public:
    Handle<TextWidget> powUpNameLbl, description;
    Handle<Button> closeButton;
    Handle<ViewTransitionEvents> transition; // On the popup's own object.

    void Show(const std::string& powUpName, const std::string& powUpDescription);
    void Hide();
};
