/*
 * Gives each plain settings record a component type of its own; holding the record, choosing the
 * key and loading on Awake all come from the shared provider template.
 */
#pragma once
// The plain settings providers: components that only hold a record other components of the weapon read.

#include "paint/weapons/AiSettings.h"
#include "paint/weapons/AimSettings.h"
#include "paint/weapons/BulletSettings.h"
#include "paint/weapons/PaintWeaponSettingsProvider.h"
#include "paint/weapons/ProjectilePaintSettings.h"
#include "paint/weapons/ShotgunSettings.h"

namespace Vorn::Gameplay::Weapons {

// The template argument decides the default key: without a custom key this one reads "aim", the
// key AimSettings has in the settings table.
class PaintWeaponAimSettingsProvider : public PaintWeaponSettingsProvider<AimSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintWeaponAimSettingsProvider")
};

class PaintWeaponAiSettingsProvider : public PaintWeaponSettingsProvider<AiSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintWeaponAiSettingsProvider")
};

class PaintWeaponBulletSettingsProvider : public PaintWeaponSettingsProvider<BulletSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintWeaponBulletSettingsProvider")
};

// Falls back to the key "projectile_paint", separate from the "bullet" record, so a weapon's
// catalog entry can replace either one alone.
class PaintWeaponProjectilePaintSettingsProvider
    : public PaintWeaponSettingsProvider<ProjectilePaintSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintWeaponProjectilePaintSettingsProvider")
};

class PaintWeaponShotgunSettingsProvider : public PaintWeaponSettingsProvider<ShotgunSettings> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintWeaponShotgunSettingsProvider")
};

} // namespace Vorn::Gameplay::Weapons
