/*
 * Checks the pool that makes and destroys scene objects for template ids. It makes a new object on
 * each request, switches on the entity that the template stores disabled, and fails on an id that
 * was never listed.
 */
#include "netschema/NetTemplatePool.h"
#include "netschema/NetTemplateIds.h"
#include "netschema/SharkState.h"
#include "platform/replication/NetEntity.h"
#include "support/EngineTest.h"

class NetTemplatePoolTest : public EngineTest {
protected:
    NetTemplatePoolTest() {
        NetTemplates::Add(NetTemplateIds::SharkTarget, Template("SharkTarget", [](SceneObject& shark) {
                              auto& entity = shark.Add<NetEntity>();
                              entity.stateType = &TypeFactory<SharkState>::Instance();
                              entity.SetEnabled(false); // As the template stores it.
                          }));
    }
    NetTemplatePool pool;
};

TEST_F(NetTemplatePoolTest, EveryRequestIsAFreshCopyWithItsEntityEnabled) {
    SceneObject& first = pool.Instantiate(NetTemplateIds::SharkTarget, {1, 2, 3}, {});
    SceneObject& second = pool.Instantiate(NetTemplateIds::SharkTarget, {}, {});
    EXPECT_NE(&first, &second);
    // The template above switched the entity off, so true here can only be the pool's doing.
    EXPECT_TRUE(first.Get<NetEntity>().IsEnabled());
    EXPECT_EQ(first.Position(), (Vec3{1, 2, 3}));

    // Taken before Destroy, since the references can't tell whether their object is gone. After
    // the step the destroyed object's handle is empty and the other still holds.
    const Handle<SceneObject> kept = second, released = first;
    pool.Destroy(first);
    Step();
    EXPECT_FALSE(released);
    EXPECT_TRUE(kept);
}

TEST_F(NetTemplatePoolTest, AnUnlistedIdGivesNoTemplate) {
    // Loading an unknown id gives an empty result, while instantiating it throws.
    EXPECT_FALSE(pool.LoadTemplate(TemplateId{9}));
    EXPECT_THROW(pool.Instantiate(TemplateId{9}, {}, {}), std::out_of_range);
}
