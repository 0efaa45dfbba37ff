#include "missions/ftue/FTUEScenario.h"

#include "engine/core/GameObject.h"
#include "missions/ftue/FTUEManager.h"

namespace Vorn::Gameplay::FTUE {

namespace {

// One pass, left to right: text formed by a removal is not searched again.
void RemoveAll(std::string& text, std::string_view part) {
    std::string kept;
    std::size_t from = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, from)) {
        kept.append(text, from, at - from);
        from = at + part.size();
    }
    kept.append(text, from, std::string::npos);
    text = std::move(kept);
}

} // namespace

std::string StepName(std::string className) {
    RemoveAll(className, "FTUE");
    RemoveAll(className, "Scenario");
    return className;
}

std::string FTUEScenario::GetName() const {
    return StepName(ClassName());
}

void FTUEScenario::Awake() {
    manager = gameObject()->GetComponent<FTUEManager>();
}

} // namespace Vorn::Gameplay::FTUE
