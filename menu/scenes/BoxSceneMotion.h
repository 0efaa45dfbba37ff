#pragma once
// The motion rules both box scenes share: timelines over game time, the jelly wobble's spring, the
// squash-and-stretch blend shapes, the blob shadow and the squash sound.

#include "models/MinMaxFloat.h"

namespace Engine {
class AudioSource;
class SkinnedMeshRenderer;
class SpriteRenderer;
} // namespace Engine

namespace Vorn::Game::Menu::BoxSceneMotion {

struct Timeline {
    float start = 0.0f;
    float end = 0.0f;

    static Timeline From(float now, float duration) { return {now, now + duration}; }
    /// Where `now` lies in the timeline, clamped to [0, 1] (1 for an empty timeline).
    float Fraction(float now) const;
};

/// A deformation change larger than 0.001.
bool ChangesDeformation(float stored, float value);
/// Negative: blend shape 1 (squash) -100 v and 0 (stretch) 0; else 1 gets 0 and 0 gets 100 v.
void ApplyDeformation(Engine::SkinnedMeshRenderer* renderer, float value);
/// One frame of the wobble's spring: the pull toward the rest value, its damping, and the push of the
/// frame's vertical movement `deltaY`.
float WobbleSpeed(float speed, float targetHeight, float squashStretch, float tension, float dampening,
                  float movementInertiaEffect, float deltaY, float deltaTime);
/// Opaque on the ground (the range's min), clear at its max.
void SetShadowAlpha(Engine::SpriteRenderer* shadow, const Lumio::Shared::Models::MinMaxFloat& dropHeight,
                    float localHeight);
/// b = clamped cubic ease-out of |deformation|: volume 0.3 b, pitch 1 + 0.6 b.
void UpdateSquashSound(Engine::AudioSource* sound, float squashStretch);

} // namespace Vorn::Game::Menu::BoxSceneMotion
