#include "content/scenes/GameScenes.h"
#include "content/scenes/OutsideServices.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/WidgetQueries.h"
#include "platform/widgets/Widgets.h"
#include "support/EngineTest.h"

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

Rect OnScreen(const WidgetRect& rect) {
    const Rect area = rect.Area();
    return {*rect.LocalToScreen(area.min), *rect.LocalToScreen(area.max)};
}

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
    ASSERT_EQ(Scenes::ActiveName(), scene);

    const Rect whole{{}, Engine::Get<Screen>().Size()};
    std::vector<std::pair<const TextWidget*, Rect>> texts;
    for (const SceneObject* object : WidgetQueries::Visible()) {
        const auto* text = object->Find<TextWidget>();
        if (!text || !text->IsRunning() || text->text.empty())
            continue;
        SCOPED_TRACE(object->Path());
        const Rect bounds = OnScreen(text->Rectangle());
        EXPECT_TRUE(whole.Intersection(bounds.Grown(-0.5f)) == bounds.Grown(-0.5f)) << "inside the screen";
        EXPECT_LE(text->TextSize().x, text->Rectangle().Size().x + 0.01f);
        EXPECT_LE(text->TextSize().y, text->Rectangle().Size().y + 0.01f);
        EXPECT_GE(text->FittedSize() * Canvas::ScreenScale(), 11) << "readable on a phone";
        // Where two texts share the screen, what they draw does not meet.
        const Rect area = text->Rectangle().Area();
        const Vec2 start = area.min + (area.Size() - text->TextSize()) * text->alignment;
        const Rect drawn{*text->Rectangle().LocalToScreen(start),
                         *text->Rectangle().LocalToScreen(start + text->TextSize())};
        for (const auto& [other, otherDrawn] : texts)
            if (!other->Object().IsWithin(text->Object()) && !text->Object().IsWithin(other->Object()))
                EXPECT_TRUE(otherDrawn.Intersection(drawn).IsEmpty()) << "overlaps " << other->Object().Path();
        texts.emplace_back(text, drawn);
    }
    EXPECT_FALSE(texts.empty()) << "the scene shows some text";
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameScreens,
                         testing::Combine(testing::Values("LegalNotice", "Menu"), testing::ValuesIn(screens)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

} // namespace
