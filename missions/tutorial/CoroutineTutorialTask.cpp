#include "missions/tutorial/CoroutineTutorialTask.h"

namespace Vorn::Gameplay::Tutorial {

void CoroutineTutorialTask::Begin() {
    TutorialTask::Begin();
    if (current) {
        return;
    }
    // Engaged before the first step runs, so a routine that finishes at once still finishes the task.
    current.emplace();
    Engine::Coroutine started = StartCoroutine(Coroutine());
    if (current) {
        current = started;
    }
}

void CoroutineTutorialTask::Finish() {
    if (!current) {
        return;
    }
    const Engine::Coroutine running = *current;
    current.reset();
    StopCoroutine(running);
    OnFinish();
}

Engine::Routine CoroutineTutorialTask::Coroutine() {
    co_await Engine::NextFrame{};
}

} // namespace Vorn::Gameplay::Tutorial
