#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Button;
class Toggle;

// The consent screen. The accept button works only while the consent box is ticked, and only once.
class LegalNoticeView : public Component {
public:
    Handle<Toggle> consentCheck;
    Handle<Button> acceptButton;
    std::vector<Handle<SceneObject>> graphicElements; // Shown as the screen wakes.

    // For a scene button: asks for consent again at the next launch.
    void DeletePref();

    void OnWake() override;

private:
    void OnConsentChanged(bool isTicked);
    void Accept();

    bool hasAccepted = false;
};
