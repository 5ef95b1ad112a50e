#pragma once

#include "platform/scene/SceneObject.h"

#include <map>
#include <unordered_map>

// Owns the scene objects, and gives their components the moments that come with a step. A system of the engine, for
// the use of this folder.
class World {
public:
    World();

    // A dormant object stays inactive until its builder is done with it.
    SceneObject& CreateDormant(std::string name, SceneObject* parent);

    void AddRoot(SceneObject& object) { roots[object.Id()] = &object; }
    void RemoveRoot(SceneObject& object) { roots.erase(object.Id()); }
    std::vector<SceneObject*> ActiveRoots() const;
    void NotifyAll(const std::function<void(Component&)>& moment);

    // For a component that has just been enabled.
    void Enlist(Component& component);

    void Doom(Handle<SceneObject> object) { doomedObjects.push_back(object); }
    void Doom(Handle<Component> component) { doomedComponents.push_back(component); }
    void DoomAt(double gameTime, Handle<SceneObject> object) { timedDooms.emplace(gameTime, object); }

    // Disables all of the trees, then ends them all, and only then lets their handles read as missing.
    void EndTogether(const std::vector<Handle<SceneObject>>& trees);
    void EndScene();
    void EndEverything();

private:
    void RunStarts();
    void RunFrames(void (Component::*moment)(), bool Component::* wanted);
    void RunDestruction();
    void EndRoots(bool (*shouldEnd)(const SceneObject&));
    void End(Component& component);
    void Remove(Component& component);
    void Bury(const std::vector<SceneObject*>& ended);

    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::map<LifeId, SceneObject*> roots;

    std::vector<Handle<Component>> arrivals; // Enabled since the last starts.
    std::vector<Handle<Component>> framed;

    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    std::multimap<double, Handle<SceneObject>> timedDooms;
    std::vector<std::unique_ptr<Tracked>> graveyard; // Ended, but their code may still be on the stack.
};
