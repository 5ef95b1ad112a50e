/*
 * Turns points, damage and healing into the shark's level, size, health and bars. StartRoutine
 * picks the first row and the starting health, waits for the skin, and then subscribes to bites,
 * scores and heals. A score reaches Grow, which either fills the experience bar or hands a newly
 * reached row to LevelUp. The shared state is currSharkInfo, a pointer into growthInfo's table
 * that is compared by address, so the table's rows must not move while the shark uses them. Damage
 * and healing are measured against that row's baseHealth, and running out of health leads to
 * OnDeath.
 */
#include "mordaxmode/actors/Player.h"

#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Particles.h"
#include "platform/render/Trail.h"
#include "platform/widgets/TextWidget.h"
#include "ui/match/SkinReferences.h"
#include "ui/mordaxmode/ActionBarView.h"
#include "ui/mordaxmode/BarView.h"
#include "ui/mordaxmode/WorldArrowView.h"

#include <stdexcept>

namespace {

// The wake and the splash at the bow grow with the shark.
void ScaleFoam(const SkinReferences& skin, int32_t size) {
    if (skin.foamTrail)
        skin.foamTrail->widthMultiplier = 2.0f * static_cast<float>(size);
    if (skin.foamSplash)
        skin.foamSplash->Object().SetLocalScale(0.25f * static_cast<float>(size));
}

// What places the health bar: the bar's ancestor just under the holder that follows the shark.
SceneObject& HealthBarPlacer(SceneObject& bar, const SceneObject* holder) {
    SceneObject* placer = &bar;
    // Climbs until the parent is the holder: with holder > frame > bar it stops at the frame. A
    // bar outside the holder climbs to its root instead, and the check below then falls back to
    // the bar itself.
    while (holder && placer->Parent() && placer->Parent() != holder)
        placer = placer->Parent();
    return holder && placer->Parent() == holder ? *placer : bar;
}

} // namespace

Routine Player::StartRoutine() {
    if (actionBarView)
        actionBarView->SetTarget(Object());
    currSharkInfo = growthInfo ? growthInfo->GetLevelInfo(growthPoints) : nullptr;
    if (!currSharkInfo)
        throw std::logic_error("the shark's level table has no row for " + std::to_string(growthPoints) + " points");
    currentHealth = currSharkInfo->baseHealth;
    GameEvents::Publish(MordaxModeEvents::SharkLevel{GetLevel()});
    // It sets off at the level's speed rather than from a standstill.
    movControls.currSpeed = static_cast<float>(currSharkInfo->baseSpeed);
    if (healthBarView)
        healthBarView->ResetFill(1);
    actionPoints = std::make_unique<ActionPoints>();

    // What follows works on the skin itself, so it has to wait until there is one.
    co_await Until{[this] { return static_cast<bool>(skinRefs); }};

    ShowBars();
    SkinReferences& skin = *skinRefs;
    // Lets the routine run again without adding a second set of handlers.
    if (!isSubscribed) {
        isSubscribed = true;
        if (skin.hitbox)
            skin.hitbox->triggerBegan.Add(this, &Player::OnBite);
        GameEvents::Receive<GameEvents::ScoreUpdate>().Subscribe(this, &Player::OnScoreUpdate);
        GameEvents::Receive<GameEvents::HealthUpdate>().Subscribe(this, &Player::OnHealthUpdate);
    }
    const auto size = static_cast<float>(currSharkInfo->size);
    skin.Object().SetLocalScale(size);
    if (skin.foamTrail)
        skin.foamTrail->SetEnabled(true);
    if (skin.foamSplash)
        skin.foamSplash->Object().SetActive(true);
    ScaleFoam(skin, currSharkInfo->size);
    // Outside the isSubscribed guard, because each run makes a new actionPoints that has no
    // handler yet.
    actionPoints->points.changed.Add(this, &Player::OnActionPointsChanged);
}

void Player::ShowBars() {
    if (healthBarView)
        healthBarView->Show();
    if (expBarView)
        expBarView->Show();
    if (actionBarView)
        actionBarView->Show();
}

void Player::HideBars() {
    if (healthBarView)
        healthBarView->Hide();
    if (expBarView)
        expBarView->Hide();
    if (actionBarView)
        actionBarView->Hide();
}

// The level is the row's zero-based place in the table, or -1 without a table or a row. The level
// text shows it plus one.
int32_t Player::GetLevel() const {
    return growthInfo ? growthInfo->CurrentLevel(currSharkInfo) : -1;
}

