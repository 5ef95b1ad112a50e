#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

// Hands the contacts of its object to whoever attaches to it, so that a model part that is an object of its own can
// report to the one that owns it. The lists empty when it ends.
class ObservableCollider : public Component {
public:
    Event<Collider&> OnTrigEnter;
    Event<Collider&> OnTrigExit;
    Event<const Collision&> OnColEnter;
    Event<const Collision&> OnColExit;

    // Looked up on every call; null when the object has none.
    Collider* ObsCollider() const;

    void OnTriggerBegin(Collider& other) override { OnTrigEnter.Invoke(other); }
    void OnTriggerEnd(Collider& other) override { OnTrigExit.Invoke(other); }
    void OnCollisionBegin(const Collision& collision) override { OnColEnter.Invoke(collision); }
    void OnCollisionEnd(const Collision& collision) override { OnColExit.Invoke(collision); }
    void OnEnd() override;
};
