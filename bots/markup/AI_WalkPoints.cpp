#include "bots/markup/AI_WalkPoints.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace Vorn::Gameplay {

AI_WalkPoints& AI_WalkPoints::operator=(const AI_WalkPoints& other) {
    MonoSingleton::operator=(other);
    points = other.points;
    return *this;
}

const Engine::FieldTable& AI_WalkPoints::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("points", &AI_WalkPoints::points);
    return table;
}

void AI_WalkPoints::OnAwake() {
    // Copies made before the first access all get here; only the bound one registers.
    if (Inst() != this) {
        Engine::Object::Destroy(gameObject());
        isBeingDestroyed = true;
        return;
    }
    Init();
}

void AI_WalkPoints::Init() {
    AI_WalkPoints* instance = Inst();
    if (instance == nullptr || instance->inited) {
        return;
    }
    WalkPoint::Reset();
    for (const WalkPoint& point : instance->points) {
        auto shared = std::make_shared<WalkPoint>(point);
        WalkPoint::All.push_back(shared);
        WalkPoint::Filtered[point.type].push_back(std::move(shared));
    }
    instance->inited = true;
    // The registry holds them from now on.
    instance->points.clear();
    instance->points.shrink_to_fit();
}

void AI_WalkPoints::OnDestroy() {
    // The next scene starts from an empty registry.
    if (inited) {
        WalkPoint::Reset();
    }
    MonoSingleton::OnDestroy();
}

} // namespace Vorn::Gameplay
