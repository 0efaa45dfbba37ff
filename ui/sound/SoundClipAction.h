#pragma once
// Designer sound actions of UI elements, buttons, toggles and tutorial steps: play (with optional
// overrides), pause or stop one identity, or play a random sound of a group (identity -99; its pause and
// stop reach nothing). The enhanced action adds a delay, repeats and an automatic stop, scheduled on the
// task scheduler; any new operation on it cancels what it still had pending.

#include "engine/math/Vector3.h"
#include "ui/sound/SoundGroupReference.h"
#include "ui/sound/SoundTypes.h"

#include <cstdint>

namespace Vorn::UI {

class SoundClipAction : public SoundIdentityReference {
public:
    ClipAction action = ClipAction::Play;
    bool overrideVolume = false;
    float volume = 1.0f;
    bool overridePitch = false;
    float pitch = 1.0f;
    bool overrideWorldPosition = false;
    Engine::Vector3 worldPosition;
    bool overrideLoop = false;
    bool loop = false;

    using SoundIdentityReference::Play;
    void Play() override;
    void Pause() override;
    void Stop() override;
    /// Performs `action`.
    virtual void Invoke();

    static const Engine::FieldTable& DesignerFields();
};

class SoundClipEnhancedAction : public SoundClipAction {
public:
    bool autoStop = false;
    float stopAfterDelay = 1.0f;
    /// The wait before the first play and between repeats; it delays stop and pause too.
    float delay = 0.0f;
    int repeats = 1;
    /// Pending scheduler tasks (0 = none).
    std::int32_t assignedTask = 0;
    std::int32_t assignedAutoStopTask = 0;

    SoundClipEnhancedAction() = default;
    // Pending tasks belong to the action that scheduled them.
    SoundClipEnhancedAction(const SoundClipEnhancedAction& other);
    SoundClipEnhancedAction& operator=(const SoundClipEnhancedAction& other);
    ~SoundClipEnhancedAction() override;

    using SoundClipAction::Play;
    void Play() override;
    void Pause() override;
    void Stop() override;

    static const Engine::FieldTable& DesignerFields();

private:
    void CancelPending();
};

class SoundClipActionExtended : public SoundClipEnhancedAction {
public:
    MonoEvents invokeOn = MonoEvents::None;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
