#pragma once
// Textures that scroll at a constant rate: a renderer's material offset (only where the match is shown)
// and a raw image's UV rectangle.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "presentation/effects/AnimateUVTexture.h"

namespace Engine::UI {
class RawImage;
}

namespace Vorn::Gameplay {

class ScrollUVTexture : public AnimateUVTextureBase {
    ENGINE_TYPE("Vorn.Gameplay.ScrollUVTexture")
public:
    Engine::Vector2 scrollDirection{0.0f, 1.0f};
    Engine::Vector2 offset;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
};

class ScrollUVTextureRawImage : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.ScrollUVTextureRawImage")
public:
    Engine::Vector2 scrollDirection{0.0f, 1.0f};
    Engine::Ref<Engine::UI::RawImage> rend;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vorn::Gameplay
