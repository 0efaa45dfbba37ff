/*
 * Works out the numbers behind the box movement and applies them to renderers and a sound. It
 * keeps no state: callers hold the timeline, the spring speed and the current deformation and pass
 * them in each frame. The functions that take a component do nothing when it is null.
 */
#include "menu/scenes/BoxSceneMotion.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tools/Easing.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Game::Menu::BoxSceneMotion {

namespace {
constexpr int kStretchShape = 0;
constexpr int kSquashShape = 1;
constexpr float kDeformationThreshold = 0.001f;
} // namespace

float Timeline::Fraction(float now) const {
    // Avoids a division by zero and makes an empty or reversed timeline count as finished.
    if (end <= start) {
        return 1.0f;
    }
    return std::clamp((now - start) / (end - start), 0.0f, 1.0f);
}

bool ChangesDeformation(float stored, float value) {
    return std::fabs(stored - value) > kDeformationThreshold;
}

void ApplyDeformation(Engine::SkinnedMeshRenderer* renderer, float value) {
    if (renderer == nullptr) {
        return;
    }
    if (value < 0.0f) {
        renderer->SetBlendShapeWeight(kSquashShape, -100.0f * value);
        renderer->SetBlendShapeWeight(kStretchShape, 0.0f);
    } else {
        renderer->SetBlendShapeWeight(kSquashShape, 0.0f);
        renderer->SetBlendShapeWeight(kStretchShape, 100.0f * value);
    }
}

float WobbleSpeed(float speed, float targetHeight, float squashStretch, float tension, float dampening,
                  float movementInertiaEffect, float deltaY, float deltaTime) {
    // The result is a step per frame that the caller adds to the deformation. From rest, with
    // target 0, deformation 0.5, tension 10 and a 0.02 s frame, it is -0.1.
    speed = speed + (targetHeight - squashStretch) * tension * deltaTime - dampening * deltaTime * speed;
    return speed - deltaY * movementInertiaEffect * deltaTime;
}

void SetShadowAlpha(Engine::SpriteRenderer* shadow, const Lumio::Shared::Models::MinMaxFloat& dropHeight,
                    float localHeight) {
    if (shadow == nullptr) {
        return;
    }
    Engine::Color color = shadow->color();
    color.a = 1.0f - std::clamp(dropHeight.InverseLerp(localHeight), 0.0f, 1.0f);
    shadow->SetColor(color);
}

void UpdateSquashSound(Engine::AudioSource* sound, float squashStretch) {
    if (sound == nullptr) {
        return;
    }
    // The absolute value makes squash and stretch sound alike: 0.5 or -0.5 eases to 0.875, giving
    // volume 0.2625 and pitch 1.525.
    const float b =
        std::clamp(SharedUtility::EasingFunctions::Cubic::Out(std::fabs(squashStretch)), 0.0f, 1.0f);
    sound->SetVolume(0.3f * b);
    sound->SetPitch(1.0f + 0.6f * b);
}

} // namespace Vorn::Game::Menu::BoxSceneMotion
