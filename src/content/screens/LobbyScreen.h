#pragma once

class ExperienceView;
class GameModeSelection;
class LobbyView;
class SceneObject;

// The lobby's main screen on `root`, which becomes its canvas: the player's rank, experience and coins, the title, the
// name field, the five modes, the mode's name and its one large play button, or host and join in its place for a
// private room. It fills `view`, gives `selection` its view, and returns the panel of shark points.
ExperienceView& AddLobbyScreen(SceneObject& root, LobbyView& view, GameModeSelection& selection);
