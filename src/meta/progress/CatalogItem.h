#pragma once

#include "meta/store/CatalogID.h"
#include "platform/scene/Component.h"

// Tags a skin of the lobby's carousels with the store product that owns it; None for a free one.
class CatalogItem : public Component {
public:
    CatalogID itemId = CatalogID::None;
};
