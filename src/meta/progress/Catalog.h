#pragma once

#include "platform/base/Describe.h"
#include "platform/scene/Component.h"

struct BackendError;
struct FunctionAnswer;

namespace Qeld {

enum class ItemType { Item = 0, Bundle = 1, Container = 2 };
DESCRIBE_ENUM(ItemType, Item, Bundle, Container)

// What the title's catalogue offers, by the backend's id.
struct CatalogEntry {
    ItemType type = ItemType::Item;
    std::string id;

    bool operator==(const CatalogEntry&) const = default;
};

// The title's catalogue. Nothing in the game fetches it yet.
class Catalog : public Component {
public:
    std::vector<CatalogEntry> items;

    // Before any answer can come, so that a fetch asked for at once is kept.
    void OnWake() override { items.clear(); }

    // Adds an entry for each item of the backend's catalogue. A failure is logged.
    void GetBackendCatalogue();

private:
    void OnCatalogue(const FunctionAnswer& answer);
    void OnError(const BackendError& error);
};

} // namespace Qeld
