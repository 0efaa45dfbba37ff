#pragma once
// The practice mode: the player's hero spawns with the room's selections (hero, costume, skins, paint
// weapon, extra actions) on team 1 with a ball-kick action; bots keep their Super only when the designer
// asks; teams come from the room, and finishing produces no result. Authority, main thread.

#include "engine/core/FieldTable.h"
#include "match/ModeManagerBase.h"
#include "models/InventoryHero.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {

class PracticeModeManager : public ModeManagerBase {
    ENGINE_TYPE("Vorn.Gameplay.PracticeModeManager")
public:
    PracticeModeManager() { m_GameplayMode = GameplayMode::Practice; }
    PracticeModeManager& operator=(const PracticeModeManager& other);

    bool spawnPlayerSuperpower = true;
    bool spawnAISuperpower = false;
    std::optional<Lumio::Shared::Models::InventoryHero> overrideHero;
    std::optional<std::string> overrideCostume;
    std::optional<std::vector<std::string>> overrideSkins;
    std::optional<std::string> overridePaintWeaponId;
    std::optional<std::string> overridePaintWeaponSkinId;
    std::vector<std::string> extraRagdollActions;

    GameplayMode GetGameplayMode() const override { return GameplayMode::Practice; }
    /// The brawl's bot behaviour.
    std::shared_ptr<AI_BehaviourBase> CreateAIBehaviour() override;
    /// Teams come from the room.
    void SortPlayers() override {}
    Networking::NetworkCharacter* SpawnCharacter(PlayerData& pd) override;
    /// Active to Finished and nothing else: no result, no report.
    void FinishMatch() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnStartServer() override;

private:
    void ApplySelections(PlayerData& pd);
    void AddPaintWeapon(Character::Hero& hero);
};

} // namespace Vorn::Gameplay
