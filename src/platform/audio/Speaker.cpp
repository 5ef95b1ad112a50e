/*
 * Plays clips through OpenAL on a fixed pool of sources. Prepare and Start list a clip and ask the
 * maker for its samples; Start first collects what is finished into OpenAL buffers, then binds the
 * clip's buffer to a free source. Nothing starts by itself once a clip is made, so the caller has
 * to call Start again. The maker's thread deals in plain samples and leaves OpenAL to the calling
 * thread.
 */
#include "platform/audio/Speaker.h"

#include "platform/audio/ClipMaker.h"
#include "platform/base/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int voiceCount = 32;

class OpenAlSpeaker final : public Speaker {
public:
    // The context must be current already, since the sources are made here. The listener's gain
    // scales every voice, so one at gain 0.5 plays at 0.35 of full scale.
    OpenAlSpeaker(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alListenerf(AL_GAIN, speakerHeadroom);
        channels.resize(voiceCount);
        for (Channel& channel : channels) {
            alGenSources(1, &channel.source);
            // Placed around the listener's head by the pan alone, and never quieter for being far.
            alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(channel.source, AL_ROLLOFF_FACTOR, 0);
        }
    }

    ~OpenAlSpeaker() override {
        // Sources go first, because OpenAL refuses to delete a buffer that a source still holds.
        for (Channel& channel : channels) {
            alSourceStop(channel.source);
            alDeleteSources(1, &channel.source);
        }
        for (const Made& entry : clips)
            if (entry.buffer != 0)
                alDeleteBuffers(1, &entry.buffer);
        // A context has to be let go before it is destroyed, and the device closes only once its
        // context is gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Prepare(const AudioClip& clip) override {
        if (!Find(clip)) {
            clips.push_back({clip});
            maker.Request(clip, false);
        }
    }

    std::optional<VoiceId> Start(const AudioClip& clip, float fromSeconds, bool loops,
                                 const VoiceSettings& settings) override {
        Collect();
        Made* entry = Find(clip);
        if (!entry) {
            clips.push_back({clip});
            maker.Request(clip, true);
            return std::nullopt;
        }
        if (!entry->isMade) {
            maker.Request(clip, true);
            return std::nullopt;
        }
        const auto free = std::ranges::find_if(channels, [](const Channel& channel) { return !IsSounding(channel); });
        if (entry->buffer == 0 || free == channels.end())
            return std::nullopt;

        // OpenAL takes a new buffer only on a source that neither plays nor is paused.
        alSourceStop(free->source);
        alSourcei(free->source, AL_BUFFER, static_cast<ALint>(entry->buffer));
        alSourcei(free->source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
        alSourcef(free->source, AL_SEC_OFFSET, std::max(fromSeconds, 0.0f));
        // Before the play, so that no moment sounds with the settings of the source's last voice.
        Apply(*free, settings);
        alSourcePlay(free->source);
        free->voice = nextVoice++;
        return free->voice;
    }

    void Adjust(VoiceId voice, const VoiceSettings& settings) override {
        if (Channel* channel = ChannelOf(voice))
            Apply(*channel, settings);
    }

    void Stop(VoiceId voice) override {
        if (Channel* channel = ChannelOf(voice)) {
            alSourceStop(channel->source);
            channel->voice = 0;
        }
    }

private:
    struct Made {
        AudioClip clip;
        ALuint buffer = 0; // Stays 0 when the clip gave nothing that can be played.
        bool isMade = false;
    };

    struct Channel {
        ALuint source = 0;
        VoiceId voice = 0; // 0 while free.
    };

    // A voice that runs out by itself leaves its number in the channel, so the device has to be
    // asked whether it still plays.
    static bool IsSounding(const Channel& channel) {
        if (channel.voice == 0)
            return false;
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING || state == AL_PAUSED;
    }

    static void Apply(const Channel& channel, const VoiceSettings& settings) {
        const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
        alSourcef(channel.source, AL_GAIN, std::clamp(settings.gain, 0.0f, 1.0f));
        alSourcef(channel.source, AL_PITCH, std::clamp(settings.pitch, 0.01f, 8.0f));
        // A point on the unit half-circle in front of the listener: a pan of 0.6 gives x 0.6 and z
        // -0.8. The clamp above keeps the root from a negative number.
        alSource3f(channel.source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    }

    // The pointer holds only until the next clip is added, since the list may then move.
    Made* Find(const AudioClip& clip) {
        const auto found = std::ranges::find(clips, clip, &Made::clip);
        return found == clips.end() ? nullptr : &*found;
    }

    // Gives null for a voice whose channel has been taken by a later one, whose sound has run out,
    // or whose number is 0, which only free channels carry.
    Channel* ChannelOf(VoiceId voice) {
        const auto found = std::ranges::find(channels, voice, &Channel::voice);
        return found == channels.end() || !IsSounding(*found) ? nullptr : &*found;
    }

    // Hands what the maker has finished to the device.
    void Collect() {
        for (const MadeClip& made : maker.TakeMade()) {
            Made* entry = Find(made.clip);
            // Set even when no samples came, so that Start does not go on asking for the clip.
            entry->isMade = true;
            if (made.pcm.empty())
                continue;
            alGetError(); // So that only this clip's trouble is read below.
            alGenBuffers(1, &entry->buffer);
            alBufferData(entry->buffer, made.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, made.pcm.data(),
                         static_cast<ALsizei>(made.pcm.size() * sizeof(int16_t)), audioSampleRate);
            if (alGetError() != AL_NO_ERROR) {
                LogWarning("The sound \"{}\" could not be given to the sound device", made.clip.Name());
                alDeleteBuffers(1, &entry->buffer);
                entry->buffer = 0;
            }
        }
    }

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Made> clips; // A few dozen, so a list is quickest.
    std::vector<Channel> channels;
    VoiceId nextVoice = 1;
    ClipMaker maker; // Last, so that its thread stops before the rest goes.
};

} // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        LogWarning("No sound device was found, so the game plays in silence");
        return nullptr;
    }
    // The limiter keeps many sounds at once from clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        LogWarning("The sound device could not be started, so the game plays in silence");
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // From here the speaker owns both, and its destructor gives them back.
    return std::make_unique<OpenAlSpeaker>(device, context);
}
