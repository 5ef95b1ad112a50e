#pragma once

#include "mordaxmode/run/StageUnlocksConfig.h"
#include "platform/events/Event.h"
#include "platform/events/Handler.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

class Button;
class ImageWidget;
class SceneObject;
class TextWidget;
class ViewTransitionEvents;

// The lobby's stage picker for Mordax mode: arrows walk the stages of the unlock table; an owned stage shows its
// records and can be played, a locked one is greyed and shows what unlocks it.
class StageSelectView : public Component {
public:
    StageUnlocksConfig config;
    Handle<ViewTransitionEvents> transitionEvents;
    Handle<Button> playButton, leftButton, rightButton, exitButton;
    Handle<TextWidget> playButtonText;
    Handle<SceneObject> playButtonLock; // shown on the blank play button of a locked stage, if there is one
    Handle<ImageWidget> backGroundImage;
    Handle<SceneObject> normalStats, unlockConditions;
    Handle<TextWidget> scoreToUnlockText, requiredStageText;
    Handle<TextWidget> titleText, subTitleText, highScoreText, bestCompletionPercentText;
    // The picture named by a stage's `stageImage`; set by the content.
    std::function<Sprite(const std::string&)> stageImages;

    // Raised when play is pressed, before the play action.
    Event<StageType> stageChanged;

    StageType selectedStage = StageType::Corvale_Alt;
    std::vector<StageType> stages;
    int highScore = 0;
    float bestCompletion = 0;
    int index = -1; // -1 while the shown stage is not in `stages`

    void OnWake() override;

    void Show(Action onPlay, Action onClose);
    void Hide();

    void Init();
    void RefreshView();
    void FetchHighScores();
    void SaveSelectedStage();
    // The two Corvale stages share one record.
    void EqualizeCorvaleDiff();
    void OnLeftArrow();
    void OnRightArrow();

    static std::string GetLocalizedStageTitle(StageType stage);
    static std::string GetLocalizedSubTitle(StageType stage);
    static std::string GetLocalizedStageTitleForRequired(StageType stage);

    static std::string HighScoreKey(StageType stage);
    static std::string BestCompletionKey(StageType stage);

private:
    void MoveTo(int position);
};
