/*
 * Drives a key light, a backdrop material and a set of glow sprites from two numbers, blending
 * from looks captured at the start rather than from the current ones. Init must run first, while
 * the scene still shows its authored look, because the blends and RestoreDefaults read what it
 * stored. SetLightValue moves the light and the backdrop, SetLightSpritesAlpha the sprites. A
 * missing light, backdrop, material or sprite is skipped.
 */
#include "menu/scenes/PresentBoxLight.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Vorn::Game::Menu {

namespace {

constexpr float kLightValueThreshold = 0.001f;

// Nothing clamps t here, so callers keep it in [0, 1]; alpha is blended like the colour channels.
Engine::Color LerpChannels(const Engine::Color& from, const Engine::Color& to, float t) {
    return {from.r + t * (to.r - from.r), from.g + t * (to.g - from.g), from.b + t * (to.b - from.b),
            from.a + t * (to.a - from.a)};
}

} // namespace

const Engine::FieldTable& PresentBoxLight::DesignerFields() {
    using C = PresentBoxLight;
    static const auto table = Engine::FieldTable()
                                  .Field("mainLight", &C::mainLight)
                                  .Field("studioBackground", &C::studioBackground)
                                  .Field("lightSprites", &C::lightSprites)
                                  .Field("brightLightIntensity", &C::brightLightIntensity)
                                  .Field("brightLightColor", &C::brightLightColor)
                                  .Field("darkLightIntensity", &C::darkLightIntensity)
                                  .Field("darkLightColor", &C::darkLightColor)
                                  .Field("changeBackroundColor", &C::changeBackroundColor)
                                  .Field("brightStudioColor", &C::brightStudioColor)
                                  .Field("darkStudioColor", &C::darkStudioColor);
    return table;
}

void PresentBoxLight::Init() {
    if (studioBackground != nullptr && studioBackground->material() != nullptr) {
        defaultStudioColor = studioBackground->material()->color();
    }
    if (mainLight != nullptr) {
        defaultMainLightColor = mainLight->color();
        defaultLightIntensity = mainLight->intensity();
    }
    // Kept index for index with lightSprites; an empty sprite slot holds 0 so that later entries
    // still line up.
    lightSpriteDefaultAlphas.assign(lightSprites.size(), 0.0f);
    for (std::size_t i = 0; i < lightSprites.size(); ++i) {
        if (Engine::SpriteRenderer* sprite = lightSprites[i].Get(); sprite != nullptr) {
            lightSpriteDefaultAlphas[i] = sprite->color().a;
            sprite->gameObject()->SetActive(true);
        }
    }
}

void PresentBoxLight::RestoreDefaults() {
    SetLightValue(0.0f);
    SetLightSpritesAlpha(0.0f);
    // Written outright because SetLightValue returns early when the value is already near 0, and
    // because SetStudioColor is public and may have changed the backdrop on its own.
    SetStudioColor(defaultStudioColor);
}

void PresentBoxLight::SetLightValue(float value) {
    const float v = std::clamp(value, -1.0f, 1.0f);
    // Compared with the last applied value, so slow changes still add up: from 0, a request of
    // 0.0006 is dropped and one of 0.0012 is applied.
    if (std::fabs(lightValue - v) <= kLightValueThreshold) {
        return;
    }
    lightValue = v;
    const bool brighter = v > 0.0f;
    // The sign picks the look, the size the blend. With a default intensity of 1.0 and a dark one
    // of 0.3, a value of -0.5 gives t = 0.5 and 1.0 + 0.5 * (0.3 - 1.0) = 0.65.
    const float t = brighter ? v : std::min(-v, 1.0f);
    const Engine::Color& lightColor = brighter ? brightLightColor : darkLightColor;
    const float intensity = brighter ? brightLightIntensity : darkLightIntensity;
    const Engine::Color& studioColor = brighter ? brightStudioColor : darkStudioColor;
    if (mainLight != nullptr) {
        mainLight->SetColor(LerpChannels(defaultMainLightColor, lightColor, t));
        mainLight->SetIntensity(defaultLightIntensity + t * (intensity - defaultLightIntensity));
    }
    if (changeBackroundColor) {
        SetStudioColor(LerpChannels(defaultStudioColor, studioColor, t));
    }
}

void PresentBoxLight::SetLightSpritesAlpha(float value) {
    lightSpritesAlpha = std::clamp(value, 0.0f, 1.0f);
    // Sprites added after Init have no stored alpha, so the loop ends with the shorter list.
    for (std::size_t i = 0; i < lightSprites.size() && i < lightSpriteDefaultAlphas.size(); ++i) {
        if (Engine::SpriteRenderer* sprite = lightSprites[i].Get(); sprite != nullptr) {
            Engine::Color color = sprite->color();
            // Scales the stored alpha, not the current one, which a factor of 0 would have wiped
            // out: 0.8 at factor 0.5 gives 0.4.
            color.a = lightSpriteDefaultAlphas[i] * lightSpritesAlpha;
            sprite->SetColor(color);
        }
    }
}

void PresentBoxLight::SetStudioColor(const Engine::Color& color) {
    if (studioBackground != nullptr && studioBackground->material() != nullptr) {
        studioBackground->material()->SetColor(color);
    }
}

} // namespace Vorn::Game::Menu
