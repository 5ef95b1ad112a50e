#pragma once

#include "platform/base/Handle.h"
#include "platform/events/Handler.h"
#include "platform/scene/Routine.h"

class Collider;
struct Collision;
class SceneObject;

// A piece of behaviour on a scene object. What a recipe sets is a public field; the constructor runs before the
// component has its object, so anything more belongs in OnWake.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    std::string Path() const override;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, and between OnEnable and OnDisable.
    bool IsRunning() const { return isRunning; }
    bool IsAwake() const { return isAwake; }

    // Runs the routine up to its first wait. It ends early when the object is deactivated or destroyed, but not when
    // the component is merely disabled. On an inactive object this warns and does nothing.
    RoutineHandle Start(Routine routine);
    RoutineHandle StartAfter(double seconds, Action action);
    void StopAllRoutines();

    // Once, when the object is first active, even if the component is disabled. The whole tree has its fields by then.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, before the first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that woke. Whatever is destroyed together with it can still be read.
    virtual void OnEnd() {}

    // Contacts reach every component on both colliders' objects, enabled or not.
    virtual void OnTriggerBegin(Collider& other) {}
    virtual void OnTriggerEnd(Collider& other) {}
    virtual void OnCollisionBegin(const Collision& collision) {}
    virtual void OnCollisionEnd(const Collision& collision) {}

    virtual void OnPause(bool isPaused) {}
    virtual void OnFocus(bool hasFocus) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;

    // Left alone, these take the component off their lists, so that only those who override them cost anything.
    virtual void OnFrame() { wantsFrames = false; }
    virtual void OnLateFrame() { wantsLateFrames = false; }

    // For systems that mirror a placement. Called when the object or an ancestor first moves after its world placement
    // was last read; it must only take note, and read the placement later.
    virtual void OnMoved() { wantsMoves = false; }

    // Gives whichever of wake, enable and disable are due. Safe to reach again from inside those.
    void Reconcile();

    SceneObject* object = nullptr;
    std::vector<RoutineHandle> routines;
    bool isEnabled = true, isAwake = false, isRunning = false, hasStarted = false, isEnding = false;
    bool wantsFrames = true, wantsLateFrames = true, wantsMoves = true;
    bool isListed = false; // Among those whom the world starts or gives frames.
};

// Takes the component off its object at the end of the step.
void Destroy(Handle<Component> component);
