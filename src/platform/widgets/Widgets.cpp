#include "platform/widgets/Widgets.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/CrossCast.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/PointerRouter.h"

namespace {

bool TakesPointer(const SceneObject& object, const WidgetRect& rect) {
    if (rect.blocksPointer)
        return true;
    return std::ranges::any_of(object.FindAll<Component>(), [](Component* component) {
        return component->IsRunning() && (CrossCast<PressHandler>(component) || CrossCast<DragHandler>(component));
    });
}

SceneObject* HitBelow(SceneObject& object, Vec2 screenPoint) {
    const auto* rect = object.Find<WidgetRect>();
    if (!rect || !rect->IsRunning())
        return nullptr;
    if (const auto* group = object.Find<CanvasGroup>(); group && group->IsRunning() && !group->takesPointer)
        return nullptr;
    const auto local = rect->ScreenToLocal(screenPoint);
    const bool isInside = local && rect->Area().Contains(*local);
    if (const auto* mask = object.Find<ClipMask>(); mask && mask->IsRunning() && !isInside)
        return nullptr;
    const auto children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->IsActive())
            if (SceneObject* hit = HitBelow(**child, screenPoint))
                return hit;
    return isInside && TakesPointer(object, *rect) ? &object : nullptr;
}

} // namespace

Widgets::Widgets() : router(std::make_unique<PointerRouter>(*this)) {
    // Input reads the step's events first, and Input is made first for that.
    Engine::Get<Input>();
    // The screen's canvases are brought up to date before the pointer is routed to them, pressed or not.
    Engine::On(Phase::Input).Add(this, [this] {
        ScreenCanvases();
        router->Route();
    });
    Engine::On(Phase::Presentation).Add(this, &Widgets::LayOutChanged);
}

Widgets::~Widgets() = default;

std::vector<Canvas*> Widgets::ScreenCanvases() {
    const Vec2 size = Engine::Get<Screen>().Size();
    const bool hasResized = std::exchange(screenSize, size) != size;
    std::vector<Canvas*> found;
    for (const Handle<Canvas>& handle : canvases)
        if (Canvas* canvas = handle.Get(); canvas && canvas->IsRunning() && canvas->space != CanvasSpace::World &&
                                           canvas->Rectangle().FindCanvas() == canvas)
            found.push_back(canvas);
    // Insertion keeps equals in the order in which they were enabled.
    for (size_t i = 1; i < found.size(); ++i)
        for (size_t j = i; j > 0 && found[j - 1]->sortOrder > found[j]->sortOrder; --j)
            std::swap(found[j - 1], found[j]);
    // A camera's canvas follows its camera, which may have moved since.
    for (Canvas* canvas : found)
        if (hasResized || canvas->needsLayout)
            canvas->LayOut();
        else if (canvas->space == CanvasSpace::Camera)
            canvas->LayOutIfChanged();
    return found;
}

SceneObject* Widgets::HitAt(Vec2 screenPoint) {
    const bool isBlocked = Engine::Get<Input>().IsBlocked();
    const auto found = ScreenCanvases();
    for (auto canvas = found.rbegin(); canvas != found.rend(); ++canvas)
        if (!isBlocked || (*canvas)->worksWhileBlocked)
            if (SceneObject* hit = HitBelow((*canvas)->Object(), screenPoint))
                return hit;
    return nullptr;
}

bool Widgets::IsPointerOverWidget() {
    const Input& input = Engine::Get<Input>();
    return IsOverWidget(input.PointerPosition());
}

Handle<SceneObject> Widgets::Selected() const {
    return router->Selected();
}

Handle<SceneObject> Widgets::Hovered() {
    return router->Hovered();
}

void Widgets::LayOutChanged() {
    // Texts and rules read public fields that a change does not announce, so every running canvas looks for changes
    // once a step, and only one that finds any is laid out.
    const Vec2 size = Engine::Get<Screen>().Size();
    const bool hasResized = std::exchange(screenSize, size) != size;
    for (const Handle<Canvas>& handle : std::vector(canvases))
        if (Canvas* canvas = handle.Get();
            canvas && canvas->IsRunning() && canvas->Rectangle().FindCanvas() == canvas) {
            if (hasResized)
                canvas->LayOut();
            else
                canvas->LayOutIfChanged();
        }
}
