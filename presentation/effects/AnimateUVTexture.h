#pragma once
// Scrolls and stretches a texture of the renderer on the same object by curves over a looping time,
// on the renderer's own material instance, so shared materials stay untouched. Only a process that shows
// the match (an active client) animates; a headless server never does.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Vorn::Gameplay {

class AnimateUVTextureBase : public Engine::Behaviour {
public:
    int materialIndex = 0;
    std::string textureProperty;
    Engine::Ref<Engine::Renderer> rend;
    std::int32_t textureID = 0;

    /// The renderer's own copy of the material at materialIndex; null when there is none.
    std::shared_ptr<Engine::Material> Material() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
};

class AnimateUVTexture : public AnimateUVTextureBase {
    ENGINE_TYPE("Vorn.Gameplay.AnimateUVTexture")
public:
    bool animateTiling = false;
    Engine::AnimationCurve tilingX = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve tilingY = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float tilingSpeed = 1.0f;
    bool animateOffset = false;
    Engine::AnimationCurve offsetX = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    Engine::AnimationCurve offsetY = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    float offsetSpeed = 1.0f;
    float tilingTime = 0.0f;
    float offsetTime = 0.0f;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;
};

} // namespace Vorn::Gameplay
