#pragma once
// Drives a mirror clone: each frame the clone's hero takes its owner's buttons, move and aim, so it moves
// and acts as its owner does at the same instant. Without an owner character it stands with all input
// released. It plays hard, does not hit on its own and does not chat.

#include "bots/AI_BehaviourBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vorn::Gameplay {

class IBotMirrorClone;

class AI_MirrorCloneBehaviour : public AI_BehaviourBase {
public:
    float UpdateInterval() const override { return 0.0f; }

    /// The clone's controller on the bot's record object, found at set-up; none once it is gone.
    IBotMirrorClone* MirrorController() const;

protected:
    void OnInitialize() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Component> mirrorController;
};

} // namespace Vorn::Gameplay
