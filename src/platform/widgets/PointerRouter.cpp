/*
 * Turns each step's touches and wheel turns into calls on the handlers of scene objects. Route
 * takes a touch through Begin, Move and End in that order, and a Finger record under its id
 * carries the press and drag targets from step to step. Targets come from a hit test followed by a
 * walk up the parents. They are held as handles and resolved again for each call, so a target that
 * has gone is passed over.
 */
#include "platform/widgets/PointerRouter.h"

#include "platform/base/Guarded.h"
#include "platform/input/Input.h"
#include "platform/scene/CrossCast.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

// Layout units that a finger must travel before its press becomes a drag.
constexpr float dragThreshold = 16;

// The handler interfaces do not derive from Component, hence the cast across. An object whose
// handlers are all stopped counts as having none, so NearestWith walks on to its parent.
template <class Kind>
std::vector<Kind*> RunningOf(SceneObject& object) {
    std::vector<Kind*> found;
    for (Component* component : object.FindAll<Component>())
        if (auto* handler = CrossCast<Kind>(component); handler && component->IsRunning())
            found.push_back(handler);
    return found;
}

// Calls every running handler of that kind on the object, each on its own.
template <class Kind, class Call>
void Tell(const Handle<SceneObject>& target, Call call) {
    if (SceneObject* object = target.Get())
        for (Kind* handler : RunningOf<Kind>(*object))
            Guarded(dynamic_cast<Component*>(handler), [&] { call(*handler); });
}

} // namespace

template <class Kind>
SceneObject* NearestWith(SceneObject* from) {
    for (SceneObject* at = from; at; at = at->Parent())
        if (!RunningOf<Kind>(*at).empty())
            return at;
    return nullptr;
}

// The template's body is in this source file, so another kind needs its own line here before other
// files can link to it.
template SceneObject* NearestWith<PressHandler>(SceneObject*);
template SceneObject* NearestWith<DragHandler>(SceneObject*);

void PointerRouter::Route() {
    Input& input = Engine::Get<Input>();
    const InputState& state = input.IsBlocked() ? input.Unblocked() : input;

    hoverPoint = state.PointerPosition();
    if (state.Wheel() != 0)
        Tell<DragHandler>(NearestWith<DragHandler>(widgets.HitAt(state.PointerPosition())),
                          [&](DragHandler& handler) { handler.OnWheel(state.Wheel()); });

    for (const Touch& touch : state.Touches()) {
        if (touch.phase == TouchPhase::Began)
            Begin(touch);
        // Looked up after Begin, so a new touch is found at once. A finger whose beginning was not
        // seen here is skipped.
        const auto finger = fingers.find(touch.fingerId);
        if (finger == fingers.end())
            continue;
        // A finger can move and lift in one step. That last stretch is reported before the
        // release, and may still start a drag.
        if (touch.phase == TouchPhase::Moved || (touch.phase == TouchPhase::Ended && touch.delta != Vec2{}))
            Move(touch, finger->second);
        if (touch.IsOver()) {
            End(touch, finger->second);
            fingers.erase(touch.fingerId);
        }
    }
    // Fingers that Input no longer knows of, as after a release of everything, end without a click.
    for (auto entry = fingers.begin(); entry != fingers.end();) {
        const bool isKnown =
            std::ranges::any_of(state.Touches(), [&](const Touch& touch) { return touch.fingerId == entry->first; });
        if (isKnown) {
            ++entry;
            continue;
        }
        // The last position gives a delta of zero, and the Cancelled phase fails the test for a
        // click in End.
        const Touch lost{
            .fingerId = entry->first, .phase = TouchPhase::Cancelled, .position = entry->second.lastPosition};
        End(lost, entry->second);
        entry = fingers.erase(entry);
    }
}

Handle<SceneObject> PointerRouter::Hovered() {
    return NearestWith<PressHandler>(widgets.HitAt(hoverPoint));
}

void PointerRouter::Begin(const Touch& touch) {
    SceneObject* hit = widgets.HitAt(touch.position);
    // One hit can give two targets: on a button inside a scroll view, the button is pressed and
    // the view dragged.
    Finger finger{.pressed = NearestWith<PressHandler>(hit),
                  .dragged = NearestWith<DragHandler>(hit),
                  .pressPosition = touch.position,
                  .lastPosition = touch.position};
    // A press on nothing clears the selection.
    selected = finger.pressed;
    fingers.insert_or_assign(touch.fingerId, finger);
    Tell<PressHandler>(finger.pressed,
                       [&](PressHandler& handler) { handler.OnPointerDown(DataOf(touch, fingers[touch.fingerId])); });
}

void PointerRouter::Move(const Touch& touch, Finger& finger) {
    // Taken before lastPosition moves on, or the delta would be zero.
    const PointerData data = DataOf(touch, finger);
    finger.lastPosition = touch.position;
    if (!finger.isDragging) {
        // Measured straight from the press, so a finger that circles near it starts no drag. At a
        // screen scale of 2 the threshold is 32 pixels.
        if (!finger.dragged || Distance(touch.position, finger.pressPosition) < dragThreshold * Canvas::ScreenScale())
            return;
        finger.isDragging = true;
        // The drag takes the press away from a button that lies on what is dragged.
        if (finger.pressed && finger.pressed != finger.dragged) {
            Tell<PressHandler>(finger.pressed, [&](PressHandler& handler) { handler.OnPointerUp(data); });
            // With no press left, End sends neither a second OnPointerUp nor a click.
            finger.pressed = nullptr;
        }
        Tell<DragHandler>(finger.dragged, [&](DragHandler& handler) { handler.OnDragBegin(data); });
    }
    Tell<DragHandler>(finger.dragged, [&](DragHandler& handler) { handler.OnDrag(data); });
}

void PointerRouter::End(const Touch& touch, Finger& finger) {
    const PointerData data = DataOf(touch, finger);
    const Handle<SceneObject> pressed = finger.pressed;
    Tell<PressHandler>(pressed, [&](PressHandler& handler) { handler.OnPointerUp(data); });
    if (finger.isDragging)
        Tell<DragHandler>(finger.dragged, [&](DragHandler& handler) { handler.OnDragEnd(data); });
    // Tested after the handlers above have run, so a widget they hid or moved is judged as it now
    // stands. Without the check of pressed, a release over nothing would match a press on nothing.
    const bool isOverPressed = touch.phase == TouchPhase::Ended && pressed &&
                               NearestWith<PressHandler>(widgets.HitAt(touch.position)) == pressed.Get();
    if (isOverPressed)
        Tell<PressHandler>(pressed, [&](PressHandler& handler) { handler.OnClick(data); });
}

PointerData PointerRouter::DataOf(const Touch& touch, const Finger& finger) const {
    return {.fingerId = touch.fingerId,
            .position = touch.position,
            .delta = touch.position - finger.lastPosition,
            .pressPosition = finger.pressPosition};
}
