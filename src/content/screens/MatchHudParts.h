#pragma once

#include "content/screens/Builders.h"
#include "platform/animation/AnimatorGraph.h"
#include "ui/match/hud/UiEvents.h"

#include <optional>
#include <string_view>

class MatchHud;
enum class Sound;

// The pieces that the match HUD is put together from.
namespace MatchHudParts {

// The HUD's own texts.
std::string Term(std::string_view id);

// A text with the theme's outline and no pointer.
TextWidget& AddHudText(SceneObject& parent, std::string name, std::string text, float size, Vec2 boxSize);

// A banner of the HUD, named after its value and listed in the HUD's table: inactive until shown, and popping in each
// time it is (or playing `graph` instead), with the sound if one is given.
SceneObject& AddBanner(MatchHud& hud, SceneObject& parent, UiEvents events, Vec2 position, Vec2 size,
                       std::optional<Sound> sound = {}, const SharedAnimatorGraph& graph = {});
// A banner whose first child is a big title, with a smaller line under it when `hint` is not empty.
SceneObject& AddTitleBanner(MatchHud& hud, SceneObject& parent, UiEvents events, Vec2 position, std::string title,
                            std::string hint, Color color, std::optional<Sound> sound = {},
                            const SharedAnimatorGraph& graph = {});

// The preview of a milestone's reward under `holder`, from the template path that the milestone names.
SceneObject* MakeRewardModel(SceneObject& holder, const std::string& skinPath);

void AddPlayBanners(MatchHud& hud, SceneObject& canvas);
void AddFinish(MatchHud& hud, SceneObject& canvas);
void AddStandings(MatchHud& hud, SceneObject& canvas);
void AddActionButtons(MatchHud& hud, SceneObject& canvas);
void AddPointer(SceneObject& canvas);

} // namespace MatchHudParts
