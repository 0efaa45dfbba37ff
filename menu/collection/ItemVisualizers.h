/*
 * Gives each cosmetic inventory type a concrete card class. The drawing, the expiry handling and
 * the event come from ItemVisualizerBase, instantiated with a shared pointer to the entry type;
 * the classes add only their engine type name, construction and assignment.
 */
#pragma once
// The item cards of the cosmetics screens.

#include "menu/collection/ItemVisualizerBase.h"
#include "models/InventoryCostume.h"
#include "models/InventoryEmote.h"
#include "models/InventoryPaintWeapon.h"
#include "models/InventoryPaintWeaponSkin.h"
#include "models/InventorySkin.h"

#include <memory>

namespace Vorn::Game::Menu {

class SkinVisualizer : public ItemVisualizerBase<std::shared_ptr<Lumio::Shared::Models::InventorySkin>> {
    ENGINE_TYPE("Vorn.Game.Menu.SkinVisualizer")
public:
    SkinVisualizer() = default;
    // The base keeps its assignment protected; defaulting it here makes it public on the concrete
    // card. As in the base, the shown item is not copied.
    SkinVisualizer& operator=(const SkinVisualizer& other) = default;
};

class CostumeVisualizer
    : public ItemVisualizerBase<std::shared_ptr<Lumio::Shared::Models::InventoryCostume>> {
    ENGINE_TYPE("Vorn.Game.Menu.CostumeVisualizer")
public:
    CostumeVisualizer() = default;
    CostumeVisualizer& operator=(const CostumeVisualizer& other) = default;
};

class EmoteVisualizer : public ItemVisualizerBase<std::shared_ptr<Lumio::Shared::Models::InventoryEmote>> {
    ENGINE_TYPE("Vorn.Game.Menu.EmoteVisualizer")
public:
    EmoteVisualizer() = default;
    EmoteVisualizer& operator=(const EmoteVisualizer& other) = default;
};

// PaintWeaponManager uses this card for the weapon's default look, next to the list of skins.
class PaintWeaponVisualizer
    : public ItemVisualizerBase<std::shared_ptr<Lumio::Shared::Models::InventoryPaintWeapon>> {
    ENGINE_TYPE("Vorn.Game.Menu.PaintWeaponVisualizer")
public:
    PaintWeaponVisualizer() = default;
    PaintWeaponVisualizer& operator=(const PaintWeaponVisualizer& other) = default;
};

class PaintWeaponSkinVisualizer
    : public ItemVisualizerBase<std::shared_ptr<Lumio::Shared::Models::InventoryPaintWeaponSkin>> {
    ENGINE_TYPE("Vorn.Game.Menu.PaintWeaponSkinVisualizer")
public:
    PaintWeaponSkinVisualizer() = default;
    PaintWeaponSkinVisualizer& operator=(const PaintWeaponSkinVisualizer& other) = default;
};

} // namespace Vorn::Game::Menu
