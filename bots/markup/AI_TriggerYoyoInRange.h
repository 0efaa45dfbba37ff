#pragma once
// Couples a yoyo with the bot volume on the same object: while the yoyo is in its configured range every
// bot in the volume runs `targetAction` (a bot entering meanwhile starts it at once; one already running
// it is left alone), and when the range ends the bots still running it stop, unless `terminateAction` is
// cleared. The yoyo runs on the authority, where the bots are.

#include "bots/markup/AI_ActionTrigger.h"
#include "match/arena/YoyoActionTrigger.h"

namespace Vorn::Gameplay {

class AI_Controller;
class AI_VolumeTrigger;

class AI_TriggerYoyoInRange : public YoyoActionTrigger {
    ENGINE_TYPE("Vorn.Gameplay.AI_TriggerYoyoInRange")
public:
    AI_TriggerYoyoInRange() = default;
    /// A copy takes the designer's settings; it finds its own volume when created.
    AI_TriggerYoyoInRange& operator=(const AI_TriggerYoyoInRange& other);
    static const Engine::FieldTable& DesignerFields();

    AI_ActionTrigger::AI_ActionSettings targetAction;
    bool terminateAction = true;
    /// The bot volume on the same object.
    Engine::Ref<AI_VolumeTrigger> trigger;

    void OnEnter(AI_Controller* ai);
    /// Starts the action in range, stops it out of range.
    void CheckAI(AI_Controller* ai, bool inRange);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnInRangeChanged(bool inRange) override;
};

} // namespace Vorn::Gameplay
