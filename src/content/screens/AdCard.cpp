/*
 * Draws the ads of LocalAds: a full-screen card and a strip at the foot. ShowAdCard builds the
 * card once, and from then on AdCardView reads the service in each frame for the countdown and the
 * progress. The buttons only tell the service what was pressed; the card goes when the service has
 * nothing on screen any more. The banner does no such polling and goes when ShowAdBanner is called
 * with false. Both roots are looked up by name first, so a repeated call does not stack a second
 * one.
 */
#include "content/screens/AdCard.h"

#include "content/screens/Builders.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalAds.h"
#include "platform/widgets/Icons.h"

#include <cmath>

namespace {

// Over every screen of the game, its dialogs and prompts included.
constexpr int cardSortOrder = 1000;
constexpr int bannerSortOrder = 900;
constexpr std::string_view cardName = "adCard";
constexpr std::string_view bannerName = "adBanner";

// An upward wedge of the icon font.
constexpr const char* finGlyph = "\uf0d8";

const Color deepSea = Color::Hex(0x04203F);
const Color shallowSea = Color::Hex(0x0C5A8A);

std::string Term(std::string_view id) {
    return Translate(fmt::format("Ads/{}", id));
}

// Rounds up, so the last part of a second still reads as 1: 4.2 seconds left are shown as 5, and
// 0.3 as 1.
std::string Countdown(std::string_view id, double seconds) {
    return ReplaceAll(Term(id), "{0}", std::to_string(static_cast<int>(std::ceil(seconds))));
}

// Keeps the countdown and the progress of the video up to date, closes the ad on Back as on its close button, and
// takes the card away once the ad is gone.
class AdCardView : public Component {
public:
    Handle<LocalAds> ads;
    Handle<TextWidget> countdown;
    Handle<ImageWidget> progress;

    void OnFrame() override {
        // The handle is empty once the service is gone, and OnScreen is empty once the ad is
        // closed; either way the card removes itself. The return matters, as the code below reads
        // the ad through both.
        if (!ads || !ads->OnScreen()) {
            Destroy(Handle<SceneObject>(Object()));
            return;
        }
        // The game's input is blocked under the card, so the card reads the keys as they are.
        if (Engine::Get<Input>().Unblocked().BackWentDown()) {
            // Only the service is told; the check above takes the card away in a later frame.
            // Returning at once keeps the lines below from reading an ad that has just been
            // closed.
            ads->Close();
            return;
        }
        const LocalAds::Showing& showing = *ads->OnScreen();
        const bool isVideo = showing.format == AdFormat::RewardedVideo;
        const double length = isVideo ? LocalAds::rewardedVideoLength : LocalAds::interstitialLength;
        const double left = ads->SecondsLeft();
        // The bar fills as the time runs out: with 5 of 20 seconds left it stands at 1 - 5 / 20 =
        // 0.75.
        progress->fillAmount = static_cast<float>(1 - left / length);
        // An interstitial's text vanishes at zero, while a video's changes to the reward text only
        // when the service sets hasEnded, not when the countdown gets to zero.
        if (!isVideo)
            countdown->text = left > 0 ? Countdown("Txt_EndsIn", left) : "";
        else
            countdown->text = showing.hasEnded ? Term("Txt_RewardEarned") : Countdown("Txt_RewardIn", left);
    }
};

// The advertisement itself: the game's own, with a boat that does not know what swims below it.
void AddHouseAd(SceneObject& card, LocalAds& ads) {
    // A fin, half under the sea that is drawn over it.
    TextWidget& fin = AddIcon(card, "fin", finGlyph, 760);
    fin.color = Color::Hex(0x7D93AB);
    fin.outline = 0;
    fin.Rectangle().Pin(Anchor::center, {-230, 290});
    AddRoundedImage(card, "sea", shallowSea, 0).Rectangle().Stretch({.top = 760});
    AddRoundedImage(card, "surf", Color::Hex(0x5FC6F0), 0)
        .Rectangle()
        .Stretch({}, {0, 0.6f}, {1, 0.6f})
        .SetSizeDelta({0, 18});
    TextWidget& boat = AddIcon(card, "boat", Icons::ship, 300);
    boat.color = Color::Hex(0xF7F3EA);
    boat.Rectangle().Pin(Anchor::center, {130, 330});
    AddTitle(card, "pitch", Term("Txt_Pitch")).Rectangle().Pin(Anchor::center, {0, 20});
    AddLabel(card, "tagline", Term("Txt_Tagline"), {860, 160}).Rectangle().Pin(Anchor::center, {0, -170});
    Button& play = AddMainButton(card, "adPlayButton", Term("Btn_Play"), Icons::play);
    play.Rectangle().Pin(Anchor::center, {0, -420});
    // The click holds a handle and not the reference, so a press after the service is gone does
    // nothing.
    const Handle<LocalAds> service = ads;
    play.clicked.Bind(&play, [service] {
        if (service)
            service->ClickAd();
    });
}

} // namespace

