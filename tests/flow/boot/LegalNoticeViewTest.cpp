/*
 * Builds a legal notice with a tick box and an accept button, and checks how consent is given,
 * stored and withdrawn. Ticking only enables the button; pressing it stores the consent, locks the
 * button and leads to the menu after a short delay.
 */
#include "flow/boot/LegalNoticeView.h"

#include "core/settings/Prefs.h"
#include "flow/boot/GDPRAcceptance.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "support/EngineTest.h"

class LegalNoticeViewTest : public EngineTest {
protected:
    LegalNoticeViewTest() {
        Scenes::Register("Menu", [](Scene&) {});
        SceneObject& notice = Spawn("LegalNotice", [](SceneObject& root) {
            SceneObject& text = root.AddChild("text");
            // Starts hidden, so the test can tell that the view itself shows it.
            text.SetActive(false);
            auto& view = root.Add<LegalNoticeView>();
            view.consentCheck = root.AddChild("consentCheck").Add<Toggle>();
            view.acceptButton = root.AddChild("acceptButton").Add<Button>();
            view.graphicElements = {text};
        });
        view = notice.Get<LegalNoticeView>();
        // Taken from the view's own fields, so the tests work the same widgets that it listens to.
        toggle = view->consentCheck;
        accept = view->acceptButton;
    }

    Handle<LegalNoticeView> view;
    Handle<Toggle> toggle;
    Handle<Button> accept;
};

TEST_F(LegalNoticeViewTest, TheAcceptButtonWorksOnlyWhileTheBoxIsTicked) {
    EXPECT_TRUE(view->Object().FindChild("text")->IsActiveSelf());
    EXPECT_FALSE(accept->interactable);
    toggle->SetOn(true);
    EXPECT_TRUE(accept->interactable);
    toggle->SetOn(false);
    EXPECT_FALSE(accept->interactable);
    // Ticking and waiting are not consent: without a click no key is stored.
    RunFor(1);
    EXPECT_FALSE(Prefs::HasKey("Consented"));
}

TEST_F(LegalNoticeViewTest, AcceptingStoresConsentOnceAndGoesToTheMenu) {
    toggle->SetOn(true);
    accept->clicked.Invoke();
    EXPECT_TRUE(Prefs::GetBool("Consented"));
    EXPECT_FALSE(accept->interactable);

    // Ticking the box again gives no second acceptance.
    toggle->SetOn(false);
    toggle->SetOn(true);
    EXPECT_FALSE(accept->interactable);

    RunFor(0.1);
    // The menu is still absent after 0.1 seconds and there by 0.2.
    EXPECT_EQ(Scenes::ActiveName(), "");
    RunFor(0.1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST_F(LegalNoticeViewTest, ConsentCanBeAskedForAgainAndTheLoginHearsOfIt) {
    Prefs::SetBool("Consented", true);
    view->DeletePref();
    // The key is removed, not set to false.
    EXPECT_FALSE(Prefs::HasKey("Consented"));

    EXPECT_FALSE(*GDPRAcceptance::Accepted);
    view->Object().Add<GDPRAcceptance>().AcceptedGDPR();
    EXPECT_TRUE(*GDPRAcceptance::Accepted);
    // The flag belongs to the class and outlives any scene object, so the restart has to clear it.
    Restart();
    EXPECT_FALSE(*GDPRAcceptance::Accepted);
}
