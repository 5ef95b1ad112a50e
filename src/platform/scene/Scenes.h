#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Template.h"

// A scene while its recipe runs. Its objects wake afterwards, in the order in which they were added.
class Scene {
public:
    SceneObject& Add(std::string name, const Placement& placement = {});
    SceneObject& Add(const Template& source);

private:
    friend class SceneLoader;

    Scene() = default;
    void Wake();

    std::vector<Handle<SceneObject>> roots;
};

// Loads take place late in the step, in the order asked. An unknown name logs an error and loads nothing.
namespace Scenes {

using Recipe = std::function<void(Scene&)>;
void Register(std::string name, Recipe recipe);
bool IsRegistered(std::string_view name);

// Ends everything that is not persistent first.
void Load(std::string name);
// Joins the scenes that are in, and calls `loaded` once its objects have woken.
void LoadAdditive(std::string name, Action loaded = {});

// The scene that was last loaded singly; new root objects belong to it.
const std::string& ActiveName();
// Makes a scene that is in the active one; false, changing nothing, for one that is not in.
bool SetActive(std::string_view name);
bool IsLoaded(std::string_view name);
Event<const std::string&>& Loaded();

// Searches of the active objects, in order of creation. They walk the whole world, so keep what they find.
std::vector<SceneObject*> Roots();
SceneObject* FindByName(std::string_view name);
SceneObject* FindByTag(std::string_view tag);
std::vector<SceneObject*> FindAllByTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (SceneObject* root : Roots())
        for (T* match : root->FindAllInChildren<T>())
            found.push_back(match);
    return found;
}

template <class T>
T* Find() {
    for (SceneObject* root : Roots())
        if (T* found = root->FindInChildren<T>())
            return found;
    return nullptr;
}

} // namespace Scenes
