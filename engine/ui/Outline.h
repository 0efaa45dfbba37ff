#pragma once
// A shadow drawn at the four diagonal offsets of effectDistance: an outline around the graphic.

#include "engine/ui/Shadow.h"

namespace Engine::UI {

class Outline : public Shadow {
    ENGINE_TYPE("Engine.UI.Outline")
public:
    Outline() = default;

    std::vector<Vector2> CopyOffsets() const override {
        const Vector2 d = effectDistance();
        return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    }
};

} // namespace Engine::UI
