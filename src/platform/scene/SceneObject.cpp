/*
 * Keeps the scene tree, and with it each object's activity and world placement. A change of
 * activity spreads down the tree first, gathering the affected components, which are reconciled
 * only afterwards. Placement is lazy: a move marks the subtree stale, and a read works the cached
 * value out again from the ancestors. New objects stay dormant until Release, and destruction is
 * handed to the World.
 */
#include "platform/scene/SceneObject.h"

#include "platform/base/Describe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

#include <cmath>

SceneObject& SceneObject::Create(std::string name) {
    SceneObject& object = Engine::Get<World>().CreateDormant(std::move(name), nullptr);
    object.Release();
    return object;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(int index) {
    if (index < 0 || index >= layerCount)
        throw std::out_of_range(fmt::format("{} is not a layer", index));
    layer = index;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active)
        RefreshActivity();
}

void SceneObject::MakePersistent() {
    Root().isPersistent = true;
}

void SceneObject::MoveToActiveScene() {
    Root().isPersistent = false;
}

void SceneObject::Release() {
    isDormant = false;
    RefreshActivity();
}

// The whole tree changes before any component hears of it, so that each finds its neighbours as they will be.
void SceneObject::RefreshActivity() {
    std::vector<Handle<Component>> affected;
    SpreadActivity(affected);
    Reconcile(affected);
}

void SceneObject::SpreadActivity(std::vector<Handle<Component>>& affected) {
    // Needs the parent's flag to be up to date, which holds because an object sets its own before
    // it visits its children.
    const bool active = isActiveSelf && !isDormant && !isEnding && (!parent || parent->isActive);
    // An unchanged object ends the descent, since its children depend on nothing above them but
    // this flag. Setting the own flag under an inactive parent therefore reaches no component.
    if (std::exchange(isActive, active) == active)
        return;
    for (const auto& component : components) {
        if (!active)
            component->StopAllRoutines();
        // Kept as handles, because reconciling one component may end another that is still in the
        // list.
        affected.emplace_back(*component);
    }
    for (SceneObject* child : children)
        child->SpreadActivity(affected);
}

void SceneObject::Reconcile(const std::vector<Handle<Component>>& affected) {
    for (const auto& component : affected)
        if (component)
            component->Reconcile();
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        if (child->name == childName)
            return child;
        // The whole subtree of one child comes before the next child: with children A and X, where
        // A holds another X, the one under A is found.
        if (SceneObject* deeper = child->FindChild(childName))
            return deeper;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    // An object counts as within itself, so SetParent refuses the object as well as its
    // descendants.
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::AddChild(std::string childName, const Placement& placement) {
    SceneObject& child = Engine::Get<World>().CreateDormant(std::move(childName), &*Handle(*this));
    child.local = placement;
    child.Release();
    return child;
}

SceneObject& SceneObject::AddChild(const Template& source) {
    return source.Instantiate(*this);
}

void SceneObject::SetParent(Handle<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent || isEnding)
        return;
    if (newParent && newParent->IsWithin(*this))
        throw std::logic_error(fmt::format("{} cannot be put under itself", Path()));

    // Read while the old parent is still linked. The read also clears the stale flag, without
    // which MarkMoved below would return at once and tell no component.
    const Placement before = WorldPlacement();
    // The flag counts on roots only, so it is copied from the old root before leaving: a branch
    // detached from a persistent tree stays persistent.
    isPersistent = Root().isPersistent;
    LeaveParent();
    parent = newParent.Get();
    if (parent)
        parent->children.push_back(this);
    else
        Engine::Get<World>().AddRoot(*this);

    // With neither rotation nor scaling, an object at world x 5 put under a parent at x 3 gets
    // local x 2. With Keep::Local the local values stay, and the world placement follows the new
    // parent.
    if (keep == Keep::World)
        local = parent ? parent->WorldPlacement().ToInner(before) : before;
    MarkMoved();
    // The new parent may differ in activity from the old one.
    RefreshActivity();
}

void SceneObject::LeaveParent() {
    if (parent)
        std::erase(parent->children, this);
    else
        Engine::Get<World>().RemoveRoot(*this);
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent || isEnding)
        return;
    std::erase(parent->children, this);
    // The object is already off the list, so the count is one lower: of three children two remain,
    // and index 9 is clamped to 2, the end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void SceneObject::SetLocalPlacement(const Placement& placement) {
    if (local == placement)
        return;
    local = placement;
    MarkMoved();
}

// Reading a world placement freshens its ancestors too, so everything below a stale object is stale already.
void SceneObject::MarkMoved() {
    // Components hear of the first move only, until a read of the world placement clears the flag
    // again.
    if (std::exchange(isWorldStale, true))
        return;
    for (const auto& component : components)
        if (component->wantsMoves)
            component->OnMoved();
    for (SceneObject* child : children)
        child->MarkMoved();
}

const Placement& SceneObject::WorldPlacement() const {
    // A stale object asks its parent first, which freshens itself in the same way up to the root.
    // The result refers to the cache, so it shows new values once the object has moved and been
    // read again.
    if (std::exchange(isWorldStale, false))
        world = parent ? parent->WorldPlacement().ToOuter(local) : local;
    return world;
}

void SceneObject::SetPosition(Vec3 position) {
    // The parent's world placement is undone first, since only local values are stored.
    SetLocalPosition(parent ? parent->WorldPlacement().ToInner(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Normalised, since a rotation that is multiplied every frame drifts.
    SetLocalRotation((parent ? parent->Rotation().Inverse() * rotation : rotation).Normalized());
}

void SceneObject::LookAlong(Vec3 direction, Vec3 up) {
    if (direction.Normalized() != Vec3::zero)
        SetRotation(Quat::LookRotation(direction, up));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Set before AddWith goes on to the set-up and to Reconcile, so that both can already use
    // Object().
    component->object = this;
    components.push_back(std::move(component));
}

void SceneObject::FailMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

// The count is taken at the start, so components added by a moment do not hear of it. The loop
// ends early if a moment ends this object, and components that have not woken are passed over.
void SceneObject::Notify(const std::function<void(Component&)>& moment) {
    // By index, since a moment may add components.
    for (size_t i = 0, count = components.size(); i < count && Id().IsAlive(); ++i)
        if (Component& component = *components[i]; component.isAwake)
            Guarded(&component, [&] { moment(component); });
}

void Destroy(Handle<SceneObject> object) {
    if (object)
        Engine::Get<World>().Doom(object);
}

void DestroyAfter(Handle<SceneObject> object, double seconds) {
    // A time that is not a number would sort anywhere among the others and hold back every one after it.
    if (object)
        Engine::Get<World>().DoomAt(Time::Now() + (std::isnan(seconds) ? 0 : seconds), object);
}

void DestroyNow(Handle<SceneObject> object) {
    if (object)
        Engine::Get<World>().EndTogether({object});
}
