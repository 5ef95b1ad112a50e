#pragma once

#include "platform/backend/BackendCalls.h"

// The store's products of data/products.json, as the backend knows them: each can be granted, none is sold there.
std::vector<CatalogueItem> LoadProductCatalogue();
