/*
 * Hands out one PlayerLoadout, built on the first call with its power-up data read from
 * powerups.json; later calls share the same object.
 */
#include "content/scenes/SharedLoadout.h"

#include "meta/progress/PlayerLoadout.h"
#include "platform/base/Resettable.h"
#include "platform/data/DataFile.h"

namespace {

Resettable<std::shared_ptr<PlayerLoadout>> shared;

} // namespace

std::shared_ptr<PlayerLoadout> SharedLoadout() {
    if (!*shared) {
        shared = std::make_shared<PlayerLoadout>();
        (*shared)->powUpData = LoadDataFile<PowerUpDataConfig>("powerups.json");
    }
    return *shared;
}
