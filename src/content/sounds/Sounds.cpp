#include "content/sounds/Sounds.h"

#include "content/sounds/SoundRecipe.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Engine.h"

#include <array>

namespace {

constexpr auto soundCount = static_cast<size_t>(Sound::ApproachMusic) + 1;

const SoundRecipe& RecipeOf(Sound sound) {
    const SoundRecipe* recipe = EffectRecipe(sound);
    return recipe ? *recipe : *MusicRecipe(sound);
}

bool IsMusic(Sound sound) {
    return MusicRecipe(sound) != nullptr;
}

// The mixer channels that the settings' sliders move.
std::string ChannelOf(Sound sound) {
    if (sound == Sound::LobbyMusic)
        return "musicVol";
    return IsMusic(sound) ? "matchMusicVol" : "gameEffectsVol";
}

AudioClip MakeClip(Sound sound) {
    const SoundRecipe& recipe = RecipeOf(sound);
    const bool loops = IsMusic(sound);
    // Each sound draws from a seed of its own, so that they are the same every time and in any order.
    const auto seed = static_cast<uint64_t>(sound) + 1;
    return {recipe.name, static_cast<float>(Track(recipe.seconds, loops).Seconds()), [&recipe, loops, seed] {
                Track track(recipe.seconds, loops, loops ? 2 : 1); // Music is heard everywhere, so it is in stereo.
                SoundNoise noise(seed);
                recipe.make(track, noise);
                return track.Finish(recipe.loudness);
            }};
}

AudioSource& AddSource(SceneObject& object, Sound sound, bool isPositional, bool playsOnWake) {
    return object.AddWith<AudioSource>([&](AudioSource& source) {
        source.clip = ClipOf(sound);
        source.channel = ChannelOf(sound);
        source.loops = IsMusic(sound);
        source.isPositional = isPositional;
        source.playsOnWake = playsOnWake;
    });
}

} // namespace

const AudioClip& ClipOf(Sound sound) {
    // Recipes only: nothing is made until a speaker asks.
    static const std::array<AudioClip, soundCount> clips = [] {
        std::array<AudioClip, soundCount> made;
        for (size_t i = 0; i < soundCount; ++i)
            made[i] = MakeClip(static_cast<Sound>(i));
        return made;
    }();
    return clips.at(static_cast<size_t>(sound));
}

std::vector<AudioClip> YelpClips() {
    return {ClipOf(Sound::YelpEek), ClipOf(Sound::YelpWhoa), ClipOf(Sound::YelpAah), ClipOf(Sound::YelpUhOh)};
}

AudioSource& AddSound(SceneObject& object, Sound sound) {
    return AddSource(object, sound, false, false);
}

AudioSource& AddPositionalSound(SceneObject& object, Sound sound) {
    return AddSource(object, sound, true, false);
}

AudioSource& AddSoundOnWake(SceneObject& object, Sound sound, Heard heard) {
    return AddSource(object, sound, heard == Heard::Nearby, true);
}

void PlaySound(Sound sound) {
    // One source for each sound on an object that outlives scenes; playing it again lets the last one ring out.
    static Handle<SceneObject> player; // Reads as missing once its game has ended.
    if (!player) {
        SceneObject& made = SceneObject::Create("UiSounds");
        made.MakePersistent();
        player = made;
    }
    const AudioClip& clip = ClipOf(sound);
    for (AudioSource* source : player->FindAll<AudioSource>()) {
        if (source->clip == clip) {
            source->Play();
            return;
        }
    }
    AddSound(*player, sound).Play();
}

void PrepareSounds() {
    auto& mixer = Engine::Get<AudioMixer>();
    for (size_t i = 0; i < soundCount; ++i)
        mixer.Prepare(ClipOf(static_cast<Sound>(i)));
}
