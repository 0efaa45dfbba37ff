#include "engine/desktop/DesktopAudio.h"

#include "engine/desktop/AudioVoices.h"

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
    std::vector<Voice> next = CollectVoices();
    const std::lock_guard lock(mutex_);
    CarryPositions(voices_, next);
    voices_ = std::move(next);
}

} // namespace Engine::Desktop
