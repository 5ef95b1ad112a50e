/*
 * Works out a bullet's damage and speed once at start from its shooter's level, then moves it
 * straight ahead each frame until its lifetime ends. CountsOn changes nothing and just judges a
 * target.
 */
#include "match/weapons/Projectile.h"

#include "core/io/Log.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// The boat row of the level; a level past the table plays the last row.
const GrowInfo* BoatRow(const GrowingThresholds& growth, int level) {
    // An empty table must be caught before the clamp, whose upper bound would be -1. With three
    // rows, level 5 plays row 2.
    const std::vector<GrowInfo>& rows = growth.BoatGrowth();
    if (rows.empty())
        return nullptr;
    return &rows[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(rows.size()) - 1))];
}

} // namespace

void Projectile::OnStart() {
    pb = GameLogic::FindPlayer(owner.Get());
    if (pb && pb->Entity().IsAttached()) {
        const int level = pb->State().PlayerInfo.BoatLevel;
        const GrowInfo* row = BoatRow(pb->growingData, level);
        // A skill bullet, or any bullet without a row, starts from the template's damage; the
        // others take the row's.
        const int base = isSkillBullet || !row ? damage : row->Damage();
        if (isSkillBullet) {
            Log::Message(fmt::format("Calc info: Base Dmg {0} CurrLevel {1}", base, level + 1));
            // Levels count from 0, so a template damage of 10 gives 10 at level 0 and 30 at level
            // 2.
            damage = base * (level + 1);
            Log::Message(fmt::format("<color=red>DAMAGE: {0} </color>", damage));
        } else {
            damage = base;
        }
        if (row)
            speed = row->bulletSpeed;
    }
    // This stands outside the shooter test, so a bullet whose shooter is not found still goes away
    // in time.
    DestroyAfter(Object(), lifetime);
}

void Projectile::OnFrame() {
    SceneObject& bullet = Object();
    bullet.SetPosition(bullet.Position() + bullet.Forward() * speed * Time::Delta());
}

bool Projectile::CountsOn(const PlayerBehavior& target) const {
    // Attachment is tested before the target's state is read.
    const NetEntity& entity = target.Entity();
    if (!entity.IsAttached() || owner.Get() == &entity)
        return false;
    const PlayerInfo& info = target.State().PlayerInfo;
    return info.IsShark && !info.IsDisabled;
}
