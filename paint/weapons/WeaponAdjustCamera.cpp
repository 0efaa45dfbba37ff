/*
 * Keeps two ready-made camera presets, the player's own and the player's plus the weapon's
 * adjustment, and moves the scene's camera rig between them. Awake finds the rig's two components
 * and computes both presets; from then on a state change merely picks one of them by address.
 * Apply is the single place that writes to the rig, and it remembers the last pointer to skip
 * repeated pushes. Destruction goes through Apply too, which hands the rig back to the player's
 * preset.
 */
#include "paint/weapons/WeaponAdjustCamera.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "foundation/storage/GraphicsSettings.h"
#include "hero/Hero.h"
#include "models/ModelExtensions.h"
#include "netcode/NetworkClient.h"
#include "netplay/NetworkCharacter.h"
#include "paint/weapons/Weapon.h"
#include "ui/UISceneLoader.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {
namespace {

using Lumio::Shared::Models::GraphicsSettings;

GraphicsSettings::CameraOrbit Sum(const GraphicsSettings::CameraOrbit& a,
                                  const GraphicsSettings::CameraOrbit& b) {
    return {a.Height + b.Height, a.Radius + b.Radius};
}

// The player's preset: the title's nearest and farthest presets at the player's distance choice.
GraphicsSettings::CameraPreset PlayerPreset() {
    // Both ends must exist for a blend; with either missing the result is a value-initialised
    // preset, and the weapon's adjustment is then added to that.
    const GraphicsSettings& title = Game::GraphicsSettings::Title();
    if (!title.cameraMinDistance || !title.cameraMaxDistance) {
        return {};
    }
    return Lumio::Shared::Models::ModelExtensions::Lerp(*title.cameraMinDistance, *title.cameraMaxDistance,
                                                        Game::GraphicsSettings::CameraDistance());
}

} // namespace

const Engine::FieldTable& WeaponAdjustCamera::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("preset", &WeaponAdjustCamera::preset);
    return table;
}

// Copies the designer-set adjustment alone. The pointer to the applied preset refers to a member
// of its own object, so copying it would tie this component to another one's lifetime.
WeaponAdjustCamera& WeaponAdjustCamera::operator=(const WeaponAdjustCamera& other) {
    WeaponController::operator=(other);
    preset = other.preset;
    return *this;
}

WeaponAdjustCamera::CameraPreset WeaponAdjustCamera::Adjust(const CameraPreset& settings,
                                                            const CameraPreset& adjust) {
    CameraPreset result;
    result.Top = Sum(settings.Top, adjust.Top);
    result.Center = Sum(settings.Center, adjust.Center);
    result.Bottom = Sum(settings.Bottom, adjust.Bottom);
    // The switch is taken over, not combined: an adjustment with the dead zone off turns it off
    // even if the player's preset has it on.
    result.DeadZone.Enabled = adjust.DeadZone.Enabled;
    result.DeadZone.SizeX = settings.DeadZone.SizeX + adjust.DeadZone.SizeX;
    result.DeadZone.SizeY = settings.DeadZone.SizeY + adjust.DeadZone.SizeY;
    // The sum is clamped, not its inputs: 0.8 plus 0.5 gives 1.3 and ends at 1, while a screen
    // position of 0.3 plus 0.4 ends at 0.5.
    result.SplineCurvature = std::clamp(settings.SplineCurvature + adjust.SplineCurvature, 0.0f, 1.0f);
    result.ScreenPosX = std::clamp(settings.ScreenPosX + adjust.ScreenPosX, -0.5f, 0.5f);
    result.ScreenPosY = std::clamp(settings.ScreenPosY + adjust.ScreenPosY, -0.5f, 0.5f);
    return result;
}

void WeaponAdjustCamera::Awake() {
    if (!Netcode::NetworkClient::active()) {
        Destroy();
        return;
    }
    const auto composers = Engine::FindObjectsOfType<Engine::RotationComposer>(true);
    // A missing rig component is logged and its reference stays empty; Apply then skips that half
    // of the preset and still writes the other.
    if (composers.empty()) {
        Engine::Debug::LogError("WeaponAdjustCamera: no RotationComposer in the scene");
    } else {
        rotationComposer = composers.front();
    }
    const auto follows = Engine::FindObjectsOfType<Engine::OrbitalFollow>(true);
    if (follows.empty()) {
        Engine::Debug::LogError("WeaponAdjustCamera: no OrbitalFollow in the scene");
    } else {
        cameraOrbit = follows.front();
    }
    // The default has to be filled first, as the adjusted preset is built from it.
    defaultSettings = PlayerPreset();
    adjustedSettings = Adjust(defaultSettings, preset);
}

void WeaponAdjustCamera::OnReady() {
    if (!HeroIsControlledHere()) {
        Destroy();
        return;
    }
    WeaponController::OnReady();
}

void WeaponAdjustCamera::OnWeaponStateChange(std::uint16_t newState) {
    if (!Netcode::NetworkClient::active()) {
        Destroy();
        return;
    }
    Apply(PresetFor(newState));
}

// Does nothing more than the base call if the default was the preset applied last. The push
// happens here because the pointer handed to Apply refers to a member of this object.
void WeaponAdjustCamera::OnDestroy() {
    Apply(&defaultSettings);
    WeaponController::OnDestroy();
}

// Returns the address of a member, never of a temporary: Apply keeps the pointer and compares it
// on the next call.
const WeaponAdjustCamera::CameraPreset* WeaponAdjustCamera::PresetFor(std::uint16_t state) const {
    return state == Weapon::Active ? &adjustedSettings : &defaultSettings;
}

// Any missing link from weapon to hero to character counts as not controlled here, which makes
// Apply a no-op.
bool WeaponAdjustCamera::HeroIsControlledHere() const {
    const Weapon* owner = weapon.Get();
    const Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr && character->IsControlledLocally();
}

void WeaponAdjustCamera::Apply(const CameraPreset* next) {
    if (!HeroIsControlledHere()) {
        return;
    }
    if (next == nullptr) {
        Engine::Debug::LogError("CameraOrbitSettings is null in WeaponAdjustCamera.Apply()");
        return;
    }
    // Compares addresses, not contents. Editing a preset in place while it is the current one
    // therefore does not reach the rig through a second Apply of the same pointer.
    if (UI::UISceneLoader::IsQuitting() || next == current) {
        return;
    }
    current = next;
    if (Engine::OrbitalFollow* follow = cameraOrbit.Get()) {
        follow->Rings.Top = {next->Top.Height, next->Top.Radius};
        follow->Rings.Center = {next->Center.Height, next->Center.Radius};
        follow->Rings.Bottom = {next->Bottom.Height, next->Bottom.Radius};
        follow->Rings.SplineCurvature = next->SplineCurvature;
    }
    if (Engine::RotationComposer* composer = rotationComposer.Get()) {
        composer->Composition.ScreenPosition = {next->ScreenPosX, next->ScreenPosY};
        composer->Composition.DeadZone.Enabled = next->DeadZone.Enabled;
        composer->Composition.DeadZone.Size = {next->DeadZone.SizeX, next->DeadZone.SizeY};
    }
}

} // namespace Vorn::Gameplay::Weapons
