#include "bots/AI_Actions.h"

#include "bots/AI_Controller.h"
#include "engine/core/Time.h"
#include "hero/Hero.h"

namespace Vorn::Gameplay {

void AI_Actions::StartAction(Engine::Routine routine) {
    StopAction();
    if (!routine || Manager() == nullptr) {
        return;
    }
    if (Character::Hero* hero = Manager()->hero.Get()) {
        hero->Input().ResetInput();
    }
    CurrentTimestamp = Engine::Time::time();
    current_ = Manager()->StartCoroutine(std::move(routine));
}

void AI_Actions::StopAction() {
    State = AI_ActionState::None;
    if (Manager() == nullptr) {
        return;
    }
    AI_Movement& movement = Manager()->Movement;
    if (movement.FollowTarget() != nullptr) {
        movement.SetFollowTarget(nullptr);
    } else {
        movement.UnsetDestination();
    }
    if (current_.IsRunning()) {
        Manager()->StopCoroutine(current_);
    }
    current_ = Engine::Coroutine{};
}

void AI_Actions::TerminateAction(AI_ActionState action) {
    if (State == action) {
        StopAction();
    }
}

Engine::Coroutine AI_Actions::Current() const {
    return current_.IsRunning() ? current_ : Engine::Coroutine{};
}

Engine::Routine AI_Actions::Jump(Engine::Vector3, float) {
    State = AI_ActionState::Jump;
    co_await Engine::NextFrame{};
    StopAction();
}

Engine::Routine AI_Actions::DoubleJump(Engine::Vector3, float) {
    State = AI_ActionState::DoubleJump;
    co_await Engine::NextFrame{};
    StopAction();
}

Engine::Routine AI_Actions::AvoidVelocityVolume(Engine::Ref<AI_VelocityVolumeTrigger>, float, float) {
    State = AI_ActionState::AvoidVelocityVolume;
    co_await Engine::NextFrame{};
    StopAction();
}

Engine::Routine AI_Actions::DiveAndWalkArround() {
    State = AI_ActionState::DiveAndWalkArround;
    co_await Engine::NextFrame{};
    StopAction();
}

Engine::Routine AI_Actions::PickUpRandomItemAndRelocateOrThrow() {
    State = AI_ActionState::PickUpRandomItemAndRelocateOrThrow;
    co_await Engine::NextFrame{};
    StopAction();
}

Engine::Routine AI_Actions::StopAndWait(float) {
    State = AI_ActionState::StopAndWait;
    co_await Engine::NextFrame{};
    StopAction();
}

Engine::Routine AI_Actions::GoToSafeSpotAndWait(float) {
    State = AI_ActionState::GoToSafeSpotAndWait;
    co_await Engine::NextFrame{};
    StopAction();
}

Engine::Routine AI_Actions::GoToDestinationAndWait(Engine::Vector3, float, bool) {
    State = AI_ActionState::GoToDestinationAndWait;
    co_await Engine::NextFrame{};
    StopAction();
}

Engine::Routine AI_Actions::GoToDestinationWhileDiving(Engine::Vector3, float) {
    State = AI_ActionState::GoToDestinationWhileDiving;
    co_await Engine::NextFrame{};
    StopAction();
}

Engine::Routine AI_Actions::ReviveTeammate(Engine::Ref<Character::Hero>) {
    State = AI_ActionState::ReviveTeammate;
    co_await Engine::NextFrame{};
    StopAction();
}

} // namespace Vorn::Gameplay
