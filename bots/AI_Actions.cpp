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

Engine::Coroutine AI_Actions::Current() const {
    return current_.IsRunning() ? current_ : Engine::Coroutine{};
}

} // namespace Vorn::Gameplay
