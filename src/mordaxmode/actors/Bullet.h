#pragma once

#include "platform/scene/Component.h"

// The root of a hunter's shot. It deactivates its own object when it hits or its life ends, which frees it for the
// bullet pool.
class Bullet : public Component {};
