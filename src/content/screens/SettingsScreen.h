#pragma once

class SceneObject;
class SettingsPanel;
struct LobbyMenu;

// The settings window, closed until the menu's button opens it: the music and effects volumes, the action-button and
// vibration switches, the help page and the button that restores purchases.
SettingsPanel& AddSettingsWindow(SceneObject& parent, const LobbyMenu& menu);
