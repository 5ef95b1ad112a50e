#pragma once

#include "platform/widgets/Control.h"

class Toggle;

// Lets at most one of its toggles be on. Only toggles that are running belong to it.
class ToggleGroup final : public Component {
public:
    // Whether a click may turn off the toggle that is on.
    bool allowsNone = false;

    // The one that is on, if any.
    Toggle* Chosen() const;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> members;
};

class Toggle final : public Control {
public:
    // Each is active only in its state, and either may be missing.
    Handle<SceneObject> onMark, offMark;
    Handle<ToggleGroup> group;

    // For every change, whether by the player or by SetOn. In a group the one that goes off is heard first.
    WidgetEvent<bool> changed;
    // After the change, and only when the player made it.
    WidgetEvent<> clicked;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    void OnEnable() override;
    void OnDisable() override;
    void OnClick(const PointerData& pointer) override;

private:
    void TurnOthersOff();
    void ShowState();

    bool isOn = false;
};
