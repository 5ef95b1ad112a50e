#pragma once

#include "platform/scene/Component.h"

class SphereCollider;

// One point of the bonus boat's loop. Every node names the next one, so the chain closes on itself; a boat that
// passes through the node's sphere heads for the next.
class WaypointsNode : public Component {
public:
    Handle<WaypointsNode> nextNode;
    Handle<SphereCollider> col;

    WaypointsNode* NextNode() const { return nextNode.Get(); }
    SphereCollider* Col() const { return col.Get(); }

    void OnTriggerBegin(Collider& other) override;
};
