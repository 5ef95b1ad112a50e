#pragma once

#include "platform/audio/AudioSource.h"

// Everything that the game can play. Each comes at the loudness that suits it, so sources can stay at full volume.
enum class Sound {
    // Screens
    Button,
    Back,
    Toggle,
    Denied,
    WindowOpen,
    WindowClose,
    Banner,
    ScoreTick,
    Purchase,
    Claim,
    Unlock,
    ChestRattle,
    ChestOpen,

    // The course of a match or a run
    Countdown,
    Go,
    TimeWarning,
    TimeUp,
    Win,
    Lose,
    LevelUp,
    Crown,
    Transformation,
    SpecialReady,
    Respawn,
    Alarm,

    // On the water
    Bite,
    Gulp,
    Splash,
    BigSplash,
    PickUp,
    Coin,
    PowerUp,
    Wave,
    Dash,
    Shot,
    HeavyShot,
    Cannon,
    Hit,
    Hurt,
    Bump,
    Wreck,
    Collapse,
    SharkDefeat,
    Horn,
    YelpEek,
    YelpWhoa,
    YelpAah,
    YelpUhOh,

    // Loops
    LobbyMusic,
    BoatMusic,
    MordaxMusic,
    ApproachMusic, // As long as BoatMusic, and made to be faded in over it.
};

// The same clip on every call.
const AudioClip& ClipOf(Sound sound);
// The swimmers' yelps, to pick from.
std::vector<AudioClip> YelpClips();

// Each adds a source on the mixer channel that the sound belongs to, looping if it is music.
// This one waits for Play, and is heard the same everywhere.
AudioSource& AddSound(SceneObject& object, Sound sound);
// This one waits for Play, and comes from its object.
AudioSource& AddPositionalSound(SceneObject& object, Sound sound);
// This one plays each time its object is activated: for effects, banners and a scene's music.
enum class Heard { Everywhere, Nearby };
AudioSource& AddSoundOnWake(SceneObject& object, Sound sound, Heard heard = Heard::Everywhere);

// Plays an effect that belongs to no object, such as a button's click.
void PlaySound(Sound sound);

// Has every sound made in the background, so that none is late the first time.
void PrepareSounds();
