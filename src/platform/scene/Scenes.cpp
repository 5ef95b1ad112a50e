/*
 * Queues scene loads, carries them out at one point of the step, and answers questions about
 * scenes and active objects. Load and LoadAdditive only append a request; in the SceneLoads phase
 * the loader runs the named recipe into a Scene, wakes what it added, raises the loaded event and
 * then calls the request's own callback. The loader, held by the engine, keeps the recipes, the
 * queue and the list of loaded names that the functions in Scenes read and reorder. The searches
 * go to the world's active roots instead.
 */
#include "platform/scene/Scenes.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/World.h"

class SceneLoader {
public:
    struct Request {
        std::string name;
        bool isAdditive = false;
        Action done;
    };

    SceneLoader() {
        // A scene that asks for another as it wakes gets it in the next step.
        Engine::On(Phase::SceneLoads).Add([this] {
            // The exchange empties the queue before the first load, so a request made by a recipe
            // or a handler goes into a fresh vector and does not disturb this loop.
            for (const Request& request : std::exchange(requests, {}))
                Load(request);
        });
    }

    std::map<std::string, Scenes::Recipe, std::less<>> recipes;
    std::vector<Request> requests;
    // Begins with one entry, so that ActiveName can take the front before any scene has been
    // loaded.
    std::vector<std::string> loadedNames{""}; // The active scene first.
    Event<const std::string&> loaded;

private:
    void Load(const Request& request) {
        // Looked up before anything ends: an unknown name leaves the running scene and the list of
        // names as they were, and `done` is not called.
        const auto recipe = recipes.find(request.name);
        if (recipe == recipes.end()) {
            LogError("There is no scene named \"{}\"", request.name);
            return;
        }
        if (!request.isAdditive) {
            Engine::Get<World>().EndScene();
            loadedNames.clear();
        }
        // After the clear this name is the front, and so the active one; an additive load goes to
        // the back. From {A}, adding B gives {A, B}, and loading C singly then gives {C}.
        loadedNames.push_back(request.name);

        Scene scene;
        Guarded(nullptr, [&] { recipe->second(scene); });
        scene.Wake();
        loaded.Invoke(request.name);
        request.done();
    }
};

SceneObject& Scene::Add(std::string name, const Placement& placement) {
    SceneObject& root = *roots.emplace_back(Engine::Get<World>().CreateDormant(std::move(name), nullptr));
    root.SetLocalPlacement(placement);
    return root;
}

SceneObject& Scene::Add(const Template& source) {
    return *roots.emplace_back(source.Copy({}));
}

// All are active before the first wakes, so that it can find the others.
void Scene::Wake() {
    std::vector<Handle<Component>> affected;
    for (const auto& root : roots) {
        // A root that ended before its recipe was through reads as missing here.
        if (root) {
            root->isDormant = false;
            root->SpreadActivity(affected);
        }
    }
    SceneObject::Reconcile(affected);
}

namespace Scenes {

namespace {

std::vector<SceneObject*> FindAllWith(std::string SceneObject::* field, std::string_view value) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Roots()) {
        root->VisitTree(Inactive::Skip, [&](SceneObject& object) {
            if (object.*field == value)
                found.push_back(&object);
        });
    }
    return found;
}

// Null when nothing matched. The callers collect every match first, so an early hit costs as much
// as a miss.
SceneObject* FirstOf(const std::vector<SceneObject*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

} // namespace

void Register(std::string name, Recipe recipe) {
    // Registering a name again replaces its recipe, also for a request still in the queue, since
    // the name is looked up only when the load runs.
    Engine::Get<SceneLoader>().recipes[std::move(name)] = std::move(recipe);
}

bool IsRegistered(std::string_view name) {
    return Engine::Get<SceneLoader>().recipes.contains(name);
}

void Load(std::string name) {
    Engine::Get<SceneLoader>().requests.push_back({.name = std::move(name)});
}

void LoadAdditive(std::string name, Action loaded) {
    Engine::Get<SceneLoader>().requests.push_back({std::move(name), true, std::move(loaded)});
}

// Refers into the list of names, so copy it if it must outlast the next load or SetActive.
const std::string& ActiveName() {
    return Engine::Get<SceneLoader>().loadedNames.front();
}

bool SetActive(std::string_view name) {
    auto& names = Engine::Get<SceneLoader>().loadedNames;
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        return false;
    // Moves the found name to the front and the ones before it back by one, in their old order:
    // making C active turns {A, B, C} into {C, A, B}.
    std::rotate(names.begin(), found, found + 1);
    return true;
}

bool IsLoaded(std::string_view name) {
    const auto& names = Engine::Get<SceneLoader>().loadedNames;
    return std::ranges::find(names, name) != names.end();
}

Event<const std::string&>& Loaded() {
    return Engine::Get<SceneLoader>().loaded;
}

std::vector<SceneObject*> Roots() {
    return Engine::Get<World>().ActiveRoots();
}

SceneObject* FindByName(std::string_view name) {
    return FirstOf(FindAllWith(&SceneObject::name, name));
}

SceneObject* FindByTag(std::string_view tag) {
    return FirstOf(FindAllByTag(tag));
}

std::vector<SceneObject*> FindAllByTag(std::string_view tag) {
    return FindAllWith(&SceneObject::tag, tag);
}

} // namespace Scenes