void ShowAdCard(LocalAds& ads) {
    if (Scenes::FindByName(cardName))
        return;
    SceneObject& root = SceneObject::Create(std::string(cardName));
    // The card outlives a change of scene, so it does not vanish with the scene it came up in.
    root.MakePersistent();
    // worksWhileBlocked keeps the card's own buttons answering while the game's input is blocked
    // under it.
    AddScreenCanvas(root, cardSortOrder).worksWhileBlocked = true;
    ImageWidget& cover = AddRoundedImage(root, "cover", deepSea, 0);
    cover.Object().Get<WidgetRect>().blocksPointer = true;
    AddHouseAd(root, ads);

    TextWidget& tag = AddLabel(root, "adTag", Term("Txt_Ad"), {140, 80}, mainTheme.smallSize);
    tag.Rectangle().Pin(Anchor::topLeft, {110, -90});
    TextWidget& countdown = AddLabel(root, "adCountdown", "", {520, 90}, mainTheme.smallSize);
    countdown.Rectangle().Pin(Anchor::top, {0, -90});

    Button& close = AddIconButton(root, "adCloseButton", Icons::close);
    close.Rectangle().Pin(Anchor::topRight, {-100, -100});
    const Handle<LocalAds> service = ads;
    close.clicked.Bind(&close, [service] {
        if (service)
            service->Close();
    });

    ImageWidget& track = AddRoundedImage(root, "adTrack", mainTheme.panelInset, 8);
    track.Rectangle().Pin(Anchor::bottom, {0, 70}).SetSize({960, 16});
    ImageWidget& progress = AddRoundedImage(track.Object(), "adProgress", mainTheme.mainAction, 8);
    progress.fill = ImageFill::Horizontal;
    progress.fillAmount = 0;

    root.AddWith<AdCardView>([&](AdCardView& view) {
        view.ads = service;
        view.countdown = countdown;
        view.progress = progress;
    });
}

void ShowAdBanner(LocalAds& ads, bool isDisplayed) {
    SceneObject* shown = Scenes::FindByName(bannerName);
    // Calls may repeat: true with a banner up and false without one both change nothing.
    if (!isDisplayed) {
        if (shown)
            Destroy(Handle<SceneObject>(*shown));
        return;
    }
    if (shown)
        return;
    SceneObject& root = SceneObject::Create(std::string(bannerName));
    root.MakePersistent();
    AddScreenCanvas(root, bannerSortOrder);
    Button& strip = AddButton(root, "adBannerStrip", Term("Txt_Banner"), shallowSea, {1080, 150});
    strip.Rectangle().Pin(Anchor::bottom, {0, 75});
    const Handle<LocalAds> service = ads;
    strip.clicked.Bind(&strip, [service] {
        if (service)
            service->ClickBanner();
    });
}
