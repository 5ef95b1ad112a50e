#pragma once

class SceneObject;
class SettingsPanel;
struct LobbyMenu;

// The settings window, closed until the menu's button opens it: the music and effects volumes, the action-button and
// vibration switches, the help page, and `restoreSlot`, where the restore-purchases button goes.
SettingsPanel& AddSettingsWindow(SceneObject& parent, const LobbyMenu& menu);
