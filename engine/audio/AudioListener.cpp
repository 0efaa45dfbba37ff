#include "engine/audio/AudioListener.h"

#include "engine/core/Find.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
struct ListenerState {
    float volume = 1.0f;
    bool paused = false;
};

ListenerState& State() {
    static ListenerState state;
    return state;
}
} // namespace

AudioListener* AudioListener::main() {
    for (AudioListener* listener : FindObjectsOfType<AudioListener>()) {
        if (listener->isActiveAndEnabled()) {
            return listener;
        }
    }
    return nullptr;
}

float AudioListener::volume() {
    return State().volume;
}
void AudioListener::SetVolume(float volume) {
    State().volume = Mathf::Clamp01(volume);
}
bool AudioListener::pause() {
    return State().paused;
}
void AudioListener::SetPause(bool paused) {
    State().paused = paused;
}
void AudioListener::Reset() {
    State() = ListenerState{};
}

} // namespace Engine
