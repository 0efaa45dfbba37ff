#include "engine/desktop/AudioVoices.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"

namespace Engine::Desktop {

namespace {
Voice VoiceOf(const AudioSource& source, const AudioClip& clip, float seconds, float volume) {
    Voice voice;
    voice.source = source.GetInstanceID();
    voice.samples = clip.sampleData();
    voice.channels = clip.channels();
    voice.frequency = clip.frequency();
    voice.length = clip.samples();
    voice.position = static_cast<double>(seconds) * clip.frequency();
    voice.volume = volume;
    voice.pitch = source.pitch();
    return voice;
}

float GroupAttenuation(const AudioSource& source) {
    const auto& group = source.outputAudioMixerGroup();
    if (!group) {
        return 1.0f;
    }
    const auto mixer = group->audioMixer.lock();
    return mixer ? mixer->Attenuation(*group) : 1.0f;
}
} // namespace

std::vector<Voice> CollectVoices() {
    std::vector<Voice> voices;
    const bool listenerPaused = AudioListener::pause();
    const float listenerVolume = AudioListener::volume();
    for (AudioSource* source : FindObjectsOfType<AudioSource>()) {
        if (!source->isPlaying() || source->mute() || (listenerPaused && !source->ignoreListenerPause())) {
            continue;
        }
        const float volume = source->volume() * listenerVolume * GroupAttenuation(*source);
        if (const auto& clip = source->clip(); clip && source->isPlayingClip()) {
            Voice voice = VoiceOf(*source, *clip, source->time(), volume);
            voice.loop = source->loop();
            voices.push_back(std::move(voice));
        }
        for (const AudioSource::OneShot& shot : source->oneShots()) {
            Voice voice = VoiceOf(*source, *shot.clip, shot.time, volume * shot.volumeScale);
            voice.shot = shot.serial;
            voices.push_back(std::move(voice));
        }
    }
    return voices;
}

} // namespace Engine::Desktop
