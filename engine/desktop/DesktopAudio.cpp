#include "engine/desktop/DesktopAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace Engine::Desktop {

std::unique_ptr<DesktopAudio> DesktopAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<DesktopAudio> audio(new DesktopAudio());
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &DesktopAudio::Fill;
    wanted.userdata = audio.get();
    SDL_AudioSpec got{};
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (audio->device_ == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    audio->rate_ = got.freq;
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

DesktopAudio::~DesktopAudio() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void DesktopAudio::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& audio = *static_cast<DesktopAudio*>(self);
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    std::fill(out.begin(), out.end(), 0.0f);
    const std::lock_guard lock(audio.mutex_);
    MixVoices(audio.voices_, out, audio.rate_);
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

void DesktopAudio::Sync() {
    std::vector<Voice> next;
    const bool listenerPaused = AudioListener::pause();
    const float listenerVolume = AudioListener::volume();
    for (AudioSource* source : FindObjectsOfType<AudioSource>()) {
        const auto& clip = source->clip();
        if (!clip || !source->isPlaying() || source->mute() ||
            (listenerPaused && !source->ignoreListenerPause())) {
            continue;
        }
        Voice voice;
        voice.source = source->GetInstanceID();
        voice.samples = clip->sampleData();
        voice.channels = clip->channels();
        voice.frequency = clip->frequency();
        voice.length = clip->samples();
        voice.position = static_cast<double>(source->time()) * clip->frequency();
        voice.volume = source->volume() * listenerVolume;
        voice.pitch = source->pitch();
        voice.loop = source->loop();
        next.push_back(std::move(voice));
    }
    const std::lock_guard lock(mutex_);
    for (Voice& voice : next) {
        // The device's place in a voice it is already playing stands, unless the source jumped (a seek,
        // a restart): the frame's clock and the device's run apart by a frame's worth at most.
        const auto playing = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& old) {
            return old.source == voice.source && old.samples == voice.samples && old.length == voice.length;
        });
        if (playing != voices_.end() &&
            std::abs(playing->position - voice.position) < 0.1 * voice.frequency) {
            voice.position = playing->position;
        }
    }
    voices_ = std::move(next);
}

} // namespace Engine::Desktop
