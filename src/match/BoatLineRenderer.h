#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

// The range circle drawn on the water around a boat, in its player's colour.
class BoatLineRenderer : public Component {
public:
    Color color;

    void SetColor(Color newColor) { color = newColor; }
};
