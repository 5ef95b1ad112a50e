/*
 * Keeps the list of voices and moves each one on in real time in the Presentation phase, with or
 * without a speaker. Play copies what a voice needs from its source, Advance refreshes its
 * settings while the source lives, and Heard adds the channel's level just before they go to the
 * speaker. A source has at most one voice; one that is left to ring out loses its source and
 * finishes alone. `heard` is the speaker's id for a voice, and is empty while it has none.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <cmath>

AudioMixer::AudioMixer() {
    Engine::On(Phase::Presentation).Add([this] { Advance(); });
}

AudioMixer::~AudioMixer() {
    if (speaker)
        for (const Voice& voice : voices)
            if (voice.heard)
                speaker->Stop(*voice.heard);
}

float AudioMixer::GainOf(float decibels) {
    if (!(decibels > silence)) // NaN is silence too.
        return 0;
    return std::pow(10.0f, std::min(decibels, 0.0f) / 20);
}

void AudioMixer::SetLevel(std::string_view channel, float decibels) {
    // NaN would pass through clamp unchanged, so it is caught first.
    const float level = std::isnan(decibels) ? silence : std::clamp(decibels, silence, 0.0f);
    if (const auto found = levels.find(channel); found != levels.end())
        found->second = level;
    else
        levels.emplace(channel, level);
}

float AudioMixer::Level(std::string_view channel) const {
    const auto found = levels.find(channel);
    return found == levels.end() ? 0 : found->second;
}

void AudioMixer::Connect(std::unique_ptr<Speaker> connected) {
    speaker = std::move(connected);
    if (speaker)
        for (const AudioClip& clip : prepared)
            speaker->Prepare(clip);
    // Ids from the old speaker mean nothing to the new one, so they are dropped, and each voice
    // starts again from the time it has reached.
    for (Voice& voice : voices) {
        voice.heard.reset();
        Sound(voice);
    }
}

void AudioMixer::Prepare(const AudioClip& clip) {
    if (!clip || std::ranges::find(prepared, clip) != prepared.end())
        return;
    prepared.push_back(clip);
    if (speaker)
        speaker->Prepare(clip);
}

void AudioMixer::Play(AudioSource& source) {
    // Makes way for the new voice. What counts is how the playing voice was started, not what the
    // source's `loops` says by now.
    if (const Voice* playing = VoiceOf(source)) {
        if (playing->loops)
            Stop(source);
        else
            LetRingOut(source);
    }
    Voice& voice = voices.emplace_back(
        Voice{source, source.clip, source.channel, source.loops, SettingsOf(source), 0, std::nullopt});
    source.isPlaying = true;
    Sound(voice);
}

void AudioMixer::Stop(AudioSource& source) {
    if (Voice* voice = VoiceOf(source)) {
        if (speaker && voice->heard)
            speaker->Stop(*voice->heard);
        // Erasing shifts the later voices down, so pointers from VoiceOf must not be kept across
        // this.
        voices.erase(voices.begin() + (voice - voices.data()));
    }
    source.isPlaying = false;
}

void AudioMixer::LetRingOut(AudioSource& source) {
    if (Voice* voice = VoiceOf(source))
        voice->source = nullptr;
    source.isPlaying = false;
}

AudioMixer::Voice* AudioMixer::VoiceOf(const AudioSource& source) {
    const auto found =
        std::ranges::find_if(voices, [&](const Voice& voice) { return voice.source.Id() == source.Id(); });
    return found == voices.end() ? nullptr : &*found;
}

void AudioMixer::Advance() {
    std::erase_if(voices, [this](Voice& voice) { return !Advance(voice); });
}

// False once the voice has ended.
bool AudioMixer::Advance(Voice& voice) {
    AudioSource* source = voice.source.Get();
    const bool isOver = source ? false : voice.loops; // A loop that nobody owns would play for ever.
    // A voice that has lost its source keeps the settings it had last.
    if (source)
        voice.settings = SettingsOf(*source);

    const float duration = voice.clip.Duration();
    voice.time += Time::RealDelta() * voice.settings.pitch;
    // A length of 0 has to end here, before fmod would divide by it. At pitch 2 a clip of 3 s ends
    // after 1.5 s.
    if (isOver || duration <= 0 || (!voice.loops && voice.time >= duration)) {
        if (speaker && voice.heard)
            speaker->Stop(*voice.heard);
        if (source)
            source->isPlaying = false;
        return false;
    }
    if (voice.loops)
        voice.time = std::fmod(voice.time, duration);

    if (!speaker)
        return true;
    if (voice.heard)
        speaker->Adjust(*voice.heard, Heard(voice));
    else
        Sound(voice); // Its samples may be ready by now; it joins where its time has got to.
    return true;
}

VoiceSettings AudioMixer::SettingsOf(const AudioSource& source) const {
    VoiceSettings settings{std::clamp(source.volume, 0.0f, 1.0f), std::clamp(source.pitch, 0.01f, 8.0f)};
    const AudioListener* listener = source.isPositional ? CurrentListener() : nullptr;
    if (!listener)
        return settings;

    const Vec3 offset = source.Object().Position() - listener->Object().Position();
    const float distance = offset.Length();
    // The lower bound keeps equal distances from dividing by 0. With 50 and 220, a sound at 135
    // gets 1 - 85 / 170 = 0.5.
    const float span = std::max(source.farDistance - source.nearDistance, 1e-3f);
    settings.gain *= std::clamp(1 - (distance - source.nearDistance) / span, 0.0f, 1.0f);
    // The sine of the angle away from straight ahead, so that a sound right beside the listener is fully on one side.
    if (distance > 1e-3f)
        settings.pan = std::clamp(Dot(offset, listener->right.Normalized()) / distance, -1.0f, 1.0f);
    return settings;
}

const AudioListener* AudioMixer::CurrentListener() const {
    // The listener enabled last is at the end of the list. When it is disabled or gone, the one
    // before it takes over.
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener)
        if (const AudioListener* alive = listener->Get(); alive && alive->IsRunning())
            return alive;
    return nullptr;
}

VoiceSettings AudioMixer::Heard(const Voice& voice) const {
    VoiceSettings heard = voice.settings;
    // The level is not stored in the voice, so a change also reaches voices that only ring out.
    heard.gain *= GainOf(Level(voice.channel));
    return heard;
}

void AudioMixer::Sound(Voice& voice) {
    if (speaker)
        voice.heard = speaker->Start(voice.clip, voice.time, voice.loops, Heard(voice));
}
