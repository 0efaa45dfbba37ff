#pragma once
// Tells the player about free daily items: at the first store update that shows some, the store badge
// counts them; a tap on the badge clears it. At most once per scene. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/SceneListeners.h"
#include "ui/NotificationTag.h"

namespace Vorn::Game::Menu {

class ShopManager;

class ClaimFreeItemButton : public Engine::Behaviour,
                            public Components::ISceneStartListener,
                            public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.ClaimFreeItemButton")
public:
    /// A price at or below this is free (a slot the price book lacks, -1, too).
    static constexpr float FreePrice = 0.0001f;
    /// A slot bought within this many seconds of cooldown end counts as free again.
    static constexpr long long CooldownBelowSeconds = 5;

    bool freeItemsAreShown = false;

    ClaimFreeItemButton() = default;
    ClaimFreeItemButton& operator=(const ClaimFreeItemButton& other);

    void OnSceneStart() override;
    void OnSceneDestroy() override;
    /// The free daily items the store shows now.
    static int CountFreeItems(const ShopManager& shop);

    static const Engine::FieldTable& DesignerFields();

private:
    void OnStoreUpdated();
    void OnTagClicked(UI::NotificationTag tag);

    Engine::Ref<ShopManager> shop_;
};

} // namespace Vorn::Game::Menu
