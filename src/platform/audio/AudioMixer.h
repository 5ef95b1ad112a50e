#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/audio/Speaker.h"

#include <map>

// The system that all sound goes through: Engine::Get<AudioMixer>(). Each source names the channel whose level it
// follows, such as "musicVol" or "gameEffectsVol"; a channel that was never set stands at 0 dB.
class AudioMixer {
public:
    static constexpr float silence = -80;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The factor that a level in decibels multiplies samples by: 1 at 0 dB, half at about -6, and 0 at `silence`.
    static float GainOf(float decibels);

    // A channel's level in decibels, from `silence` up to 0, which is where every channel starts.
    void SetLevel(std::string_view channel, float decibels);
    float Level(std::string_view channel) const;

    // The real game passes OpenSpeaker(). Without a speaker the game plays on in silence.
    void Connect(std::unique_ptr<Speaker> connected);

    // Has a clip made ahead of its first use, also by a speaker that is connected later. A source does this for its
    // own clip when it wakes.
    void Prepare(const AudioClip& clip);

    // Voices that are still to be heard, including those that ring out after their source stopped.
    int VoiceCount() const { return static_cast<int>(voices.size()); }

private:
    friend class AudioSource;
    friend class AudioListener;

    // One playing of a clip.
    struct Voice {
        Handle<AudioSource> source; // Missing once it only rings out.
        AudioClip clip;
        std::string channel;
        bool loops = false;
        VoiceSettings settings; // Before the channel's level.
        float time = 0;         // Seconds into the clip.
        std::optional<Speaker::VoiceId> heard;
    };

    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    void LetRingOut(AudioSource& source);
    void Advance();
    bool Advance(Voice& voice);
    VoiceSettings SettingsOf(const AudioSource& source) const;
    void Sound(Voice& voice);
    VoiceSettings Heard(const Voice& voice) const;
    const AudioListener* CurrentListener() const;
    Voice* VoiceOf(const AudioSource& source);

    std::map<std::string, float, std::less<>> levels;
    std::vector<Handle<AudioListener>> listeners;
    std::vector<Voice> voices;
    std::vector<AudioClip> prepared;
    std::unique_ptr<Speaker> speaker;
};