// The row is looked up from the total, so one big score can pass several levels; LevelUp then runs
// once, for the row reached.
void Player::Grow(int32_t points, bool fromBoost) {
    growthPoints += points;
    const SharkLevel* row = growthInfo ? growthInfo->GetLevelInfo(growthPoints) : nullptr;
    if (!row)
        return;
    if (row == currSharkInfo) {
        // The fill is a share of all points, not of those gained since the level began: 150 points
        // with 200 needed next give 0.75. On the last row, next is that row itself, so the fill is
        // 1 or more.
        const SharkLevel next = growthInfo->GetNextLevelInfo(*row);
        if (expBarView)
            expBarView->SetFill(next.growthRequirement > 0
                                    ? static_cast<float>(growthPoints) / static_cast<float>(next.growthRequirement)
                                    : 1.0f);
        return;
    }
    LevelUp(*row, fromBoost);
}

void Player::LevelUp(const SharkLevel& row, bool fromBoost) {
    if (skinRefs)
        ScaleFoam(*skinRefs, row.size);
    // The row's size, not the skin's scale, which may be half way through the last change.
    const float oldSize = currSharkInfo ? static_cast<float>(currSharkInfo->size) : static_cast<float>(row.size);
    // Two running size changes would both set the scale each frame, so the old one ends first.
    sizeChange.Stop();
    sizeChange = Start(SizeChange(row.size));
    // Must come after oldSize is read and before GetLevel is called below, which would otherwise
    // still report the old level.
    currSharkInfo = &row;
    if (directionalArrow)
        directionalArrow->OffsetZByDefault();
    if (actionBarView) {
        actionBarView->OffsetAndScale();
        actionBarView->Object().SetLocalScale(row.actionBarScale);
    }
    if (levelText)
        levelText->text = std::to_string(GetLevel() + 1);
    if (expBarView)
        expBarView->ResetFill(0);
    if (healthBarView) {
        SceneObject& bar = HealthBarPlacer(healthBarView->Object(), healthBarParent.Get());
        bar.SetLocalScale(row.healthXPScale);
        bar.SetLocalPosition(bar.LocalPosition().WithY(row.healthXPDistance));
    }
    if (levelUpSFX)
        levelUpSFX->Play();
    GameEvents::Publish(MordaxModeEvents::SharkLevel{GetLevel()});
    GameEvents::Publish(MordaxModeEvents::LevelUp{oldSize, static_cast<float>(row.size), fromBoost});
}

Routine Player::SizeChange(int32_t size) {
    if (sizeChangeFrameDuration <= 0 || !skinRefs)
        co_return;
    SceneObject& skin = skinRefs->Object();
    const Vec3 from = skin.LocalScale();
    const Vec3 to = Vec3::one * static_cast<float>(size);
    // Goes in equal steps: from 2 to 3 over 4 frames the scale is 2.25, 2.5, 2.75 and 3. The skin
    // is tested again on each pass because it may go away during the wait.
    for (int32_t k = 1; k <= sizeChangeFrameDuration && skinRefs; ++k) {
        skinRefs->Object().SetLocalScale(
            Lerp(from, to, static_cast<float>(k) / static_cast<float>(sizeChangeFrameDuration)));
        if (k < sizeChangeFrameDuration)
            co_await NextFrame{};
    }
}

// With 30 of 100 health left, a hit of 45 sends -0.15 to the bar, leaves -15 and calls OnDeath.
// Later hits return at once, so the same death is not announced again. A hit of 0 passes the
// checks and still plays the sound.
void Player::ApplyDamage(int32_t incomingDamage) {
    if (isInvincible || incomingDamage < 0 || currentHealth <= 0 || !currSharkInfo)
        return;
    if (healthBarView)
        healthBarView->SetFill(static_cast<float>(currentHealth - incomingDamage) /
                               static_cast<float>(currSharkInfo->baseHealth));
    currentHealth -= incomingDamage;
    if (hitSFX)
        hitSFX->Play();
    if (currentHealth <= 0)
        OnDeath();
}

void Player::ApplyHeal(int32_t heal) {
    // A heal cannot bring back a dead shark. At 90 of 100, a heal of 25 gives 115 and a fill of
    // 1.15.
    if (currentHealth <= 0 || !currSharkInfo)
        return;
    // The whole heal counts, even past full health; the next one then waits for damage.
    if (heal > 0 && currentHealth < currSharkInfo->baseHealth) {
        if (healthBarView)
            healthBarView->SetFill(static_cast<float>(currentHealth + heal) /
                                   static_cast<float>(currSharkInfo->baseHealth));
        currentHealth += heal;
    }
}

// ApplyDamage calls this with currentHealth already at or below zero, which also ends
// MoveRoutine's loop and keeps TryLunge from starting a lunge.
void Player::OnDeath() {
    HideBars();
    if (hurtSFX)
        hurtSFX->Play();
    if (skinRefs && skinRefs->animator)
        skinRefs->animator->SetTrigger("DIED");
    StopMoving();
    GameEvents::Publish(GameEvents::Death{Object(), false, 0});
}
