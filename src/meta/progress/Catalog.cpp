/*
 * Fetches the title's catalogue from the backend and keeps an id and a type for each item.
 * GetBackendCatalogue sends the request, and its outcome arrives in OnCatalogue or OnError.
 */
#include "meta/progress/Catalog.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

namespace Qeld {
namespace {

// A bundle hands its contents over and a container keeps them inside; something described as both is neither.
ItemType TypeOf(const CatalogueItem& item) {
    if (item.bundle && !item.container)
        return ItemType::Bundle;
    if (item.container && !item.bundle)
        return ItemType::Container;
    // Reached when both parts are present or neither is.
    return ItemType::Item;
}

} // namespace

void Catalog::GetBackendCatalogue() {
    Engine::Get<BackendClient>().Send(BackendCall::RunFunction{.function = "GetCatalogue"},
                                      {this, &Catalog::OnCatalogue}, {this, &Catalog::OnError});
}

void Catalog::OnCatalogue(const FunctionAnswer& answer) {
    if (answer.scriptError) {
        LogWarning("The catalogue was refused: {}", *answer.scriptError);
        return;
    }
    // The whole answer is read into a local list first, so one that cannot be read leaves the
    // items as they were.
    std::vector<CatalogueItem> catalogue;
    try {
        catalogue = FromJson<std::vector<CatalogueItem>>(answer.result);
    } catch (const JsonError& error) {
        LogWarning("The catalogue cannot be read: {}", error.what());
        return;
    }
    // Entries are added behind those already held; only OnWake empties the list.
    for (const CatalogueItem& item : catalogue)
        items.push_back({.type = TypeOf(item), .id = item.itemId});
}

void Catalog::OnError(const BackendError& error) {
    LogWarning("{}", error.Report());
}

} // namespace Qeld
