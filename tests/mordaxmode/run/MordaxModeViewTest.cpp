/*
 * Drives the view's floating score texts through time and checks which are visible and how many
 * copies exist. The fixture sets up the pools first, then a small UI tree, because the copies
 * shown under the holder are counted in the static floating score pool too.
 */
#include "mordaxmode/run/MordaxModeView.h"
#include "mordaxmode/run/PoolManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"

namespace {

class MordaxModeViewTest : public EngineTest {
protected:
    MordaxModeViewTest() {
        PoolManager& pools = SceneObject::Create("PoolManager").Add<PoolManager>();
        InitialPoolsConfig config;
        // An entry with empty lists prebuilds no scores, so the copies counted later come from the
        // calls to ShowFloatingScore.
        config.initialPools[StageType::Japan] = {};
        pools.config = std::make_shared<const InitialPoolsConfig>(config);
        pools.InitPools(StageType::Japan);
        SceneObject& object = Spawn("ui", [](SceneObject& root) {
            root.Add<WidgetRect>();
            SceneObject& holder = root.AddChild("floatingScoreHolder");
            holder.Add<WidgetRect>();
            root.AddWith<MordaxModeView>([&](MordaxModeView& view) {
                view.floatingScoreHolder = holder;
                view.floatingScoreTemplate = {"floatingScore", [](SceneObject& score) {
                                                  score.Add<WidgetRect>();
                                                  score.AddChild("text").Add<WidgetRect>().Object().Add<TextWidget>();
                                              }};
            });
        });
        view = object.Get<MordaxModeView>();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        // Finished copies stay children of the holder but inactive, so the active check separates
        // what is shown from what is kept for reuse.
        for (SceneObject* score : view->floatingScoreHolder->Children())
            if (score->IsActive())
                texts.push_back(score->FindInChildren<TextWidget>()->text);
        return texts;
    }

    Handle<MordaxModeView> view;
};

TEST_F(MordaxModeViewTest, EachGainRisesForAWhileAndTheCopiesAreUsedAgain) {
    view->ShowFloatingScore(100);
    RunFor(0.5);
    view->ShowFloatingScore(50);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+100", "+50"}));
    RunFor(0.85);
    EXPECT_EQ(Shown(), std::vector<std::string>{"+50"}) << "the first went after 1.3 s";
    // At 1.35 s the +100 copy is free and +50 is 0.85 s old, so this third score reuses the first
    // copy and the count stays at 2.
    view->ShowFloatingScore(25);
    RunFor(1.4);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(view->floatingScoreHolder->ChildCount(), 2) << "never more copies than were shown at once";
    EXPECT_EQ(PoolManager::Pools()->FloatingScorePool.GetEntirePool().size(), 2u);
}

} // namespace
