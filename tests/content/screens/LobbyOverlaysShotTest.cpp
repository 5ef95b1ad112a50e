/*
 * Draws the lobby's overlays offscreen and checks the captured pixels as well as what the pointer
 * can reach. One test stacks a window, a dialog and the loading screen in turn, taking a picture
 * after each. Colours are sampled at points given relative to a widget, so the checks follow the
 * layout. Without a working renderer the test is skipped.
 */
#include "content/screens/BoostTimers.h"
#include "content/screens/Builders.h"
#include "content/screens/Dialogs.h"
#include "content/screens/LoadingScreen.h"
#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyBoostTimer.h"
#include "flow/lobby/LobbyEvents.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Water.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/WidgetQueries.h"
#include "support/EngineTest.h"
#include "ui/common/DialogPanel.h"
#include "ui/loading/LoadingScreenMessages.h"
#include "ui/loading/LoadingScreenView.h"

#include <cstdlib>

namespace {

// What covers the lobby, drawn over the sea: a window with a boost timer, a dialog over it, and the loading screen.
// Set MORDAX_OVERLAY_SHOTS to a folder to keep the pictures.
class LobbyOverlaysShot : public EngineTest {
protected:
    void SetUp() override {
        // Has to come before the renderer is first asked for, because SDL reads its video driver
        // when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            renderer = &Engine::Get<Renderer>();
        } catch (const std::exception& error) {
            // Skipping in SetUp also keeps the test's body from running, so the body can use the
            // renderer without a null check.
            GTEST_SKIP() << "No OpenGL ES 3 here: " << error.what();
        }
        SceneObject::Create("sea").Add<Water>();
        SceneObject& eye = SceneObject::Create("camera");
        eye.tag = Camera::mainTag;
        eye.SetPosition({0, 100, -60});
        eye.SetRotation(Quat::Euler(57, 0, 0));
        eye.Add<Camera>().fieldOfView = 80;
        LobbyEvents::Init();
    }

    // The colour at a point of a widget, a share of the way across its rectangle.
    Color SeenAt(const std::shared_ptr<Texture>& picture, const SceneObject& widget, Vec2 share = {0.5f, 0.5f}) {
        const WidgetRect& rect = widget.Get<WidgetRect>();
        const Rect area = rect.Area();
        // The share is measured from the area's min corner: {0.5, 0.5} is the centre, and {0.1,
        // 0.5} on a widget 600 wide lies 60 in from the min edge. The result is rounded to a whole
        // pixel of the picture.
        const Vec2 at = *rect.LocalToScreen(area.min + area.Size() * share);
        return picture->At(RoundToInt(at.x), RoundToInt(at.y)).ToColor();
    }

    std::shared_ptr<Texture> Shoot(const char* name) {
        // Steps first, so that what the test has just added or shown is part of the picture.
        Step(2);
        auto picture = renderer->Capture();
        if (const char* folder = std::getenv("MORDAX_OVERLAY_SHOTS"))
            picture->SavePng(std::filesystem::path(folder) / fmt::format("{}.png", name));
        return picture;
    }

    Renderer* renderer = nullptr;
};

TEST_F(LobbyOverlaysShot, AWindowADialogOverItAndTheLoadingScreen) {
    SceneObject& lobby = SceneObject::Create("LobbyCanvas");
    AddScreenCanvas(lobby);
    AddTitle(lobby, "title", "MORDAX").Rectangle().Pin(Anchor::top, {0, -300});
    // The end of the boost is stored before the timer is added and lies 90 minutes ahead, so the
    // timer has time left to show.
    Prefs::SetDate("CoinsBoostEnd", DateTime::Now() + std::chrono::minutes(90));
    AddBoostTimer(lobby, "coinBoostTimer", "Coins").Object().Get<WidgetRect>().Pin(Anchor::topLeft, {40, -40});
    const WindowParts window = AddWindow(lobby, "settingsWindow", "Settings", {960, 1100});
    AddLabel(window.body->Object(), "about", "Music, sound and vibration are set here.", {0, 150});
    AddToggleRow(window.body->Object(), "vibrations", "Vibrations", true);
    const auto windowShot = Shoot("window");
    EXPECT_GT(SeenAt(windowShot, window.closeButton->Object()).r, 0.7f) << "the close button is red";

    DialogPanel& dialog = AddDialogPanel(SceneObject::Create("dialogPanel"));
    Step();
    dialog.ShowChoicePrompt({}, {}, "Yes", "No", "Leave the water already?");
    const auto dialogShot = Shoot("dialog");
    EXPECT_FALSE(WidgetQueries::ReachablePoint(window.closeButton->Object()));
    // Sampled a tenth of the way across, to hit the button's face and not the caption in its
    // middle.
    const Color yes = SeenAt(dialogShot, dialog.confirmButton->Object(), {0.1f, 0.5f});
    EXPECT_GT(yes.r, 0.7f);
    EXPECT_GT(yes.g, 0.5f) << "yes wears the main colour";
    // The dialog goes before the loading screen comes, so that the last checks are about the
    // loading screen.
    dialog.HideDialogPanel();

    LoadingScreenView& loading = AddLoadingScreen(SceneObject::Create("loadingScreen"));
    loading.Show();
    const auto loadingShot = Shoot("loading");
    // The screen covers the lobby whole, title and window included.
    const Color corner = SeenAt(loadingShot, loading.Object(), {0.02f, 0.98f});
    // A dark corner shows that the loading screen is painted out to its edges.
    EXPECT_LT(corner.r, 0.25f);
    EXPECT_FALSE(WidgetQueries::ReachablePoint(window.closeButton->Object()));
    EXPECT_FALSE(loading.loadingScreenMessages->messageText->text.empty());
}

} // namespace
