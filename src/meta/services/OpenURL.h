/*
 * Declares a component that opens one configured link on request.
 */
#pragma once

#include "platform/scene/Component.h"

class OpenURL : public Component {
public:
    std::string link;

    void OpenLink() const;
};
