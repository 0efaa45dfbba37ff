/*
 * Shows a flickering skeleton in place of a hero's skin. Init ties the effect to a controller,
 * SetActive swaps skin and skeleton, and Update moves one colour value back and forth between 0
 * and 1 while copying the hero's pose onto the skeleton's bones. The hero is reached through the
 * controller afresh each time, so every step copes with its absence.
 */
#include "supers/targeted/ElectricStrikeSkeletonEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "supers/targeted/ElectricStrikeTargetController.h"

namespace Vorn::Gameplay::Super {

// Controller, rig and the running colour state stay behind: Init builds the rig from this object's
// own bonesRoot.
ElectricStrikeSkeletonEffect&
ElectricStrikeSkeletonEffect::operator=(const ElectricStrikeSkeletonEffect& other) {
    Behaviour::operator=(other);
    bonesRoot = other.bonesRoot;
    skeletonBones = other.skeletonBones;
    skeletonBody = other.skeletonBody;
    bonesFromColor = other.bonesFromColor;
    bonesToColor = other.bonesToColor;
    bodyFromColor = other.bodyFromColor;
    bodyToColor = other.bodyToColor;
    frequency = other.frequency;
    transitionDuration = other.transitionDuration;
    return *this;
}

const Engine::FieldTable& ElectricStrikeSkeletonEffect::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("bonesRoot", &ElectricStrikeSkeletonEffect::bonesRoot)
            .Field("skeletonBones", &ElectricStrikeSkeletonEffect::skeletonBones)
            .Field("skeletonBody", &ElectricStrikeSkeletonEffect::skeletonBody)
            .Field("bonesFromColor", &ElectricStrikeSkeletonEffect::bonesFromColor)
            .Field("bonesToColor", &ElectricStrikeSkeletonEffect::bonesToColor)
            .Field("bodyFromColor", &ElectricStrikeSkeletonEffect::bodyFromColor)
            .Field("bodyToColor", &ElectricStrikeSkeletonEffect::bodyToColor)
            .Field("frequency", &ElectricStrikeSkeletonEffect::frequency)
            .Field("transitionDuration", &ElectricStrikeSkeletonEffect::transitionDuration);
    return table;
}

bool ElectricStrikeSkeletonEffect::Active() const {
    return gameObject()->activeSelf();
}

// The skin is always set to the opposite of the skeleton, so exactly one of them shows. Without a
// controller only the object itself is switched.
void ElectricStrikeSkeletonEffect::SetActive(bool active) {
    gameObject()->SetActive(active);
    if (!Controller) {
        return;
    }
    ShowHeroSkin(!active);
    const Character::Hero* hero = Controller->Hero.Get();
    Engine::SkinnedMeshRenderer* own = hero != nullptr ? hero->Refs.skinnedMeshRenderer.Get() : nullptr;
    // The hero's mesh is borrowed only while the body has none, so a mesh set by the designer, or
    // borrowed earlier, is kept.
    if (skeletonBody && !skeletonBody->sharedMesh() && own != nullptr) {
        skeletonBody->SetSharedMesh(own->sharedMesh());
    }
}

void ElectricStrikeSkeletonEffect::ShowHeroSkin(bool show) {
    const Character::Hero* hero = Controller ? Controller->Hero.Get() : nullptr;
    if (Engine::SkinnedMeshRenderer* own = hero != nullptr ? hero->Refs.skinnedMeshRenderer.Get() : nullptr) {
        own->SetEnabled(show);
    }
}

void ElectricStrikeSkeletonEffect::Init(ElectricStrikeTargetController& controller) {
    Controller = &controller;
    // False keeps the local placement, so the skeleton sits relative to the controller as it did
    // in its template.
    transform()->SetParent(controller.transform(), false);
    if (bonesRoot) {
        rig.emplace(bonesRoot.Get());
    }
    // Brings the skin in line with the state the object already has, before any SetActive call.
    ShowHeroSkin(!Active());
}

void ElectricStrikeSkeletonEffect::SetColorValue(float value) {
    // Leaves the materials alone while the colour rests at either end.
    if (Engine::Mathf::Approximately(value, colorValue)) {
        return;
    }
    colorValue = value;
    const float t = Engine::Mathf::Clamp01(value);
    if (skeletonBody) {
        for (const auto& material : skeletonBody->materials()) {
            if (material) {
                material->SetColor(Engine::Color::Lerp(bodyFromColor, bodyToColor, t));
            }
        }
    }
    if (skeletonBones) {
        if (auto material = skeletonBones->material()) {
            material->SetColor(Engine::Color::Lerp(bonesFromColor, bonesToColor, t));
        }
    }
}

void ElectricStrikeSkeletonEffect::Update() {
    const float now = Engine::Time::time();
    // The share of a full transition made in this frame. With 0.05 s and a frame of 0.02 s the
    // step is 0.4, so the value goes 0, 0.4, 0.8, 1. A duration of 0 or less jumps in one frame
    // and avoids the division.
    const float step = transitionDuration > 0.0f ? Engine::Time::deltaTime() / transitionDuration : 1.0f;
    SetColorValue(Engine::Mathf::MoveTowards(colorValue, targetColorValue, step));
    // Flips at most once per frame and counts on from now, so a long frame causes no burst of
    // catch-up flips. The new target takes effect in the next frame, as the value has already
    // moved.
    if (now > nextColorSwitchTimestamp) {
        targetColorValue = targetColorValue > 0.9f ? 0.0f : 1.0f;
        nextColorSwitchTimestamp = now + frequency;
    }
    const Character::Hero* hero = Controller ? Controller->Hero.Get() : nullptr;
    const Character::HeroTransformSyncher* syncher = hero != nullptr ? hero->Syncher() : nullptr;
    // Copied each frame, so the skeleton keeps the hero's current pose; without a rig or render
    // rig it stays as it is.
    if (rig && syncher != nullptr && syncher->RenderRig) {
        rig->SyncTransforms(*syncher->RenderRig);
    }
}

} // namespace Vorn::Gameplay::Super
