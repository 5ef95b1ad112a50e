#pragma once

#include "platform/math/Placement.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

class Template;
struct TemplateRecipe;

inline constexpr int layerCount = 32;

// Whether a search looks into objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

// What a change of parent leaves as it is.
enum class Keep { World, Local };

// A named, placed node of the scene that carries components. References to it are good for the current step; anything
// that is remembered for longer goes in a Handle.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;

    // An empty, active root object in the active scene.
    static SceneObject& Create(std::string name);
    ~SceneObject() override;

    // The names from the root down, joined by "/".
    std::string Path() const override;

    int Layer() const { return layer; }
    void SetLayer(int index);

    // --- Activity

    // Its own flag. It takes part in the game only when its ancestors' are set too.
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActive() const { return isActive; }
    void SetActive(bool active);

    // Lets this root object and its tree outlive scene loads.
    void MakePersistent();
    // Undoes that, also for an object that was detached from a persistent tree.
    void MoveToActiveScene();

    // True while it is being disabled and ended for good.
    bool IsEnding() const { return isEnding; }

    // --- Hierarchy

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    // A copy, so that a loop over it may change the hierarchy.
    std::vector<SceneObject*> Children() const { return children; }
    // The list itself, for a loop that leaves the hierarchy as it is and runs too often to copy it.
    const std::vector<SceneObject*>& ChildrenInPlace() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    // The first descendant of that name, depth first, active or not.
    SceneObject* FindChild(std::string_view childName) const;
    bool IsWithin(const SceneObject& ancestor) const;

    // Calls `visit` for this object and its descendants, parents first. It must not change the hierarchy.
    template <class Visitor>
    void VisitTree(Inactive inactive, Visitor&& visit) {
        visit(*this);
        for (SceneObject* child : children)
            if (inactive == Inactive::Include || child->isActiveSelf)
                child->VisitTree(inactive, visit);
    }

    SceneObject& AddChild(std::string childName, const Placement& placement = {});
    SceneObject& AddChild(const Template& source);
    // A missing parent makes this a root.
    void SetParent(Handle<SceneObject> newParent, Keep keep = Keep::World);
    int SiblingIndex() const;
    // Clamped, so a large index means last.
    void SetSiblingIndex(int index);

    // --- Placement, relative to the parent

    const Placement& LocalPlacement() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPlacement(const Placement& placement);
    void SetLocalPosition(Vec3 position) { SetLocalPlacement({position, local.rotation, local.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocalPlacement({local.position, rotation, local.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocalPlacement({local.position, local.rotation, scale}); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3::one * scale); }

    // --- Placement in the world

    const Placement& WorldPlacement() const;
    Vec3 Position() const { return WorldPlacement().position; }
    Quat Rotation() const { return WorldPlacement().rotation; }
    Vec3 WorldScale() const { return WorldPlacement().scale; }
    Vec3 Forward() const { return Rotation() * Vec3::forward; }
    Vec3 Right() const { return Rotation() * Vec3::right; }
    Vec3 Up() const { return Rotation() * Vec3::up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Looking along a zero vector keeps the rotation.
    void LookAlong(Vec3 direction, Vec3 up = Vec3::up);
    void LookAt(Vec3 point, Vec3 up = Vec3::up) { LookAlong(point - Position(), up); }

    // --- Components

    // On an active object the component wakes inside this call; in a recipe it waits for the whole tree.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return AddWith<T>([](T&) {}, std::forward<Args>(args)...);
    }

    // As Add, with a chance to set fields before the component wakes.
    template <std::derived_from<Component> T, std::invocable<T&> SetUp, class... Args>
    T& AddWith(SetUp&& setUp, Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        Attach(std::move(made));
        setUp(component);
        static_cast<Component&>(component).Reconcile();
        return component;
    }

    // T may be a base class or an interface. The Find family gives null where there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (T* match = As<T>(component.get()))
                return match;
        return nullptr;
    }

    // Throws where there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found)
            FailMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        VisitAll<T>([&](T& match) { found.push_back(&match); });
        return found;
    }

    // Calls `visit` with each component of that kind, without making a list. It must not add or remove components.
    template <class T, class Visitor>
    void VisitAll(Visitor&& visit) const {
        for (const auto& component : components)
            if (T* match = As<T>(component.get()))
                visit(*match);
    }

    // These three look at this object first.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) {
        T* found = nullptr;
        VisitTree(inactive, [&](SceneObject& object) { found = found ? found : object.Find<T>(); });
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        VisitTree(inactive, [&](SceneObject& object) {
            for (T* match : object.FindAll<T>())
                found.push_back(match);
        });
        return found;
    }

    // Calls `moment` on each component that is awake, guarded against exceptions.
    void Notify(const std::function<void(Component&)>& moment);

private:
    friend class Scene;

    // A final type is told by its exact type, which costs a comparison where a cast searches the hierarchy: the
    // searches run for every widget and collider in every step.
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T> && std::derived_from<T, Component>)
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }
    friend class Template;
    friend class World;

    explicit SceneObject(std::string name) : name(std::move(name)) {}
    void Attach(std::unique_ptr<Component> component);
    [[noreturn]] void FailMissing(const std::type_info& type) const;
    void LeaveParent();
    void Release(); // Ends its dormancy.
    void RefreshActivity();
    void SpreadActivity(std::vector<Handle<Component>>& affected);
    static void Reconcile(const std::vector<Handle<Component>>& affected);
    void MarkMoved();

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<TemplateRecipe> recipe; // What it was made from, if anything.
    Placement local;
    mutable Placement world;
    mutable bool isWorldStale = true;
    int layer = 0;
    bool isPersistent = false; // Counts on roots only.
    bool isActiveSelf = true, isActive = false;
    bool isDormant = false; // Still being built, or a prototype: inactive whatever its flag says.
    bool isEnding = false;
};

// Takes effect at the end of the step, for the object's whole tree. Destroying what is missing does nothing.
void Destroy(Handle<SceneObject> object);
void DestroyAfter(Handle<SceneObject> object, double seconds);
// Ends the tree inside the call. Its memory lasts to the end of the step, so the caller may be part of it.
void DestroyNow(Handle<SceneObject> object);
