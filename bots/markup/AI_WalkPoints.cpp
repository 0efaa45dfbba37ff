#include "bots/markup/AI_WalkPoints.h"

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

void AI_WalkPoints::OnAwake() {}

void AI_WalkPoints::Init() {}

void AI_WalkPoints::OnDestroy() {
    MonoSingleton::OnDestroy();
}

} // namespace Vorn::Gameplay
