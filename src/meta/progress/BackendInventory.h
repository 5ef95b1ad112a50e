#pragma once

#include "platform/backend/BackendCalls.h"
#include "platform/base/Describe.h"

// The backend's items, bundles and containers as the game knows them. Their ids are the enumerations' names; none is
// in use yet, so each list holds Empty alone.
namespace Qeld::BackendInventory {

enum class ItemId { Empty = 0 };
DESCRIBE_ENUM(ItemId, Empty)

// Groups the items that share their stats, such as every hull of one kind.
enum class ItemClass { Empty = 0 };
DESCRIBE_ENUM(ItemClass, Empty)

enum class BundleId { Empty = 0 };
DESCRIBE_ENUM(BundleId, Empty)

enum class ContainerId { Empty = 0 };
DESCRIBE_ENUM(ContainerId, Empty)

// One thing that the player owns, as the backend describes it.
using ItemInstance = OwnedItem;

} // namespace Qeld::BackendInventory
