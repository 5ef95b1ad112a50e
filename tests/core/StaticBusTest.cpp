/*
 * Sends numbered events through two buses to show that a subscription belongs to one bus and lasts
 * only until that bus is next initialised, disposed of or cleared by a restart.
 */
#include "core/events/StaticBus.h"

#include "support/EngineTest.h"

namespace {

struct Docked {
    int berth = 0;
};
struct HarbourEvents : StaticBus<HarbourEvents> {};
struct MarinaEvents : StaticBus<MarinaEvents> {};

using StaticBusTest = EngineTest;

TEST_F(StaticBusTest, DeliversOnlyToSubscribersOfTheSameOpeningOfTheSameBus) {
    std::vector<int> heard;
    const auto listen = [&] {
        HarbourEvents::Receive<Docked>().Subscribe([&](const Docked& docked) { heard.push_back(docked.berth); });
    };
    HarbourEvents::Publish(Docked{1});
    EXPECT_THROW(listen(), std::logic_error);

    HarbourEvents::Init();
    MarinaEvents::Init();
    listen();
    HarbourEvents::Publish(Docked{2});
    MarinaEvents::Publish(Docked{3});

    HarbourEvents::Init();
    HarbourEvents::Publish(Docked{4});

    listen();
    HarbourEvents::Receive<Docked>().Subscribe([] { HarbourEvents::Dispose(); });
    HarbourEvents::Publish(Docked{5});
    HarbourEvents::Publish(Docked{6});
    EXPECT_THROW(listen(), std::logic_error);
    // Number 1 went out before Init, 3 on the other bus, 4 after a second Init had dropped the
    // listener, and 6 after a handler had disposed of the bus during the delivery of 5.
    EXPECT_THAT(heard, testing::ElementsAre(2, 5));

    Restart();
    EXPECT_THROW(MarinaEvents::Receive<Docked>(), std::logic_error);
}

} // namespace
