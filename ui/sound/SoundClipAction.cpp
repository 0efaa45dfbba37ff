/*
 * Carries out designer-configured sound actions through the SoundManager, at once or after a
 * delay. The base action turns its override flags into arguments for the manager. The enhanced
 * action wraps those same base operations in TaskMaster tasks and keeps their ids, so that a new
 * Play, Pause or Stop first cancels what is pending. The tasks hold a pointer to the action, which
 * therefore has to cancel them before it dies.
 */
#include "ui/sound/SoundClipAction.h"

#include "foundation/core/TaskMaster.h"
#include "ui/sound/SoundManager.h"

#include <limits>
#include <optional>

namespace Vorn::UI {

namespace {
// Delays up to and including this value skip the scheduler in Stop and Pause, and in Play when
// there is nothing to repeat.
constexpr float kImmediate = 0.005f;
}

const Engine::FieldTable& SoundClipAction::DesignerFields() {
    // Building on the base table keeps inherited fields such as identityId available to an action.
    static const auto table = Engine::FieldTable(&SoundIdentityReference::DesignerFields())
                                  .Field("action", &SoundClipAction::action)
                                  .Field("overrideVolume", &SoundClipAction::overrideVolume)
                                  .Field("volume", &SoundClipAction::volume)
                                  .Field("overridePitch", &SoundClipAction::overridePitch)
                                  .Field("pitch", &SoundClipAction::pitch)
                                  .Field("overrideWorldPosition", &SoundClipAction::overrideWorldPosition)
                                  .Field("worldPosition", &SoundClipAction::worldPosition)
                                  .Field("overrideLoop", &SoundClipAction::overrideLoop)
                                  .Field("loop", &SoundClipAction::loop);
    return table;
}

void SoundClipAction::Play() {
    SoundManager* manager = SoundManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // A switched-off override is sent as a marker or an empty optional, so a volume of 0.3 with
    // overrideVolume false never reaches the manager.
    const float v = overrideVolume ? volume : kOwnVolume;
    const float p = overridePitch ? pitch : kOwnPitch;
    const std::optional<bool> l = overrideLoop ? std::optional<bool>(loop) : std::nullopt;
    const std::optional<Engine::Vector3> position =
        overrideWorldPosition ? std::optional<Engine::Vector3>(worldPosition) : std::nullopt;
    // groupId matters only for this special identity; otherwise the identity alone selects the
    // sound.
    if (identityId == kAnySoundOfGroup) {
        manager->PlayRandom(groupId, v, p, l, position);
    } else {
        manager->Play(identityId, v, p, l, position);
    }
}

void SoundClipAction::Pause() {
    SoundIdentityReference::Pause();
}

void SoundClipAction::Stop() {
    SoundIdentityReference::Stop();
}

void SoundClipAction::Invoke() {
    // These calls are virtual, so invoking an enhanced action goes through its delaying versions.
    switch (action) {
    case ClipAction::Play:
        Play();
        break;
    case ClipAction::Pause:
        Pause();
        break;
    case ClipAction::Stop:
        Stop();
        break;
    case ClipAction::None:
        break;
    }
}

const Engine::FieldTable& SoundClipEnhancedAction::DesignerFields() {
    static const auto table = Engine::FieldTable(&SoundClipAction::DesignerFields())
                                  .Field("autoStop", &SoundClipEnhancedAction::autoStop)
                                  .Field("stopAfterDelay", &SoundClipEnhancedAction::stopAfterDelay)
                                  .Field("delay", &SoundClipEnhancedAction::delay)
                                  .Field("repeats", &SoundClipEnhancedAction::repeats);
    return table;
}

const Engine::FieldTable& SoundClipActionExtended::DesignerFields() {
    static const auto table = Engine::FieldTable(&SoundClipEnhancedAction::DesignerFields())
                                  .Field("invokeOn", &SoundClipActionExtended::invokeOn);
    return table;
}

// The task ids stay 0 in the copy. With copied ids, destroying the copy would cancel tasks that
// belong to the other action.
SoundClipEnhancedAction::SoundClipEnhancedAction(const SoundClipEnhancedAction& other)
    : SoundClipAction(other), autoStop(other.autoStop), stopAfterDelay(other.stopAfterDelay),
      delay(other.delay), repeats(other.repeats) {}

SoundClipEnhancedAction& SoundClipEnhancedAction::operator=(const SoundClipEnhancedAction& other) {
    if (this != &other) {
        // Pending tasks read the fields when they run, so they are dropped before the new values
        // arrive. Self-assignment skips this and keeps them.
        CancelPending();
        SoundClipAction::operator=(other);
        autoStop = other.autoStop;
        stopAfterDelay = other.stopAfterDelay;
        delay = other.delay;
        repeats = other.repeats;
    }
    return *this;
}

SoundClipEnhancedAction::~SoundClipEnhancedAction() {
    // The scheduled steps call back into this action.
    CancelPending();
}

void SoundClipEnhancedAction::CancelPending() {
    // The HasInstance test lets an action be destroyed after the scheduler is gone without asking
    // for it again.
    if ((assignedTask != 0 || assignedAutoStopTask != 0) && SharedUtility::TaskMaster::HasInstance()) {
        auto& actions = SharedUtility::TaskMaster::Inst()->Actions;
        if (assignedTask != 0) {
            actions.Remove(assignedTask);
        }
        if (assignedAutoStopTask != 0) {
            actions.Remove(assignedAutoStopTask);
        }
    }
    // The callbacks do not clear these ids, so Remove above may be given a task that has already
    // run. Clearing both here makes a second cancel do nothing.
    assignedTask = 0;
    assignedAutoStopTask = 0;
}

void SoundClipEnhancedAction::Play() {
    CancelPending();
    // Three repeats with delay 0 still go to the scheduler, while a repeats value of 0 with a
    // short delay plays once, directly.
    if (repeats <= 1 && delay <= kImmediate) {
        SoundClipAction::Play();
    } else {
        auto& actions = SharedUtility::TaskMaster::Inst()->Actions;
        // The qualified call runs the base version. A plain Play() would dispatch back to this
        // override, cancel the running task and schedule another. The delay is passed twice, as
        // the first wait and as the interval.
        assignedTask = actions.AddRepeating(Engine::Action<>([this] { SoundClipAction::Play(); }), delay,
                                            repeats, delay, true);
    }
    // The stop is timed from this call, not from the first sound: with delay 0.5 and
    // stopAfterDelay 2, the stop comes 1.5 after the sound starts.
    if (autoStop) {
        assignedAutoStopTask = SharedUtility::TaskMaster::AddDelayed(
            Engine::Action<>([this] { SoundClipAction::Stop(); }), stopAfterDelay);
    }
}

void SoundClipEnhancedAction::Stop() {
    // Plays that have not started are dropped immediately; only the stop of what already sounds
    // waits for the delay. That waiting stop sits in assignedTask, so a Play before it fires
    // cancels it.
    CancelPending();
    if (delay <= kImmediate) {
        SoundClipAction::Stop();
    } else {
        assignedTask = SharedUtility::TaskMaster::AddDelayed(
            Engine::Action<>([this] { SoundClipAction::Stop(); }), delay);
    }
}

void SoundClipEnhancedAction::Pause() {
    // This also drops the automatic stop set up by an earlier Play, so it will not end the paused
    // sound.
    CancelPending();
    if (delay <= kImmediate) {
        SoundClipAction::Pause();
    } else {
        assignedTask = SharedUtility::TaskMaster::AddDelayed(
            Engine::Action<>([this] { SoundClipAction::Pause(); }), delay);
    }
}

} // namespace Vorn::UI
