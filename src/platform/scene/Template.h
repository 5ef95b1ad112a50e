#pragma once

#include "platform/scene/SceneObject.h"

// A recipe for an object tree, and one inert prototype of it. Copies of a Template value share both, and are equal.
//
//     Template BuoyTemplate() {
//         return {"Buoy", [](SceneObject& buoy) { buoy.Add<Rotator>().rotationSpeed = {0, 40, 0}; }};
//     }
//
// Nothing wakes while a recipe runs. It runs again for every copy, so it should share meshes and clips, not make them.
class Template {
public:
    using Recipe = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Recipe recipe);

    // The template that an object was made from, with that object as the prototype. Throws if it was made by hand.
    static Template Of(SceneObject& original);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;

    const std::string& Name() const;
    // Gets no moments and is found by no search. Copies take over its name, placement and active flag.
    SceneObject& Prototype() const;

    // A copy has woken by the time these return. Under a parent, the prototype's placement counts as local.
    SceneObject& Instantiate(Handle<SceneObject> parent = {}) const;
    SceneObject& Instantiate(Vec3 position, Quat rotation = {}, Handle<SceneObject> parent = {}) const;
    // `setUp` sees the copy before it wakes.
    SceneObject& InstantiateWith(const Recipe& setUp, Handle<SceneObject> parent = {}) const;

private:
    friend class Scene;

    TemplateRecipe& Shared() const;
    // Both leave the object dormant.
    SceneObject& RunRecipe(Handle<SceneObject> parent) const;
    SceneObject& Copy(Handle<SceneObject> parent) const;

    std::shared_ptr<TemplateRecipe> recipe;
    Handle<SceneObject> original;
};
