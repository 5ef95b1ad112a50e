/*
 * Keeps the list of running visuals and gathers them into a Shot, the sorted set of things to
 * draw. A visual enters the list when enabled and leaves it when disabled, and its `listIndex`
 * always names its own slot, or is -1 outside the list. To build a shot, each visual submits
 * itself to the matching Add. A shot of a tree passes over the list and walks the objects instead.
 */
#include "platform/render/Visual.h"

#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shot.h"
#include "platform/render/Water.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <unordered_set>

namespace {

// The visuals that are running, in no particular order. A system, so that each game starts with none.
struct RunningVisuals {
    std::vector<Visual*> list;
};

// The higher serial wins, so the choice does not depend on list order, which removals shuffle.
template <class T>
bool IsNewer(const T& candidate, const T* current) {
    return !current || candidate.Id().serial > current->Id().serial;
}

} // namespace

void Visual::OnEnable() {
    auto& running = Engine::Get<RunningVisuals>().list;
    if (listIndex >= 0)
        return;
    listIndex = static_cast<int>(running.size());
    running.push_back(this);
}

void Visual::OnDisable() {
    if (listIndex < 0)
        return;
    auto& running = Engine::Get<RunningVisuals>().list;
    // The last visual fills the gap, so nothing else moves: taking A from A, B, C leaves C, B. If
    // this one is last it is moved onto itself, which is why its index is cleared only at the end.
    running[static_cast<size_t>(listIndex)] = running.back();
    running[static_cast<size_t>(listIndex)]->listIndex = listIndex;
    running.pop_back();
    listIndex = -1;
}

void DrawSource::Submit(Shot& shot) {
    shot.Add(*this);
}

void Shot::Add(Lighting& light) {
    if (IsNewer(light, lighting))
        lighting = &light;
}

void Shot::Add(Water& sea) {
    if (IsNewer(sea, water))
        water = &sea;
}

Shot Shot::OfRunning() {
    Shot shot;
    RunningVisuals* running = Engine::Find<RunningVisuals>();
    if (!running)
        return shot;
    for (Visual* visual : running->list)
        visual->Submit(shot);

    // A model that stands in a screen canvas is drawn by the canvas, not by the camera.
    const auto& overlays = shot.sources[static_cast<size_t>(DrawStage::Overlay)];
    if (!overlays.empty()) {
        std::unordered_set<const SceneObject*> overlayObjects;
        for (const DrawSource* source : overlays)
            overlayObjects.insert(&source->Object());
        // Looks at the component's own object first, then at each parent up to the root.
        const auto isInOverlay = [&](const Component* component) {
            for (const SceneObject* object = &component->Object(); object; object = object->Parent())
                if (overlayObjects.contains(object))
                    return true;
            return false;
        };
        std::erase_if(shot.meshes, isInOverlay);
        // Only stages numbered below Overlay are filtered, so the order of the DrawStage values
        // matters here.
        for (size_t stage = 0; stage < static_cast<size_t>(DrawStage::Overlay); ++stage)
            std::erase_if(shot.sources[stage], isInOverlay);
    }
    shot.SortSources();
    return shot;
}

Shot Shot::OfTree(SceneObject& root) {
    Shot shot;
    root.VisitTree(Inactive::Skip, [&](SceneObject& object) {
        for (Visual* visual : object.FindAll<Visual>())
            if (visual->IsEnabled())
                visual->Submit(shot);
    });
    shot.SortSources();
    return shot;
}

void Shot::SortSources() {
    for (auto& stage : sources)
        std::ranges::sort(stage, [](const DrawSource* a, const DrawSource* b) {
            const int orderA = a->DrawOrder(), orderB = b->DrawOrder();
            // Serials settle equal draw orders, since the sort alone would not keep them steady
            // from one shot to the next.
            return orderA != orderB ? orderA < orderB : a->Id().serial < b->Id().serial;
        });
}
