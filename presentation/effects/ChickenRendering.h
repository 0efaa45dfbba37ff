#pragma once
// A chicken's client-side highlight: the circle under a free chicken shows while its blob shadow lies on
// the ground, refreshed every tenth frame. A headless server removes the whole presentation object at
// creation. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class FieldTable;
class MeshRenderer;
} // namespace Engine

namespace Vorn::Components {
class SpriteShadowProjector;
}

namespace Vorn::Gameplay {

class ChickenObject;

class ChickenRendering : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.ChickenRendering")
public:
    static constexpr int RefreshFrames = 10;

    Engine::Ref<Engine::MeshRenderer> highlightCircle;
    Engine::Ref<Components::SpriteShadowProjector> shadow;
    Engine::Ref<ChickenObject> chicken;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vorn::Gameplay
