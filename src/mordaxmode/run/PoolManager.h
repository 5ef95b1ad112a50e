#pragma once

#include "mordaxmode/run/InitialPoolsConfig.h"
#include "mordaxmode/run/Pools.h"
#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string_view>

// Builds the pools of the run's stage, through which the run takes every pooled object.
class PoolManager : public Component {
public:
    std::shared_ptr<const InitialPoolsConfig> config;
    // The template that data/pools.json names; empty for a name that the content does not know.
    std::function<Template(std::string_view name)> findTemplate;

    // Makes the stage's pools the current ones, with every copy that the configuration asks for. A stage without an
    // entry, or an entry naming a template that is unknown or lacks an ObjectID or the pool's component, throws
    // and leaves the current pools as they were. Earlier pools are not destroyed: their copies stay in the scene.
    void InitPools(StageType stage);

    // Null before the first InitPools.
    static ::Pools* Pools() { return current->get(); }

private:
    static inline Resettable<std::unique_ptr<::Pools>> current;
};
