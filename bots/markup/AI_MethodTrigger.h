#pragma once
// Level markup beside a bot volume (AI_VolumeTrigger on the same object): a bot entering or leaving the
// volume gets one direct call drawn by weight from a list; today only a path recalculation.

#include "bots/markup/VolumeHooks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "models/utility/RandomDrop.h"

namespace Vorn::Gameplay {

class AI_Controller;
class AI_VolumeTrigger;

class AI_MethodTrigger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.AI_MethodTrigger")
public:
    enum class Method : int { None = 0, RecalculatePath = 1 };

    struct AI_MethodSettings {
        Method method = Method::None;
        void Invoke(AI_Controller* ai) const;
        static const Engine::FieldTable& DesignerFields();
    };

    struct AI_RandomMethodDrop : Lumio::Utility::RandomDrop<AI_MethodSettings> {
        static const Engine::FieldTable& DesignerFields();
    };

    AI_MethodTrigger() = default;
    /// A copy takes the designer's lists; it finds its own volume when created.
    AI_MethodTrigger& operator=(const AI_MethodTrigger& other);
    static const Engine::FieldTable& DesignerFields();

    AI_RandomMethodDrop onEnterActions;
    AI_RandomMethodDrop onExitActions;
    Engine::Ref<AI_VolumeTrigger> volumeTrigger;

    void OnVolumeEnter(AI_Controller* ai);
    void OnVolumeExit(AI_Controller* ai);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VolumeHooks hooks_;
};

const Engine::EnumTable& DescribeEnum(AI_MethodTrigger::Method);

} // namespace Vorn::Gameplay
