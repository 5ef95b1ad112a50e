/*
 * Takes scene objects and their components from creation to their end, mostly in phases of the
 * step. Enlist puts enabled components into `arrivals`, RunStarts moves them to `framed` and
 * starts them, and RunFrames calls those that want it. Doomed objects and components wait for
 * RunDestruction, which ends them and lets their handles expire. Their memory moves to `graveyard`
 * and is freed in the Flush phase.
 */
#include "platform/scene/World.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

World::World() {
    Engine::On(Phase::Starts).Add([this] { RunStarts(); });
    Engine::On(Phase::Frame).Add([this] { RunFrames(&Component::OnFrame, &Component::wantsFrames); });
    Engine::On(Phase::LateFrame).Add([this] { RunFrames(&Component::OnLateFrame, &Component::wantsLateFrames); });
    Engine::On(Phase::Destruction).Add([this] { RunDestruction(); });
    Engine::On(Phase::Flush).Add([this] { graveyard.clear(); });
}

SceneObject& World::CreateDormant(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name)));
    SceneObject& object = *made;
    // Keyed by its own address, so that Bury can take the ownership back with nothing but the
    // pointer.
    objects.emplace(&object, std::move(made));
    object.isDormant = true;
    object.parent = parent;
    if (parent)
        parent->children.push_back(&object);
    else
        AddRoot(object);
    return object;
}

std::vector<SceneObject*> World::ActiveRoots() const {
    std::vector<SceneObject*> active;
    for (const auto& [id, root] : roots)
        if (root->isActive)
            active.push_back(root);
    return active;
}

void World::NotifyAll(const std::function<void(Component&)>& moment) {
    // Gathered as handles before the first call, since a notified component may end objects or
    // change the tree; what is gone by its turn is passed over.
    std::vector<Handle<SceneObject>> active;
    for (SceneObject* root : ActiveRoots())
        root->VisitTree(Inactive::Skip, [&](SceneObject& object) { active.emplace_back(object); });
    for (const auto& object : active)
        if (object)
            object->Notify(moment);
}

void World::Enlist(Component& component) {
    // isListed stays true while the component is in `arrivals` or `framed`, so one that is
    // disabled and enabled again within a step is not entered twice.
    if (!std::exchange(component.isListed, true))
        arrivals.emplace_back(component);
}

void World::RunStarts() {
    // A start may enable more components, which join the same round.
    for (size_t i = 0; i < arrivals.size(); ++i) {
        // OnStart may make `arrivals` grow and move its handles, so the loop counts by index and
        // holds on to the component, not to the handle.
        Component* component = arrivals[i].Get();
        if (!component)
            continue;
        if (!component->isRunning) {
            component->isListed = false;
            continue;
        }
        framed.emplace_back(component);
        // A component that left the list and was enabled again comes through here once more, but
        // gets OnStart only the first time.
        if (!std::exchange(component->hasStarted, true))
            Guarded(component, [&] { component->OnStart(); });
    }
    arrivals.clear();

    // Drops components that have ended, stopped running or want neither frame call. Clearing
    // isListed lets Enlist take them again later.
    std::erase_if(framed, [](const Handle<Component>& component) {
        if (component)
            component->isListed = component->isRunning && (component->wantsFrames || component->wantsLateFrames);
        return !component || !component->isListed;
    });
}

void World::RunFrames(void (Component::*moment)(), bool Component::* wanted) {
    // Nothing is added to `framed` during this loop: a component enabled by a frame call goes to
    // `arrivals`. isRunning is read right before each call, so one disabled by an earlier
    // component is left out.
    for (const Handle<Component>& handle : framed)
        if (Component* component = handle.Get(); component && component->isRunning && component->*wanted)
            Guarded(component, [&] { (component->*moment)(); });
}

void World::RunDestruction() {
    // The map is sorted by game time, so the loop can stop at the first entry that is not due.
    // With entries at 1.5, 2 and 3 and the clock at 2, the first two join doomedObjects and end
    // below in this same call.
    while (!timedDooms.empty() && Time::HasReached(Time::Now(), timedDooms.begin()->first))
        Doom(timedDooms.extract(timedDooms.begin()).mapped());

    // What ends may destroy more.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {}))
            if (component)
                Remove(*component);
        EndTogether(std::exchange(doomedObjects, {}));
    }
}

void World::EndTogether(const std::vector<Handle<SceneObject>>& trees) {
    std::vector<SceneObject*> ending;
    std::vector<Handle<Component>> components;
    for (const auto& tree : trees) {
        if (!tree)
            continue;
        tree->VisitTree(Inactive::Include, [&](SceneObject& object) {
            // An object that was named twice, or that also lies inside another of the trees, is
            // taken only once.
            if (std::exchange(object.isEnding, true))
                return;
            ending.push_back(&object);
            object.isActive = false;
            for (const auto& component : object.components) {
                component->StopAllRoutines();
                components.emplace_back(*component);
            }
        });
    }

    // By now isActive is false throughout the trees, so no component sees a neighbour that is
    // still active. Handles are checked again afterwards, as the code run here may remove
    // components.
    SceneObject::Reconcile(components);
    for (const auto& component : components)
        if (component)
            End(*component);
    Bury(ending);
}

void World::End(Component& component) {
    component.isEnding = true;
    component.Reconcile();
    component.StopAllRoutines();
    // A component that never woke, such as one on an object that is still dormant, gets no OnEnd.
    if (component.isAwake)
        Guarded(&component, [&] { component.OnEnd(); });
}

void World::Remove(Component& component) {
    End(component);
    component.Expire();
    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // The pointer is moved out before its slot is erased, so the erasing frees nothing and
    // `component` stays valid until the graveyard is cleared.
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void World::Bury(const std::vector<SceneObject*>& ended) {
    std::vector<Handle<SceneObject>> latecomers; // Put under a tree while it was ending.
    for (SceneObject* object : ended)
        for (SceneObject* child : object->children)
            if (!child->isEnding)
                latecomers.emplace_back(child);
    // They are buried while the objects they were put under are still alive, and so still leave
    // their parents properly.
    if (!latecomers.empty())
        EndTogether(latecomers);

    for (SceneObject* object : ended) {
        // Inside a tree that goes as a whole, nobody is left to look at the list of children.
        if (!object->parent || object->parent->Id().IsAlive())
            object->LeaveParent();
        for (const auto& component : object->components)
            component->Expire();
        object->Expire();
        // Extracting takes the object from the map without freeing it; its components stay in its
        // possession and last as long.
        graveyard.push_back(std::move(objects.extract(object).mapped()));
    }
}

void World::EndRoots(bool (*shouldEnd)(const SceneObject&)) {
    // The later rounds take what the ending objects left behind.
    while (true) {
        // Ending changes `roots`, so each round works on handles gathered beforehand, and a round
        // that finds none is the last.
        std::vector<Handle<SceneObject>> ending;
        for (const auto& [id, root] : roots)
            if (shouldEnd(*root))
                ending.emplace_back(root);
        if (ending.empty())
            return;
        EndTogether(ending);
    }
}

void World::EndScene() {
    EndRoots([](const SceneObject& root) { return !root.isPersistent; });
}

void World::EndEverything() {
    // Persistent objects end in a second pass, so the scene's components can still reach them in
    // OnEnd.
    EndScene();
    EndRoots([](const SceneObject&) { return true; });
    graveyard.clear();
}
