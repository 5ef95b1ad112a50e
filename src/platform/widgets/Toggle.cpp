/*
 * Keeps a toggle's state, its two marks and its group in step. SetOn carries out each change: it
 * turns off the rest of the group, switches the marks, then tells the listeners. OnEnable and
 * OnDisable join and leave the group.
 */
#include "platform/widgets/Toggle.h"

Toggle* ToggleGroup::Chosen() const {
    for (const Handle<Toggle>& member : members)
        if (Toggle* toggle = member.Get(); toggle && toggle->IsRunning() && toggle->IsOn())
            return toggle;
    return nullptr;
}

void Toggle::SetOn(bool on) {
    if (on == isOn) {
        ShowState();
        return;
    }
    // The others go off while this one is still off, so their listeners may find Chosen() null.
    if (on)
        TurnOthersOff();
    isOn = on;
    ShowState();
    changed.Invoke(isOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* joined = group.Get()) {
        std::erase_if(joined->members, [](const Handle<Toggle>& member) { return !member; });
        if (std::ranges::find(joined->members, Handle<Toggle>(this)) == joined->members.end())
            joined->members.emplace_back(this);
        if (isOn)
            TurnOthersOff();
    }
    ShowState();
}

void Toggle::OnDisable() {
    Control::OnDisable();
    if (ToggleGroup* joined = group.Get())
        std::erase(joined->members, Handle<Toggle>(this));
}

void Toggle::OnClick(const PointerData& pointer) {
    if (!IsUsable())
        return;
    const ToggleGroup* joined = group.Get();
    // This returns before clicked too, so pressing the chosen toggle is silent.
    if (isOn && joined && !joined->allowsNone)
        return;
    SetOn(!isOn);
    clicked.Invoke();
}

void Toggle::TurnOthersOff() {
    ToggleGroup* joined = group.Get();
    if (!joined)
        return;
    // A copy, since a listener may enable or disable toggles and so alter members during the loop.
    for (const Handle<Toggle> member : std::vector(joined->members))
        if (Toggle* other = member.Get(); other && other != this && other->isOn)
            other->SetOn(false);
}

void Toggle::ShowState() {
    if (SceneObject* mark = onMark.Get())
        mark->SetActive(isOn);
    if (SceneObject* mark = offMark.Get())
        mark->SetActive(!isOn);
}
