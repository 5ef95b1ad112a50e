#pragma once

#include "flow/config/GameConfig.h"
#include "flow/config/GameMode.h"
#include "match/GameDataEventListener.h"
#include "netschema/GlobalEventListener.h"
#include "platform/events/Event.h"
#include "platform/events/Handler.h"
#include "platform/replication/NetEntity.h"
#include "platform/scene/Component.h"

#include <memory>

class Button;
class Match;

// What the launcher asks of the match HUD, as the HUD's own interface, so that the launcher knows it by these
// operations alone. The guest's callbacks and the match data's listener it knows by their own headers.
class MatchUI : public Component {
public:
    Handle<Button> continueButton;
    Handle<SceneObject> rewardHolder; // Parent of the reward preview model.

    virtual void ShowMatchHUD() = 0;
    virtual void ShowPromoStartButtons(Action onUse, Action onIgnore) = 0;
    virtual void DisablePromoStartButtons() = 0;
    virtual void HidePromoStartButtons() = 0;
    // Binds the button and shows it after the tuning's continue delay.
    virtual void ShowContinueButton(Action onContinue) = 0;
};
