#pragma once
// The hidden, persistent behaviour that saves the key-value store when the app is paused, loses focus
// or quits. Made by the store once it has unsaved changes.

#include "engine/core/Behaviour.h"

namespace Engine {

class PrefsFlusher : public Behaviour {
    ENGINE_TYPE("Engine.PrefsFlusher")
public:
    /// Makes the behaviour on a hidden object that survives scene loads (the store makes one per run).
    static void Make();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

protected:
    void OnDestroy() override;
};

namespace Detail {
/// Tells the store that its flusher is gone, so the next change makes another.
void PrefsFlusherDestroyed();
} // namespace Detail

} // namespace Engine
