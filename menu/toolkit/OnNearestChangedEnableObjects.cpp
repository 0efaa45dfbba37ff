/*
 * Keeps one pair's objects active by comparing pivot distances and remembering the winner. Awake,
 * Start and Update all lead into Check, which writes active flags only when nearest moves to
 * another index. Because of that stored index, a change made elsewhere to a listed object's active
 * state stands until the winner changes.
 */
#include "menu/toolkit/OnNearestChangedEnableObjects.h"

#include "engine/core/Time.h"

#include <limits>

namespace Vorn::Game::Menu {

const Engine::FieldTable& OnNearestChangedEnableObjects::PivotObjectPair::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("pivot", &PivotObjectPair::pivot)
                                  .Field("toEnable", &PivotObjectPair::toEnable);
    return table;
}

const Engine::FieldTable& OnNearestChangedEnableObjects::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("target", &OnNearestChangedEnableObjects::target)
                                  .Field("pivots", &OnNearestChangedEnableObjects::pivots);
    return table;
}

void OnNearestChangedEnableObjects::Awake() {
    Check();
}

void OnNearestChangedEnableObjects::Start() {
    Check();
}

void OnNearestChangedEnableObjects::Update() {
    if (Engine::Time::frameCount() % 5 == 0) {
        Check();
    }
}

void OnNearestChangedEnableObjects::Check() {
    const Engine::Transform* aim = target.Get();
    if (aim == nullptr) {
        return;
    }
    // Stays -1 when the list is empty or its pivots are gone; the objects then keep their present
    // state.
    std::int32_t best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < pivots.size(); ++i) {
        const Engine::Transform* pivot = pivots[i].pivot.Get();
        if (pivot == nullptr) {
            continue;
        }
        // Squared lengths sort the same way as lengths, so no root is needed: pivots 3 and 2 units
        // away compare as 9 and 4, and the second wins.
        const float distance = (pivot->position() - aim->position()).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::int32_t>(i);
        }
    }
    if (best < 0 || best == nearest) {
        return;
    }
    nearest = best;
    for (std::size_t i = 0; i < pivots.size(); ++i) {
        for (auto& object : pivots[i].toEnable) {
            if (Engine::GameObject* shown = object.Get()) {
                shown->SetActive(static_cast<std::int32_t>(i) == nearest);
            }
        }
    }
}

} // namespace Vorn::Game::Menu
