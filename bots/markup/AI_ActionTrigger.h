#pragma once
// Level markup beside a bot volume (AI_VolumeTrigger on the same object): a bot entering or leaving the
// volume starts or stops one scripted action drawn by weight from a list, optionally only when its path
// heads the designer's way. Keeps no per-bot state. Acts where the volume reports bots: the authority.

#include "bots/AI_ActionState.h"
#include "bots/markup/VolumeHooks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "models/utility/RandomDrop.h"

namespace Vorn::Gameplay {

class AI_Controller;
class AI_VolumeTrigger;

const Engine::EnumTable& DescribeEnum(AI_ActionState);

class AI_ActionTrigger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.AI_ActionTrigger")
public:
    struct AI_ActionSettings {
        AI_ActionState action = AI_ActionState::None;
        /// Stop the action instead of starting it.
        bool terminate = false;
        /// Jump direction of Jump and DoubleJump.
        Engine::Vector3 targetDirection;
        /// World-space destination of the walking actions.
        Engine::Vector3 targetPoint;
        /// Duration or time limit of the action, or length of a button press.
        float actionDuration = 0.0f;
        /// Side step of the hazard avoidance.
        float obstacleRadius = 0.0f;
        float obstacleDoubleJumpTime = 0.0f;

        /// Starts (or, with terminate, stops) the action on `ai`; `volume` is the one that asked.
        void Invoke(AI_Controller* ai, AI_VolumeTrigger* volume) const;

        static const Engine::FieldTable& DesignerFields();
    };

    struct AI_RandomActionDrop : Lumio::Utility::RandomDrop<AI_ActionSettings> {
        static const Engine::FieldTable& DesignerFields();
    };

    AI_ActionTrigger() = default;
    /// A copy takes the designer's settings; it finds its own volume when created.
    AI_ActionTrigger& operator=(const AI_ActionTrigger& other);
    static const Engine::FieldTable& DesignerFields();

    bool pathDirectionCondition = false;
    Engine::Vector3 pathDirection;
    /// Degrees.
    float pathDirectionMaxAngleDifference = 90.0f;
    AI_RandomActionDrop onEnterActions;
    AI_RandomActionDrop onExitActions;
    Engine::Ref<AI_VolumeTrigger> trigger;

    /// Whether the bot's heading toward its next path corner is within the allowed angle (always without
    /// the condition).
    bool MeetsConditions(const AI_Controller& ai) const;
    void OnEnter(AI_Controller* ai);
    void OnExit(AI_Controller* ai);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Draw(const AI_RandomActionDrop& drops, AI_Controller* ai);
    VolumeHooks hooks_;
};

} // namespace Vorn::Gameplay
