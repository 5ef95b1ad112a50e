/*
 * Loads the game's real scenes by name at several window sizes and checks that their texts can be
 * read whole. The window size is set first, then the scenes and outside services are registered,
 * and only then is a scene loaded.
 */
#include "content/scenes/GameScenes.h"
#include "content/scenes/OutsideServices.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/WidgetQueries.h"
#include "platform/widgets/Widgets.h"
#include "support/EngineTest.h"
#include "support/ReadableText.h"

namespace {

struct ScreenCase {
    const char* name;
    int width, height;
};

const ScreenCase screens[] = {
    {"Tall", 720, 1560},
    {"Small", 405, 720},
    {"Tablet", 768, 1024},
    {"Landscape", 1280, 720},
};

// The game's own scenes, at every shape of window that players have.
class GameScreens : public EngineTest, public testing::WithParamInterface<std::tuple<const char*, ScreenCase>> {};

TEST_P(GameScreens, TextIsReadableAndWhole) {
    const auto& [scene, screen] = GetParam();
    Engine::Get<Screen>().width = screen.width;
    Engine::Get<Screen>().height = screen.height;
    RegisterGameScenes();
    InstallOutsideServices(); // The menu logs in as it opens.
    Scenes::Load(scene);
    Step(3);
    // Stops here if another scene is active, since its texts would be measured in place of the
    // wanted ones.
    ASSERT_EQ(Scenes::ActiveName(), scene);

    EXPECT_GT(ExpectReadableText(), 0) << "the scene shows some text";
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameScreens,
                         testing::Combine(testing::Values("LegalNotice", "Menu"), testing::ValuesIn(screens)),
                         [](const auto& info) {
                             // Joins scene and screen, as in MenuTall; two scenes at four sizes
                             // give eight tests.
                             return std::string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

} // namespace
