/*
 * Keeps a volume and the two handlers added to it together, so that Detach can remove exactly what
 * Attach added.
 */
#include "bots/markup/VolumeHooks.h"

#include "bots/AI_VolumeTrigger.h"

namespace Vorn::Gameplay {

void VolumeHooks::Attach(AI_VolumeTrigger* volume, Handler enter, Handler exit) {
    // Runs before the null check, so attaching to no volume still drops the earlier hooks.
    Detach();
    if (volume == nullptr) {
        return;
    }
    volume_ = volume;
    enter_ = enter;
    exit_ = exit;
    if (enter_) {
        volume->OnEnter.Add(enter_);
    }
    if (exit_) {
        volume->OnExit.Add(exit_);
    }
}

void VolumeHooks::Detach() {
    if (AI_VolumeTrigger* volume = volume_.Get()) {
        if (enter_) {
            volume->OnEnter.Remove(enter_);
        }
        if (exit_) {
            volume->OnExit.Remove(exit_);
        }
    }
    volume_.Reset();
    enter_ = {};
    exit_ = {};
}

} // namespace Vorn::Gameplay
