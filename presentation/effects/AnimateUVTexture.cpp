/*
 * Advances one looping phase for tiling and one for offset by frame time, and samples a pair of
 * curves at that phase to write the texture's scale or offset. Awake must run first, as it finds
 * the renderer and turns the property name into the id that Update writes to. The material is
 * looked up again on each animated frame, so a changed materialIndex takes effect at once, while a
 * changed textureProperty does not.
 */
#include "presentation/effects/AnimateUVTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "netcode/NetworkClient.h"

#include <cmath>

namespace Vorn::Gameplay {

const Engine::FieldTable& AnimateUVTextureBase::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("materialIndex", &AnimateUVTextureBase::materialIndex)
                                  .Field("textureProperty", &AnimateUVTextureBase::textureProperty);
    return table;
}

const Engine::FieldTable& AnimateUVTexture::DesignerFields() {
    static const auto table = Engine::FieldTable(&AnimateUVTextureBase::DesignerFields())
                                  .Field("animateTiling", &AnimateUVTexture::animateTiling)
                                  .Field("tilingX", &AnimateUVTexture::tilingX)
                                  .Field("tilingY", &AnimateUVTexture::tilingY)
                                  .Field("tilingSpeed", &AnimateUVTexture::tilingSpeed)
                                  .Field("animateOffset", &AnimateUVTexture::animateOffset)
                                  .Field("offsetX", &AnimateUVTexture::offsetX)
                                  .Field("offsetY", &AnimateUVTexture::offsetY)
                                  .Field("offsetSpeed", &AnimateUVTexture::offsetSpeed);
    return table;
}

void AnimateUVTextureBase::Awake() {
    rend = GetComponent<Engine::Renderer>();
    textureID = Engine::Shader::PropertyToID(textureProperty);
}

std::shared_ptr<Engine::Material> AnimateUVTextureBase::Material() const {
    Engine::Renderer* renderer = rend.Get();
    // The negative case must go before the cast below, which would turn -1 into a huge index. With
    // two materials, index 2 gives null as well.
    if (renderer == nullptr || materialIndex < 0) {
        return nullptr;
    }
    const auto& own = renderer->materials();
    return materialIndex < static_cast<int>(own.size()) ? own[static_cast<std::size_t>(materialIndex)]
                                                        : nullptr;
}

void AnimateUVTexture::Update() {
    // A phase stands still while its flag is off and resumes from the same point later.
    if (Netcode::NetworkClient::Active() == nullptr || (!animateTiling && !animateOffset)) {
        return;
    }
    const std::shared_ptr<Engine::Material> material = Material();
    if (material == nullptr) {
        return;
    }
    const float delta = Engine::Time::deltaTime();
    if (animateTiling) {
        // Wrapping keeps the phase inside the curves' 0 to 1 range for a positive speed: 0.9 +
        // 0.02 * 10 = 1.1 becomes 0.1.
        tilingTime = std::fmod(tilingTime + delta * tilingSpeed, 1.0f);
        material->SetTextureScale(textureID, {tilingX.Evaluate(tilingTime), tilingY.Evaluate(tilingTime)});
    }
    if (animateOffset) {
        offsetTime = std::fmod(offsetTime + delta * offsetSpeed, 1.0f);
        material->SetTextureOffset(textureID, {offsetX.Evaluate(offsetTime), offsetY.Evaluate(offsetTime)});
    }
}

} // namespace Vorn::Gameplay
