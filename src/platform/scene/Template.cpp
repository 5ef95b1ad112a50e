/*
 * Builds object trees by running a recipe on a dormant root, and puts the name, placement and
 * active flag of a model on each copy. Prototype and Copy both go through RunRecipe;
 * InstantiateWith then lets the caller adjust the copy before Release lets it wake. Copies of a
 * Template value point to one TemplateRecipe, so a prototype made through one of them is seen by
 * the others.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Engine.h"
#include "platform/scene/World.h"

struct TemplateRecipe {
    std::string name;
    Template::Recipe build;
    Handle<SceneObject> prototype; // Made when first asked for: until then a copy has nothing to take over.

    ~TemplateRecipe() { Destroy(prototype); }
};

Template::Template(std::string name, Recipe recipe)
    : recipe(std::make_shared<TemplateRecipe>(std::move(name), std::move(recipe))) {}

Template Template::Of(SceneObject& original) {
    if (!original.recipe)
        throw std::logic_error(original.Path() + " was not made from a template, so it cannot be copied");
    Template copier;
    copier.recipe = original.recipe;
    // With this set, Name, Prototype and Copy use the object itself and leave the shared prototype
    // alone.
    copier.original = original;
    return copier;
}

TemplateRecipe& Template::Shared() const {
    if (!recipe)
        throw std::logic_error("used a template that was never set");
    return *recipe;
}

const std::string& Template::Name() const {
    if (original)
        return original->name;
    return Shared().prototype ? Shared().prototype->name : Shared().name;
}

SceneObject& Template::Prototype() const {
    if (original)
        return *original;
    if (!Shared().prototype) {
        // Unlike Copy, this does not set the object's `recipe`. The prototype would otherwise
        // share ownership of the TemplateRecipe that is to destroy it, and neither would ever go.
        Shared().prototype = RunRecipe({});
        Shared().prototype->MakePersistent();
    }
    return *Shared().prototype;
}

SceneObject& Template::RunRecipe(Handle<SceneObject> parent) const {
    SceneObject& root = Engine::Get<World>().CreateDormant(Shared().name, parent.Get());
    try {
        Shared().build(root);
    } catch (...) {
        DestroyNow(root);
        throw;
    }
    return root;
}

SceneObject& Template::Copy(Handle<SceneObject> parent) const {
    SceneObject& copy = RunRecipe(parent);
    copy.recipe = recipe;
    // RunRecipe has already thrown if the template was never set, so `recipe` can be followed
    // directly. With neither an original nor a prototype, the copy stays as the recipe built it.
    if (const Handle<SceneObject> model = original ? original : recipe->prototype) {
        copy.name = model->name;
        copy.SetLocalPlacement(model->LocalPlacement());
        copy.SetActive(model->IsActiveSelf());
    }
    return copy;
}

SceneObject& Template::Instantiate(Handle<SceneObject> parent) const {
    return InstantiateWith([](SceneObject&) {}, parent);
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Handle<SceneObject> parent) const {
    // Runs after Copy has applied the model's placement, so the position and rotation given here
    // win.
    const auto place = [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    };
    return InstantiateWith(place, parent);
}

SceneObject& Template::InstantiateWith(const Recipe& setUp, Handle<SceneObject> parent) const {
    SceneObject& copy = Copy(parent);
    try {
        setUp(copy);
    } catch (...) {
        DestroyNow(copy); // Otherwise it would stay dormant, unseen, until its scene ends.
        throw;
    }
    copy.Release();
    return copy;
}
