#include "content/scenes/GameScenes.h"
#include "content/scenes/OutsideServices.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/WidgetRect.h"
#include "support/EngineTest.h"
#include "ui/lobby/skins/SkinView.h"

namespace {

// The skins window of the real lobby: its two carousels one above the other on an upright screen and side by side on
// a wide one, both whole inside the window and the window whole on the screen.
class SkinsWindowLayout : public EngineTest {
protected:
    SkinsWindowLayout() {
        Hold(405, 720);
        InstallOutsideServices();
        RegisterGameScenes();
        Scenes::Load("Menu");
        Step(3);
        SceneObject* open = Scenes::FindByName("skinsButton");
        if (!open)
            throw std::runtime_error("the lobby has no skins button");
        open->Get<Button>().clicked.Invoke();
        RunFor(1);
    }

    static void Hold(int width, int height) {
        Engine::Get<Screen>().width = width;
        Engine::Get<Screen>().height = height;
    }

    static Rect OnScreen(std::string_view name) {
        const SceneObject* object =
            name == "panel" ? Scenes::Find<SkinView>()->Object().FindChild("panel") : Scenes::FindByName(name);
        if (!object)
            throw std::runtime_error(fmt::format("nothing named {} is shown", name));
        const WidgetRect& rect = object->Get<WidgetRect>();
        const Rect area = rect.Area();
        const Vec2 one = *rect.LocalToScreen(area.min), other = *rect.LocalToScreen(area.max);
        return {{std::min(one.x, other.x), std::min(one.y, other.y)},
                {std::max(one.x, other.x), std::max(one.y, other.y)}};
    }

    // Whether two rectangles share nothing across the screen, or down it, a pixel of rounding aside.
    static bool Apart(const Rect& a, const Rect& b, bool down) {
        const auto along = [down](Vec2 point) { return down ? point.y : point.x; };
        return along(a.max) <= along(b.min) + 1 || along(b.max) <= along(a.min) + 1;
    }

    // Which way the carousels stand, after checking that everything is whole where it should be.
    static bool SideBySide() {
        const Rect screen{{}, Engine::Get<Screen>().Size()};
        const Rect panel = OnScreen("panel");
        const Rect shark = OnScreen("sharkCarousel"), boat = OnScreen("boatCarousel");
        const Rect select = OnScreen("selectButton");
        EXPECT_TRUE(screen.Grown(1).Intersection(panel) == panel) << "the window is on the screen";
        for (const Rect& part : {shark, boat, select})
            EXPECT_TRUE(panel.Grown(1).Intersection(part) == part) << "each part is inside the window";
        EXPECT_TRUE(Apart(select, shark, true) && Apart(select, boat, true))
            << "the select button is clear of the carousels";
        const bool across = Apart(shark, boat, false);
        EXPECT_NE(across, Apart(shark, boat, true)) << "the carousels stand apart one way only";
        return across;
    }
};

TEST_F(SkinsWindowLayout, CarouselsStandSideBySideOnlyWhileTheScreenLiesOnItsSide) {
    EXPECT_FALSE(SideBySide());
    Hold(1280, 720);
    RunFor(0.2);
    EXPECT_TRUE(SideBySide());
    Hold(1080, 2340);
    RunFor(0.2);
    EXPECT_FALSE(SideBySide());
    Hold(768, 1024);
    RunFor(0.2);
    EXPECT_FALSE(SideBySide());
}

} // namespace
