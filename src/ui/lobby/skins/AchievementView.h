#pragma once

#include "meta/achievements/AchievementsConfig.h"
#include "meta/progress/SkinTypes.h"
#include "platform/scene/Component.h"

#include <map>

class Button;
class Slider;
class TextWidget;
struct Achievement;

enum class SkinType { Boat, Shark };
DESCRIBE_ENUM(SkinType, Boat, Shark)

// The panel under a carousel of the skins screen that says how the skin in view is earned: the achievement's text, a
// bar and a count, and, for an achievement that counts watched ads, a button that plays one and counts it.
class AchievementView : public Component {
public:
    SkinType skinType = SkinType::Shark;
    // Every skin of the carousel has an entry; None for one that no achievement earns.
    std::map<SharkSkinType, AchievementId> sharkAchievements;
    std::map<BoatSkinType, AchievementId> boatAchievements;
    Handle<TextWidget> description;
    Handle<Slider> slider;
    Handle<TextWidget> count;
    // Its object's name says which panel it is on: "Shark" or "Boat".
    Handle<Button> watchAdButton;

    SharkSkinType CurrentShark() const { return currentShark; }
    BoatSkinType CurrentBoat() const { return currentBoat; }
    // Each change shows the new skin's achievement; setting the same skin again does nothing.
    void SetCurrentShark(SharkSkinType skin);
    void SetCurrentBoat(BoatSkinType skin);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnd() override;

    // At each opening of the skins screen.
    void Init();
    // Whether the skin in view can still be earned: only then does an ad achievement offer its button.
    void CanWatchSharkAd(bool canWatch);
    void CanWatchBoatAd(bool canWatch);

    void OnWatchAdPressed();
    void OnAdWatchedSuccessfully();
    void OnAdCountChanged(int adsWatched);
    void UpdateSharkAdProgress();
    void UpdateBoatAdProgress();
    void OnSharkSkinChanged();
    void OnBoatSkinChanged();

private:
    // A video that failed or was not there gives the button and the sound back, and counts nothing.
    void OnAdFailed();
    void SubscribeToAds();
    void UnsubscribeFromAds();

    AchievementId SharkAchievement() const;
    AchievementId BoatAchievement() const;
    // Fills the bar, the count and the button for the achievement; the text too when asked.
    void ShowProgress(AchievementId id, bool withText, bool isBoat);
    void CanWatchAd(AchievementId id, bool canWatch);
    static const Achievement* Definition(AchievementId id);

    SharkSkinType currentShark = SharkSkinType::Mordax;
    BoatSkinType currentBoat = BoatSkinType::RedFishingBoat;
    bool buttonClicked = false; // This panel started the video being shown.
};
