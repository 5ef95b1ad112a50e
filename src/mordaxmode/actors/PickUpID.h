#pragma once

#include "platform/scene/Component.h"

#include <string>

// The network identity of a pickup of the match, as far as the arc spawner needs it: the match's own component
// carries its spawn data too, and registers the pickup once its id is set.
class PickUpID : public Component {
public:
    const std::string& Id() const { return id; }
    void SetId(std::string newId) { id = std::move(newId); }

private:
    std::string id;
};
