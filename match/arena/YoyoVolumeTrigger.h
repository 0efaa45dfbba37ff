#pragma once
// Starts or stops a yoyo when heroes enter or leave a hero presence volume: for each of enter and exit
// whose action is not None, the volume's event runs Play, Stop or StopDeferred on the yoyo (wired once, at
// creation). The volume polls on the authority, so the yoyo is driven there.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class Hero_VolumeTrigger;
class YoyoRigidbody;

class YoyoVolumeTrigger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.YoyoVolumeTrigger")
public:
    enum class TriggerAction : std::int32_t { None = 0, Play = 1, Stop = 2, StopDeferred = 3 };

    Engine::Ref<YoyoRigidbody> yoyo;
    Engine::Ref<Hero_VolumeTrigger> trigger;
    TriggerAction onEnterAction = TriggerAction::None;
    TriggerAction onExitAction = TriggerAction::None;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Entered(Character::Hero*);
    void Left(Character::Hero*);
    void Run(TriggerAction action);

    Engine::Ref<Hero_VolumeTrigger> subscribed_;
};

const Engine::EnumTable& DescribeEnum(YoyoVolumeTrigger::TriggerAction);

} // namespace Vorn::Gameplay
