/*
 * Exercises the store's purchase and restore buttons and its rewards window against the inventory,
 * the ad banner and the lobby state. Much of that state is reached through static names, so a test
 * changes it there and then reads the widget or the ad service to see the reaction.
 */
#include "flow/lobby/Lobby.h"
#include "meta/progress/Progress.h"
#include "platform/services/LocalAds.h"
#include "platform/widgets/Button.h"
#include "support/EngineTest.h"
#include "ui/store/PurchasingButton.h"
#include "ui/store/RestorePurchasesButton.h"
#include "ui/store/RewardsWindow.h"

namespace {

class StoreButtonsTest : public EngineTest {
protected:
    static PurchasingButton& MakeButton(std::string id) {
        // The id is set inside the build callback, so the button already has it when Spawn
        // returns.
        SceneObject& object = Spawn("purchaseButton", [id = std::move(id)](SceneObject& button) {
            button.Add<WidgetRect>();
            button.Add<Button>();
            button.Add<PurchasingButton>().purchasableItemId = id;
        });
        return object.Get<PurchasingButton>();
    }

    // A banner on show, as the ad service puts one up once the ads have started.
    LocalAds& ShowBanner() {
        auto& ads = Engine::Install<AdService, LocalAds>(LocalAds::Fill::All);
        ads.Initialize("", {AdFormat::Banner});
        ads.LoadBanner();
        Step();
        ads.DisplayBanner();
        return ads;
    }
};

TEST_F(StoreButtonsTest, EveryStoreButtonHidesItselfAndOneForNothingIgnoresPresses) {
    PurchasingButton& none = MakeButton("None");
    Step();
    EXPECT_FALSE(none.Object().IsActiveSelf());
    // Called directly because the button is hidden; the missing log line shows that no purchase
    // was started.
    none.TryToBuy();
    EXPECT_FALSE(Logged("Trying to purchase"));
}

TEST_F(StoreButtonsTest, OnlyOwningAdRemovalTakesTheBannerDown) {
    LocalAds& ads = ShowBanner();
    ASSERT_TRUE(ads.IsBannerDisplayed());
    PurchasingButton& noAds = MakeButton(std::string(Progress::NoAdsItemId));
    Step();

    // An unrelated item must leave both the banner and the button as they were.
    Progress::AddInventoryItem("03454_sharkskin03_hammer_tier01");
    EXPECT_TRUE(ads.IsBannerDisplayed());
    EXPECT_TRUE(noAds.Face()->interactable);

    Progress::AddInventoryItem(std::string(Progress::NoAdsItemId));
    // There is no Step after the item is added, so banner and button must react within
    // AddInventoryItem.
    EXPECT_FALSE(ads.IsBannerDisplayed());
    EXPECT_FALSE(noAds.Face()->interactable);
}

TEST_F(StoreButtonsTest, ARestoreThatSucceededKeepsTheButtonOff) {
    SceneObject& object = Spawn("restore", [](SceneObject& button) {
        button.Add<WidgetRect>();
        button.Add<Button>();
        button.Add<RestorePurchasesButton>();
    });
    EXPECT_TRUE(object.Get<Button>().interactable);
    object.SetActive(false);
    // The flag changes while the object is inactive; switching it back on must be enough for the
    // button to pick the flag up.
    RestorePurchasesButton::hasBeenRestored = true;
    object.SetActive(true);
    EXPECT_FALSE(object.Get<Button>().interactable);
}

TEST_F(StoreButtonsTest, BackHidesTheRewardsWindowAndReturnsToTheMainScreen) {
    SceneObject& window = Spawn("rewardsWindow", [](SceneObject& root) {
        root.Add<WidgetRect>();
        root.Add<RewardsWindow>();
    });
    window.SetActive(false);
    // The window is already inactive here, so the static call has to reach it in that state and
    // switch it on.
    RewardsWindowManager::ShowWindow("", "", "", RewardWindowType::Default, {}, {}, false);
    EXPECT_TRUE(window.IsActiveSelf());
    EXPECT_FALSE(*Lobby::inMainScreen);

    Lobby::EscapeButtonPressed->Invoke();
    EXPECT_FALSE(window.IsActiveSelf());
    EXPECT_TRUE(*Lobby::inMainScreen);
    // An empty event shows that the closed window has let go of its handler, so a later back press
    // no longer reaches it.
    EXPECT_TRUE(Lobby::EscapeButtonPressed->IsEmpty());
}

} // namespace
