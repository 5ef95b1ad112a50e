/*
 * Builds the settings window and connects it to the lobby menu's settings button. Two components
 * share the window: SettingsWindow takes the sliders and the action switch, SettingsPanel takes
 * vibration and support, and both get the same close button. A press on the vibration switch goes
 * through a toggle action, whose two event lists set the switch and the haptics together.
 */
#include "content/screens/SettingsScreen.h"

#include "content/screens/Builders.h"
#include "content/screens/LobbyMenu.h"
#include "core/behaviours/ToggleAction.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/SettingsPanel.h"
#include "ui/lobby/SettingsWindow.h"
#include "ui/store/RestorePurchasesButton.h"

SettingsPanel& AddSettingsWindow(SceneObject& parent, const LobbyMenu& menu) {
    const WindowParts window = AddWindow(parent, "settingsWindow", Translate("Settings/Txt_Title"), {960, 1420});
    SceneObject& body = window.body->Object();

    Slider& music = AddSliderRow(body, "musicSlider", Translate("Settings/Txt_Music"), AudioManager::floor, 0, 0);
    Slider& effects = AddSliderRow(body, "effectsSlider", Translate("Settings/Txt_Effects"), AudioManager::floor, 0, 0);
    Toggle& action = AddToggleRow(body, "actionToggle", Translate("Settings/Txt_ActionButton"));
    Toggle& vibration = AddToggleRow(body, "vibrationToggle", Translate("Settings/Txt_Vibrations"));
    Button& support =
        AddButton(body, "supportButton", fmt::format("{} {}", Icons::question, Translate("Settings/Btn_Support")),
                  mainTheme.secondary, {720, 0});
    // Usable until one restore has worked, which brings back what was bought on another device.
    AddButton(body, "restorePurchasesButton", Translate("Skins/Btn_RestorePurchases"), mainTheme.secondary, {720, 0})
        .Object()
        .Add<RestorePurchasesButton>();
    ViewTransitionEvents& transition = AddClosedTransition(*window.root);
    // The window starts closed, and this is the one place here that opens it.
    menu.settings->clicked.Bind(&transition,
                                [opening = Handle<ViewTransitionEvents>(transition)] { opening->PlayIntro(); });

    window.root->AddWith<SettingsWindow>([&](SettingsWindow& settings) {
        settings.actionToggle = action;
        settings.closeButton = *window.closeButton;
        settings.musicSlider = music;
        settings.effectsSlider = effects;
    });

    // The switch shows the state; its press runs the other list of the toggle action, which switches haptics.
    auto& switching = vibration.Object().Add<GlimmetUI::ToggleAction>();
    auto& panel = window.root->AddWith<SettingsPanel>([&](SettingsPanel& added) {
        added.toggle = switching;
        added.closeButton = *window.closeButton;
        added.supportButton = support;
    });
    const Handle<Toggle> shown = vibration;
    const Handle<SettingsPanel> vibrations = panel;
    // Each list sets both the switch and the haptics, so what the player sees matches what is in
    // force.
    switching.onEvents.Add(&switching, [shown, vibrations] {
        shown->SetOn(true);
        vibrations->ToggleVibrations(true);
    });
    switching.offEvents.Add(&switching, [shown, vibrations] {
        shown->SetOn(false);
        vibrations->ToggleVibrations(false);
    });
    // The press does not set the switch itself. It asks the toggle action for its next list, and
    // that list calls SetOn.
    vibration.clicked.Bind(
        &switching, [toggle = Handle<GlimmetUI::ToggleAction>(switching)] { toggle->CallNextToggleableAction(); });
    // Bound with the panel as the owner, since the panel is what the handler calls.
    support.clicked.Bind(vibrations, [vibrations] { vibrations->OpenFaq(); });
    return panel;
}
