/*
 * Runs a list of sound actions one by index, all together, or by life event. At does the bounds
 * check for Invoke and Stop, so an index outside the list does nothing.
 */
#include "ui/sound/SoundTrigger.h"

namespace Vorn::UI {

const Engine::FieldTable& SoundTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("soundClipActions", &SoundTrigger::soundClipActions);
    return table;
}

SoundClipActionExtended* SoundTrigger::At(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < soundClipActions.size()
               ? &soundClipActions[static_cast<std::size_t>(index)]
               : nullptr;
}

void SoundTrigger::Invoke(int index) {
    if (SoundClipActionExtended* entry = At(index)) {
        entry->Invoke();
    }
}

void SoundTrigger::Stop(int index) {
    if (SoundClipActionExtended* entry = At(index)) {
        entry->Stop();
    }
}

void SoundTrigger::InvokeAll() {
    for (std::size_t i = 0; i < soundClipActions.size(); ++i) {
        soundClipActions[i].Invoke();
    }
}

void SoundTrigger::StopAll() {
    for (std::size_t i = 0; i < soundClipActions.size(); ++i) {
        soundClipActions[i].Stop();
    }
}

void SoundTrigger::OnMonoEvent(MonoEvents monoEvent) {
    for (std::size_t i = 0; i < soundClipActions.size(); ++i) {
        auto& entry = soundClipActions[i];
        // invokeOn is a mask: OnStart with OnDisable is 1 + 4 = 5, so OnDisable gives 5 & 4 = 4
        // and fires, while OnEnable gives 5 & 2 = 0 and does not. None matches no event.
        if ((static_cast<std::int32_t>(entry.invokeOn) & static_cast<std::int32_t>(monoEvent)) != 0) {
            entry.Invoke();
        }
    }
}

} // namespace Vorn::UI
