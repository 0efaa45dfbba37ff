#pragma once
// An action trigger that plays, pauses or stops the particle effect on its own object, each time from
// a stopped effect.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "ui/ActionTriggerBase.h"

#include <cstdint>

namespace Vorn::UI {

class UIParticleSystemTrigger : public ActionTriggerBase {
    ENGINE_TYPE("Vorn.UI.UIParticleSystemTrigger")
public:
    enum class Action : std::int32_t { Play = 1, Pause = 2, Stop = 3 };

    Action action = Action::Play;

    UIParticleSystemTrigger() = default;
    UIParticleSystemTrigger& operator=(const UIParticleSystemTrigger& other);

    /// The effect on the own object, fetched once.
    Engine::ParticleSystem* Player();
    void Invoke() override;

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Ref<Engine::ParticleSystem> player_;
    bool fetched_ = false;
};

const Engine::EnumTable& DescribeEnum(UIParticleSystemTrigger::Action);

} // namespace Vorn::UI
