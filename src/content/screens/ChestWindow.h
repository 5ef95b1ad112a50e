#pragma once

struct LobbyMenu;
class SunkenChestLobby;
class SceneObject;

// The sunken chest's button in the lobby's chest slot, with its countdown, and the window that opens the chest early
// for a video.
SunkenChestLobby& AddChestWindow(SceneObject& canvas, const LobbyMenu& menu);
