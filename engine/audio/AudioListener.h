#pragma once
// Where sound is heard from (the object's position), and the global volume and pause of all sound.

#include "engine/core/Behaviour.h"

namespace Engine {

class AudioListener : public Behaviour {
    ENGINE_TYPE("Engine.AudioListener")
public:
    AudioListener() = default;
    AudioListener& operator=(const AudioListener& other) = default;

    /// The first enabled listener on an active object, or null.
    static AudioListener* main();

    /// 0..1, over every source.
    static float volume();
    static void SetVolume(float volume);
    /// While paused, sources do not advance (unless they ignore the listener's pause).
    static bool pause();
    static void SetPause(bool paused);
    /// Volume 1, not paused (tests).
    static void Reset();
};

} // namespace Engine
