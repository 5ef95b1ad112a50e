/*
 * Carries out an avatar's turn into Mordax and its later growth on the device that receives the
 * event. SwitchToMordax swaps the boat and fisherman for the shark, and picks music and mood by
 * comparing the event's entity with gameData->myPlayer, which OnStart of the controlled avatar
 * sets. GrowShark rescales the shark and the effects tied to its size, while TurnOnTrail is a
 * routine that brings up the foam trail a second after it starts. The two event handlers find the
 * avatar with FindPlayer and change nothing when there is none.
 */
#include "core/io/Log.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/SceneReferences.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Particles.h"
#include "platform/render/Trail.h"
#include "platform/replication/NetEntity.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Slider.h"
#include "ui/match/FollowCam.h"
#include "ui/match/MoodChanger.h"

#include <cmath>

namespace {

// Halves go to the even neighbour, as everywhere in the game.
float TrailWidth(float size) {
    // A size of 3 gives 4.998 and so a width of 5; a size of 20 gives 33.32 and so 33.
    return std::nearbyint(size * 1.666f);
}

void SpawnEffect(const Template& effect, const Component& at) {
    if (effect)
        effect.Instantiate(at.Object().Position(), at.Object().Rotation());
}

void PlayMusic(AudioSource* source) {
    if (source)
        source->Play();
}

void StopMusic(AudioSource* source) {
    if (source)
        source->Stop();
}

} // namespace

PlayerBehavior* GameLogic::SwitchToMordax(ServerSharkSelection& event, Component& routineOwner) {
    PlayerBehavior* player = FindPlayer(event.EntityToTransform.Get());
    if (!player)
        return nullptr;
    SpawnEffect(player->transformvfx, routineOwner);

    SceneReferences* refs = sceneRefs.Get();
    NetEntity* mine = gameData ? gameData->myPlayer.Get() : nullptr;
    // The local player itself has turned, so its chase music gives way to Mordax's, and it has no
    // other Mordax to keep track of.
    if (mine && mine == event.EntityToTransform.Get()) {
        if (refs) {
            PlayMusic(refs->MusicMordax());
            StopMusic(refs->MusicHumans());
            if (AudioSource* proximity = refs->MusicMordaxProx()) {
                proximity->Stop();
                proximity->volume = 0;
            }
        }
        player->CurrentMordax = nullptr;
        if (!player->sharkOnly && refs && refs->MoodLight)
            refs->MoodLight->ChangeToMordaxMood();
    } else {
        // Someone else turned: the local avatar, if there is one, remembers that object as its
        // current Mordax.
        if (PlayerBehavior* own = FindPlayer(mine))
            own->CurrentMordax = player->Object();
        if (refs) {
            PlayMusic(refs->BecomeMordax());
            // Both tracks start together, and only when the human music is silent, so music that
            // is already playing is not restarted by another turn.
            if (AudioSource* humans = refs->MusicHumans(); humans && !humans->IsPlaying()) {
                PlayMusic(refs->MusicMordaxProx());
                humans->Play();
            }
            StopMusic(refs->MusicMordax());
            if (!player->sharkOnly && refs->MoodLight)
                refs->MoodLight->ChangeToBoatMood();
        }
    }

    if (player->ships)
        player->ships->SetActive(false);
    if (player->fisherman)
        player->fisherman->SetActive(false);
    if (player->shark) {
        player->shark->SetActive(true);
        player->shark->SetLocalScale(event.Size);
    }
    Qeld::Log::Message("SET TO SHARK====================================", player);
    if (player->radar)
        player->radar->enemyShark = nullptr;
    if (player->healthBar)
        player->healthBar->Object().SetActive(true);
    return player;
}

Routine GameLogic::TurnOnTrail(Handle<PlayerBehavior> player, float size) {
    co_await Seconds(1);
    // The avatar may be gone after the wait, so the handle is tested here and not before it.
    if (!player || !player->sharkFoamTrail)
        co_return;
    player->sharkFoamTrail->SetEnabled(true);
    player->sharkFoamTrail->widthMultiplier = TrailWidth(size);
}

void GameLogic::GrowShark(ServerGrowSharkEvent& event, Component& routineOwner) {
    PlayerBehavior* player = FindPlayer(event.EntityToGrow.Get());
    if (!player)
        return;
    // The one size drives every effect: 20 gives a trail width of 33, a trail lifetime of 0.7 and
    // a bite effect at scale 1.
    const float size = event.Size;
    if (player->shark)
        player->shark->SetLocalScale(size);
    SpawnEffect(player->transformvfx, routineOwner);
    if (player->Entity().HasControl() && sceneRefs && sceneRefs->FollowCam())
        sceneRefs->FollowCam()->AddToOffset(0, 0, -20);
    if (player->sharkFoamTrail) {
        player->sharkFoamTrail->widthMultiplier = TrailWidth(size);
        player->sharkFoamTrail->lifetime = size * 0.035f;
    }
    if (player->biteVFX)
        player->biteVFX->Object().SetLocalScale(size * 0.05f);
}
