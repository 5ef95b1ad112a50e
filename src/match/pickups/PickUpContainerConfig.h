#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <string>
#include <utility>
#include <vector>

// The match scene's pickup templates, by name, so that every device makes the same pickup from the name that
// CreatePickUpEvent carries. Each template carries a PickUpID on its root or on a parent.
class PickUpContainerConfig : public Component {
public:
    std::vector<Template> pickUpGameObjs;

    // Name to template, in the order of pickUpGameObjs; the host's weighted choice walks it in this order.
    const std::vector<std::pair<std::string, Template>>& PickUps() const { return pickUps; }
    // The template of that name; null when there is none.
    const Template* Find(const std::string& name) const;

    // Rebuilds the table from pickUpGameObjs, keyed by each template's name. A second template of a name is left out.
    void GeneratePickUpList();

    // A template allowed at this point of the match, drawn by weight on the game's random source: `origGameTime` is
    // the match length in whole seconds, `gameTime` the time left. Empty when none may spawn now.
    std::string SelectPickUp(int origGameTime, float gameTime) const;

private:
    std::vector<std::pair<std::string, Template>> pickUps;
};
