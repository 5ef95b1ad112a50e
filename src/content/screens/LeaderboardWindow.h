#pragma once

class LeaderboardView;
class SceneObject;
struct LobbyMenu;

// The lobby's leaderboard window, closed until the menu's button opens it. It fetches the board the first time it
// opens.
LeaderboardView& AddLeaderboardWindow(SceneObject& parent, const LobbyMenu& menu);
