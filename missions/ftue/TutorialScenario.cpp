/*
 * Copies a scenario's settings, forwards its play request to the overlay manager and withdraws it
 * from there on destruction.
 */
#include "missions/ftue/TutorialScenario.h"

#include "missions/ftue/UITutorialManager.h"

namespace Vorn::Gameplay::FTUE {

TutorialScenario::TutorialScenario(const TutorialScenario& other)
    : id(other.id), delay(other.delay), steps(other.steps) {}

TutorialScenario& TutorialScenario::operator=(const TutorialScenario& other) {
    id = other.id;
    delay = other.delay;
    steps = other.steps;
    return *this;
}

// The manager holds bare pointers to current and queued scenarios, so leaving without Forget would
// let its routine read freed memory. HasInstance comes first because the manager may already be
// gone.
TutorialScenario::~TutorialScenario() {
    if (UITutorialManager::HasInstance()) {
        UITutorialManager::Inst()->Forget(this);
    }
}

bool TutorialScenario::Play(bool allowScheduling, bool allowDublicateScheduling) {
    UITutorialManager* manager = UITutorialManager::Inst();
    return manager != nullptr && manager->Play(this, allowScheduling, allowDublicateScheduling);
}

const Engine::FieldTable& TutorialScenario::DesignerFields() {
    using S = TutorialScenario;
    static const Engine::FieldTable table =
        Engine::FieldTable().Field("id", &S::id).Field("delay", &S::delay).Field("steps", &S::steps);
    return table;
}

} // namespace Vorn::Gameplay::FTUE
