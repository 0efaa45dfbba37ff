/*
 * Scores players from the paint grids at intervals and supplies weapons to bots and newly created
 * characters. It wraps the steps of the base match manager: the base goes first in OnServerUpdate
 * and SpawnCharacter, while SpawnAI completes the properties before handing them on. Scores are
 * replaced by fresh grid totals and not added up, so updates skipped in between lose nothing.
 */
#include "paint/mode/PaintModeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "match/SpawnAIDataProperties.h"
#include "models/GDIDs.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/mode/PaintWeaponArming.h"

namespace Lumio::Utility {

// The unnamed pointer only selects the overload and is never read. Both statics are built on the
// first call, and the returned reference stays valid afterwards.
const Engine::ValueType& DescribeValue(const RandomDrop<std::string>*) {
    using Table = RandomDrop<std::string>;
    static const auto fields =
        Engine::FieldTable().Field("drops", &Table::drops).Field("weights", &Table::weights);
    static const Engine::ValueType type = Engine::RecordValueType(fields, "weighted ids");
    return type;
}

} // namespace Lumio::Utility

namespace Vorn::Gameplay::Painting {

// Copies the table's drops and weights one by one, so anything else the table holds stays the
// target's own. A new designer field needs a line here as well as in DesignerFields.
PaintModeManager& PaintModeManager::operator=(const PaintModeManager& other) {
    ModeManagerBase::operator=(other);
    scoreUpdateRate = other.scoreUpdateRate;
    AIPaintWeaponDrop.drops = other.AIPaintWeaponDrop.drops;
    AIPaintWeaponDrop.weights = other.AIPaintWeaponDrop.weights;
    return *this;
}

const Engine::FieldTable& PaintModeManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("scoreUpdateRate", &PaintModeManager::scoreUpdateRate)
                                  .Field("AIPaintWeaponDrop", &PaintModeManager::AIPaintWeaponDrop);
    return table;
}

void PaintModeManager::OnServerUpdate() {
    ModeManagerBase::OnServerUpdate();
    // A rate below one would divide by zero; it scores every call instead.
    if (scoreUpdateRate > 1 && Engine::Time::frameCount() % scoreUpdateRate != 0) {
        return;
    }
    UpdateScores();
}

void PaintModeManager::UpdateScores() {
    for (PlayerData* player : std::vector<PlayerData*>(PlayerData::Spawned)) {
        // A player with controller id 0 is passed over and keeps its present score.
        if (player == nullptr || player->ControllerID() == 0) {
            continue;
        }
        // The total can fall as well as rise, since points repainted by others leave it. A float
        // holds whole counts exactly up to 16,777,216.
        player->SetScore(
            static_cast<float>(PaintGridManager::GetTotalNodeCountByControllerId(player->ControllerID())));
    }
}

std::shared_ptr<AI_BehaviourBase> PaintModeManager::CreateAIBehaviour() {
    // Calling an empty std::function would throw, hence the test first.
    return BotBehaviourFactory ? BotBehaviourFactory() : nullptr;
}

std::string PaintModeManager::DrawBotPaintWeapon() const {
    if (AIPaintWeaponDrop.Count() == 0) {
        const auto& ids = Lumio::Shared::Models::GD::IDs::PAINT_WEAPON_IDS;
        // Needs Range to leave out its upper bound: with three ids the index must be 0, 1 or 2.
        return std::string(
            ids[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())))]);
    }
    return AIPaintWeaponDrop.Drop();
}

PlayerData* PaintModeManager::SpawnAI(const SpawnAIDataProperties& props) {
    // The properties arrive const, so the weapon is filled in on a copy. An id that is already
    // named is kept.
    SpawnAIDataProperties armed = props;
    if (armed.paintWeaponId.empty()) {
        armed.paintWeaponId = DrawBotPaintWeapon();
    }
    return ModeManagerBase::SpawnAI(armed);
}

Networking::NetworkCharacter* PaintModeManager::SpawnCharacter(PlayerData& player) {
    if (!Netcode::NetworkServer::active()) {
        Engine::Debug::LogWarning(
            "[Server] function 'Vorn.Game.Networking.NetworkCharacter "
            "Vorn.Gameplay.Painting.PaintModeManager::SpawnCharacter(Vorn.Gameplay.PlayerData)' "
            "called on client");
        return nullptr;
    }
    // Read before the base call, which may give the player a character; afterwards a new one could
    // not be told from an old one, and a respawn could be armed twice.
    const bool hadHero = player.Character() != nullptr;
    Networking::NetworkCharacter* character = ModeManagerBase::SpawnCharacter(player);
    if (hadHero) {
        return character; // already armed
    }
    // A null character or one without a Hero is returned unarmed.
    auto* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    if (hero != nullptr) {
        ArmWithPaintWeapon(*hero, ChoosePaintWeapon(player));
    }
    return character;
}

} // namespace Vorn::Gameplay::Painting
