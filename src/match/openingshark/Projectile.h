#pragma once

#include "platform/replication/NetEntity.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

// A boat's bullet, as the targets it meets see it: whose it is and what it leaves where it hits.
class Projectile : public Component {
public:
    Handle<NetEntity> owner; // The shooter's entity.
    Template onHitVFX;
    int damage = 0; // Health that it takes from Mordax, on the host.
};
