#pragma once
// Runs designer-wired actions when heroes enter, stay in or leave the presence volume on the same object,
// for each of the three whose flag is set (read once, at creation). The actions run inside the volume's
// poll, on the authority, main thread; an action's exception is logged.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class Hero_VolumeTrigger;

class Hero_VolumeTriggerUnityAction : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Hero_VolumeTriggerUnityAction")
public:
    bool onEnter = false;
    Engine::Event<> onEnterEvent;
    bool onStay = false;
    Engine::Event<> onStayEvent;
    bool onExit = false;
    Engine::Event<> onExitEvent;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Entered(Character::Hero*);
    void Stayed(Character::Hero*);
    void Left(Character::Hero*);

    Engine::Ref<Hero_VolumeTrigger> trigger_;
};

} // namespace Vorn::Gameplay
