#pragma once
// The desktop client's sound: an SDL2 audio device (stereo, 32-bit float) that plays what the audio
// sources play. Once a frame the main thread hands the playing sources over (Sync); the device's thread
// mixes them until the next hand-over, each voice keeping its place across frames.
//
// The listener's volume and pause, one-shots and the mixer groups' volumes apply (AudioVoices); 3D
// attenuation does not.

#include "engine/desktop/AudioMixing.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine::Desktop {

class DesktopAudio {
public:
    /// Null, with `error` set, when there is no audio device.
    static std::unique_ptr<DesktopAudio> Open(std::string& error);
    ~DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    /// Hands the sources playing now to the device (main thread, once a frame).
    void Sync();

private:
    DesktopAudio() = default;
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    int rate_ = 48000;
    std::mutex mutex_;
    std::vector<Voice> voices_;
};

} // namespace Engine::Desktop
