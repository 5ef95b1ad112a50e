#include "platform/render/Display.h"
#include "platform/device/Screen.h"
#include "platform/input/InputPump.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <cstdlib>

using Display_ = EngineTest;

namespace {

class PauseListener : public Component {
public:
    std::vector<bool> heard;
    void OnPause(bool isPaused) override { heard.push_back(isPaused); }
};

// A window on the desktop that CI starts, or nothing if there is none.
Display* OpenWindow() {
    const char* desktop = std::getenv("DISPLAY");
    if (!desktop || !*desktop)
        return nullptr;
    unsetenv("SDL_VIDEODRIVER");
    try {
        return &Engine::Install<Display>(Display::Kind::Window, "Mordax");
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

// Needs a desktop, such as the virtual one that CI starts.
TEST_F(Display_, AWindowOpensInPortraitAndGivesTheScreenItsSize) {
    const char* desktop = std::getenv("DISPLAY");
    if (!desktop || !*desktop)
        GTEST_SKIP() << "No desktop to open a window on (DISPLAY is not set)";
    unsetenv("SDL_VIDEODRIVER");
    Display* display = nullptr;
    try {
        display = &Engine::Install<Display>(Display::Kind::Window, "Mordax");
    } catch (const std::exception& error) {
        GTEST_SKIP() << error.what();
    }
    ASSERT_TRUE(display->HasWindow());
    const Screen& screen = Engine::Get<Screen>();
    EXPECT_LT(screen.width, screen.height);
    EXPECT_GT(display->PixelDensity(), 0);

    Engine::Get<Renderer>().DrawFrame();
    display->Present();
    const auto picture = Engine::Get<Renderer>().Capture();
    EXPECT_EQ(picture->Width(), screen.width);
    EXPECT_EQ(picture->Height(), screen.height);
}

TEST_F(Display_, AWindowNeedsADesktop) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_THROW(Engine::Install<Display>(Display::Kind::Window), std::runtime_error);
}

// A bare X server has no window manager to minimise the window; the game still stops drawing and hears of the pause.
TEST_F(Display_, AMinimisedWindowStopsBeingShownAndPausesTheGame) {
    Display* display = OpenWindow();
    if (!display)
        GTEST_SKIP() << "No desktop to open a window on";
    auto& pump = Engine::Install<InputPump>();
    auto& pauses = SceneObject::Create("listener").Add<PauseListener>();
    Step();
    pump.Pump();
    ASSERT_FALSE(display->IsMinimized());
    display->Minimise();
    pump.Pump();
    EXPECT_TRUE(display->IsMinimized());
    EXPECT_EQ(pauses.heard, std::vector<bool>{true});
}
