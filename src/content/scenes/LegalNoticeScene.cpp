/*
 * Builds the consent screen over the sea view: a panel with four texts, a consent toggle and an
 * accept button. A press on the button reaches two listeners: one calls AcceptedGDPR, the other
 * wakes a sleeping loader that leaves the scene. The view component comes last, because it refers
 * to the toggle, the button and the panel made before it.
 */
#include "content/scenes/LegalNoticeScene.h"

#include "content/scenes/SeaView.h"
#include "content/scenes/SharedLoadout.h"
#include "content/screens/Builders.h"
#include "content/sounds/Sounds.h"
#include "flow/boot/GDPRAcceptance.h"
#include "flow/boot/LegalNoticeView.h"
#include "flow/boot/LoadScene.h"
#include "flow/services/GameServices.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Icons.h"

namespace {

// The id is the key without its group: "Btn_Accept" is looked up as "LegalNotice/Btn_Accept".
std::string Term(std::string_view id) {
    return Translate(fmt::format("LegalNotice/{}", id));
}

} // namespace

void BuildLegalNoticeScene(Scene& scene) {
    AddServicesInitializer(scene);
    AddSeaView(scene);

    SceneObject& root = scene.Add("legalNotice");
    AddScreenCanvas(root);
    AddSoundOnWake(root, Sound::LobbyMusic);
    AddBackdrop(root);
    ImageWidget& panel = AddPanel(root, "panel", {980, LegalNoticeLayout::panelHeight});
    panel.Rectangle().Pin(Anchor::center, {0, LegalNoticeLayout::panelY});
    SceneObject& notice = panel.Object();

    StackLayout& words = AddColumn(notice, "words", 40);
    // The texts below take 170 + 240 + 370 + 130 = 910 of these 1160 units, and the gaps between
    // them must fit in the rest.
    words.Rectangle().Pin(Anchor::top, {0, -mainTheme.padding}).SetSize({860, 1160});
    SceneObject& column = words.Object();
    AddTitle(column, "heading", Term("Txt_Heading"), {0, 170});
    AddLabel(column, "stored", Term("Txt_Stored"), {0, 240});
    AddLabel(column, "sent", Term("Txt_Sent"), {0, 370});
    AddLabel(column, "nothing", Term("Txt_Nothing"), {0, 130});

    // The box and the button keep their places from the panel's foot, which the window test relies on.
    const float foot = LegalNoticeLayout::panelY - LegalNoticeLayout::panelHeight / 2;
    Toggle& consent = AddToggleRow(notice, "consentCheck", Term("Txt_Consent"));
    consent.Rectangle()
        .Pin(Anchor::bottom, {0, LegalNoticeLayout::consentY - mainTheme.rowHeight / 2 - foot})
        .SetSize({860, mainTheme.rowHeight});
    Button& accept = AddMainButton(notice, "acceptButton", Term("Btn_Accept"), Icons::check);
    accept.Rectangle().Pin(Anchor::bottom, {0, LegalNoticeLayout::acceptY - mainTheme.buttonHeight / 2 - foot});
    auto& acceptance = root.Add<GDPRAcceptance>();
    accept.clicked.Bind(&acceptance, &GDPRAcceptance::AcceptedGDPR);

    // Sleeps until Accept, then sends a first-time player to the tutorial run and everyone else to the lobby.
    SceneObject& loader = root.AddChild("onboardingLoader");
    loader.AddWith<LoadScene>([](LoadScene& load) {
        load.loadoutConfig = SharedLoadout();
        load.sceneName = "Menu";
        load.onboardingScene = "MordaxModeScene";
        // Timed with a time of 0, so there is no added wait once the loader is awake.
        load.isTimed = true;
        load.loadTime = 0;
    });
    loader.SetActive(false);
    // The listener outlives this function, so it holds a copied handle and no reference to a
    // local.
    const Handle<SceneObject> sleeper = loader;
    accept.clicked.Bind(&loader, [sleeper] { sleeper->SetActive(true); });

    root.AddWith<LegalNoticeView>([&](LegalNoticeView& view) {
        view.consentCheck = consent;
        view.acceptButton = accept;
        view.graphicElements = {panel.Object()};
    });
}
