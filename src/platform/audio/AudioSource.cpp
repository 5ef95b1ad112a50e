/*
 * Guards the calls that a source makes to the mixer, which holds the voices: Play needs a clip and
 * a running source, while Stop and OnDisable act only if it is playing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Engine.h"

void AudioSource::Play() {
    if (clip && IsRunning())
        Engine::Get<AudioMixer>().Play(*this);
}

void AudioSource::Stop() {
    if (isPlaying)
        Engine::Get<AudioMixer>().Stop(*this);
}

void AudioSource::OnWake() {
    if (clip)
        Engine::Get<AudioMixer>().Prepare(clip);
}

void AudioSource::OnEnable() {
    if (playsOnWake)
        Play();
}

void AudioSource::OnDisable() {
    if (!isPlaying)
        return;
    if (loops)
        Engine::Get<AudioMixer>().Stop(*this);
    else
        Engine::Get<AudioMixer>().LetRingOut(*this);
}

void AudioListener::OnEnable() {
    auto& listeners = Engine::Get<AudioMixer>().listeners;
    // Drops dead handles and its own earlier place, so that it moves to the end.
    std::erase_if(listeners, [this](const Handle<AudioListener>& listener) { return !listener || listener == *this; });
    listeners.emplace_back(*this);
}
