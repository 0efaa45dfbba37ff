#pragma once
// The studio light of the box scenes: one value in [-1, 1] moves the key light and the backdrop between
// their dark, default (0) and bright looks, and one factor fades the glow sprites.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <vector>

namespace Engine {
class Light;
class MeshRenderer;
class SpriteRenderer;
} // namespace Engine

namespace Vorn::Game::Menu {

class PresentBoxLight : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.PresentBoxLight")
public:
    Engine::Ref<Engine::Light> mainLight;
    Engine::Ref<Engine::MeshRenderer> studioBackground;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> lightSprites;
    float brightLightIntensity = 2.0f;
    Engine::Color brightLightColor{1.0f, 1.0f, 1.0f, 1.0f};
    float darkLightIntensity = 0.3f;
    Engine::Color darkLightColor{0.5f, 0.5f, 0.5f, 1.0f};
    bool changeBackroundColor = true;
    Engine::Color brightStudioColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color darkStudioColor{0.5f, 0.5f, 0.5f, 1.0f};

    /// Captures the looks at light value 0 and each glow sprite's own alpha, and activates the sprites.
    void Init();
    /// Light value and glow back to 0, the backdrop to its default colour.
    void RestoreDefaults();

    float LightValue() const { return lightValue; }
    /// Clamped to [-1, 1]; a change of 0.001 or less does nothing.
    void SetLightValue(float value);
    float LightSpritesAlpha() const { return lightSpritesAlpha; }
    /// Clamped to [0, 1]; each glow sprite gets its own alpha times the factor.
    void SetLightSpritesAlpha(float value);

    /// The backdrop's material colour (nothing without a backdrop).
    void SetStudioColor(const Engine::Color& color);

    static const Engine::FieldTable& DesignerFields();

private:
    float lightValue = 0.0f;
    float lightSpritesAlpha = 0.0f;
    float defaultLightIntensity = 0.0f;
    Engine::Color defaultMainLightColor;
    Engine::Color defaultStudioColor;
    std::vector<float> lightSpriteDefaultAlphas;
};

} // namespace Vorn::Game::Menu
