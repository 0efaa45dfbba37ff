/*
 * Walks a list of tweens once and restarts the active ones, giving each a start delay one step
 * longer than the one before. Play and Restart share that walk and differ only in whether
 * completed tweens join in.
 */
#include "progression/rewards/SequentialDelayTweenManager.h"

#include "engine/core/GameObject.h"

namespace Vorn::Game::Menu {

SequentialDelayTweenManager&
SequentialDelayTweenManager::operator=(const SequentialDelayTweenManager& other) {
    Behaviour::operator=(other);
    delayBetweenEachTween = other.delayBetweenEachTween;
    tweens = other.tweens;
    return *this;
}

const Engine::FieldTable& SequentialDelayTweenManager::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("delayBetweenEachTween", &SequentialDelayTweenManager::delayBetweenEachTween)
            .Field("tweens", &SequentialDelayTweenManager::tweens);
    return table;
}

void SequentialDelayTweenManager::Play() {
    Run(false);
}

void SequentialDelayTweenManager::Restart() {
    Run(true);
}

void SequentialDelayTweenManager::Run(bool includeCompleted) {
    if (tweens.size() < 2 || tweens.front().Get() == nullptr) {
        return;
    }
    float delay = tweens.front()->delay;
    for (const auto& ref : tweens) {
        Engine::TweenAnimation* tween = ref.Get();
        if (tween == nullptr || !tween->gameObject()->activeInHierarchy()) {
            continue;
        }
        if (includeCompleted || !tween->IsComplete()) {
            tween->SetDelay(delay);
            tween->DORestart();
        }
        // A completed tween passed over by Play still uses up its step, an inactive one does not.
        // From 0.5 with a step of 0.1, three active tweens get 0.5, 0.6 and 0.7; with the second
        // inactive, the third gets 0.6.
        delay += delayBetweenEachTween;
    }
}

} // namespace Vorn::Game::Menu
