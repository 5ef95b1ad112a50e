#pragma once

class BonusPointsButton;
class SceneObject;
struct LobbyMenu;

// The daily bonus's pop-up, closed until the menu's bonus button opens it: the videos left today, what each pays, the
// x2 badge and the watch button. The bonus's logic goes on that button's object.
BonusPointsButton& AddBonusPopup(SceneObject& parent, const LobbyMenu& menu);
