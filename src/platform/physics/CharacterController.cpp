#include "platform/physics/CharacterController.h"

#include "platform/physics/PhysicsWorld.h"

namespace {

// How many times a piece of the way may be pushed, which is enough to settle into a corner.
constexpr int pushesPerPiece = 4;
// Kept between the capsule and what it was pushed from, so that it does not touch again at once.
constexpr float skin = 1e-3f;
// A normal that leans further from the level than this only props up or holds down, and is ignored.
constexpr float steepest = 0.05f;

// Pushes `offset` sideways until the capsule, moved by it, is clear of the solids that it meets.
bool WorkFree(PhysicsWorld& world, ColliderBody& body, const CharacterController& self, Vec3& offset) {
    bool wasPushed = false;
    for (int push = 0; push < pushesPerPiece; ++push) {
        body.object.setWorldTransform(ToBullet(body.shape.position + offset, body.shape.rotation));
        btVector3 min, max;
        body.object.getCollisionShape()->getAabb(body.object.getWorldTransform(), min, max);

        Vec3 deepest;
        for (Collider* other : world.Near(Bounds::FromCorners(FromBullet(min), FromBullet(max)))) {
            if (other->isTrigger || !world.Meets(self, *other))
                continue;
            const auto touch = world.Test(body.object, *other);
            if (!touch)
                continue;
            const Vec3 sideways = touch->normal.WithY(0);
            const float level = sideways.Length();
            if (level < steepest)
                continue;
            // Far enough along the level to clear the depth along the normal.
            const Vec3 out = sideways / level * ((touch->depth + skin) / std::max(level, 0.2f));
            if (out.SqrLength() > deepest.SqrLength())
                deepest = out;
        }
        if (deepest == Vec3::zero)
            break;
        offset += deepest;
        wasPushed = true;
    }
    return wasPushed;
}

} // namespace

bool CharacterController::Move(Vec3 motion) {
    if (!IsRunning() || !motion.IsFinite())
        return false;
    PhysicsWorld& world = Engine::Get<PhysicsWorld>();
    world.Sync();
    ColliderBody& body = PhysicsWorld::BodyOf(*this);
    if (!body.isInWorld) {
        Object().SetPosition(Object().Position() + motion);
        return false;
    }

    // In pieces shorter than the radius, so that a thin wall cannot be passed in one stride.
    const float piece = std::max(body.shape.measures.x * 0.5f, 0.01f);
    const int pieces = std::clamp(CeilToInt(motion.Length() / piece), 1, 64);
    Vec3 offset;
    bool wasBlocked = false;
    for (int i = 0; i < pieces; ++i) {
        offset += motion / static_cast<float>(pieces);
        wasBlocked |= WorkFree(world, body, *this, offset);
    }
    body.object.setWorldTransform(ToBullet(body.shape.position, body.shape.rotation));

    if (offset != Vec3::zero)
        Object().SetPosition(Object().Position() + offset);
    return wasBlocked;
}
