#pragma once

#include "platform/backend/BackendCalls.h"

struct BackendError;

// For the editor: the way to write BackendInventory's enumerations from the title's catalogue. While nothing in the
// game fetches the inventory the lists stay as they are, with Empty alone.
namespace Qeld::BackendInventoryGenerator {

// Asks the backend for its catalogue, then generates.
void Run();
void Generate(const std::vector<CatalogueItem>& catalogue);
void OnError(const BackendError& error);

} // namespace Qeld::BackendInventoryGenerator
