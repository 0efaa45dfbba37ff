#pragma once
// Fires sound actions at moments of its component's life: its first frame, enable, disable, destroy.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "ui/sound/SoundClipAction.h"

#include <vector>

namespace Vorn::UI {

class SoundTrigger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.SoundTrigger")
public:
    std::vector<SoundClipActionExtended> soundClipActions;

    SoundTrigger() = default;

    void Invoke(int index);
    void Stop(int index);
    void InvokeAll();
    void StopAll();
    /// Invokes, in order, every action whose invokeOn shares a flag with `monoEvent`.
    void OnMonoEvent(MonoEvents monoEvent);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override { OnMonoEvent(MonoEvents::OnStart); }
    void OnEnable() override { OnMonoEvent(MonoEvents::OnEnable); }
    void OnDisable() override { OnMonoEvent(MonoEvents::OnDisable); }
    void OnDestroy() override { OnMonoEvent(MonoEvents::OnDestroy); }

private:
    SoundClipActionExtended* At(int index);
};

} // namespace Vorn::UI
