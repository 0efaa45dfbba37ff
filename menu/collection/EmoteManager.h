#pragma once
// The emote screen: every catalog emote as a card with a switch. Owned emotes can be switched off and on;
// the switched-off ones are left out of the chat choices. Cards are ordered by the count held, hero-bound
// first, then rarity. A gem unlock goes to the backend. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/SceneListeners.h"
#include "menu/collection/InventoryManagerBase.h"
#include "menu/collection/ItemVisualizers.h"
#include "models/InventoryEmote.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class EmoteManager
    : public InventoryManagerBase<EmoteVisualizer, std::shared_ptr<Lumio::Shared::Models::InventoryEmote>>,
      public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.EmoteManager")
public:
    Engine::Ref<EmoteVisualizer> templateVisualizer;

    EmoteManager() = default;
    EmoteManager& operator=(const EmoteManager& other) {
        InventoryManagerBase::operator=(other);
        templateVisualizer = other.templateVisualizer;
        return *this;
    }

    void OnInitialize() override;
    void OnSceneDestroy() override;
    void OnShow() override;
    void OnHide() override;

    void Refreshtems();
    void EnableEmote(const std::string& emoteId);
    void DisableEmote(const std::string& emoteId);
    /// The video preview, with a gem purchase for an emote the player may buy.
    void OnInfoClick(EmoteVisualizer* vis);
    /// No gem price: logged, nothing sent.
    void UnlockWithGems(const std::string& emoteId);

    static const Engine::FieldTable& DesignerFields();

private:
    EmoteVisualizer* MakeCard(const std::string& id);
    void Order();
};

} // namespace Vorn::Game::Menu
