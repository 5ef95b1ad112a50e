#pragma once

class Scene;

// "LegalNotice": says what the game keeps and sends, and asks the player to agree before the first menu.
void BuildLegalNoticeScene(Scene& scene);

// Where the notice stands, in layout units from the middle of the screen, y up. The window test presses the box
// and the button at their centres.
namespace LegalNoticeLayout {
inline constexpr float panelY = -40, panelHeight = 1620;
inline constexpr float consentY = -510, acceptY = -690;
} // namespace LegalNoticeLayout
