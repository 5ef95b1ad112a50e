/*
 * Moves scene objects over several frames as coroutines that set a position, wait a frame and then
 * test their handles again, since an object may be destroyed during the wait.
 */
#include "core/extensions/Motion.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace Qeld::Motion {

Routine MoveToLinear(GetDeltaTime dt, Handle<SceneObject> trans, Point target, float time) {
    if (!trans)
        co_return;
    const Vec3 start = trans->Position();
    for (float progress = 0; progress < time;) {
        trans->SetPosition(Lerp(start, target.Value(), progress / time));
        // The step is asked for in the frame that it moves in, before the wait.
        progress += dt();
        co_await NextFrame();
        if (!trans) // It may have sunk on the way.
            co_return;
    }
    // The loop ends before the blend reaches 1, so this last step lands on the target exactly.
    trans->SetPosition(target);
}

Routine MoveToCurved(Handle<SceneObject> trans, Handle<SceneObject> target, float speed, std::stop_token cancel) {
    if (!trans || !target)
        co_return;
    const Direction direction = Vector::DirectionTo(trans->Position(), target->Position());
    float distance = Distance(trans->Position(), target->Position());
    for (float closest = distance; distance > 1;) {
        trans->SetPosition(trans->Position() + direction.Value() * (speed * Time::Delta()));
        distance = Distance(trans->Position(), target->Position());
        // Overshooting, a receding target or a zero speed all stop the approach here, so the loop
        // cannot run on forever.
        if (distance >= closest)
            break;
        closest = distance;
        co_await NextFrame();
        if (!trans || !target)
            co_return;
    }
    // Cancelling doesn't cut the approach short; it is read once, here, and only withholds the
    // snap.
    if (!cancel.stop_requested())
        trans->SetPosition(target->Position());
}

} // namespace Qeld::Motion
