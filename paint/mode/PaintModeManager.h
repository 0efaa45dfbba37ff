#pragma once
// The paint mode on top of the match state machine: every player's score is the number of grid points it
// painted last, over all grids; every spawned hero carries the paint weapon its inventory allows; bots get
// a weapon from the designer's table (uniform over the game's weapons when it is empty) and, once the paint
// bots install it, their behaviour. Main thread.

#include "engine/core/FieldTable.h"
#include "match/ModeManagerBase.h"
#include "models/utility/RandomDrop.h"

#include <functional>
#include <memory>
#include <string>

namespace Lumio::Utility {
const Engine::ValueType& DescribeValue(const RandomDrop<std::string>*);
}

namespace Vorn::Gameplay::Painting {

class PaintModeManager : public ModeManagerBase {
    ENGINE_TYPE("Vorn.Gameplay.Painting.PaintModeManager")
public:
    /// Filled by the paint bots: makes the paint bot behaviour. Empty, bots spawn armed and stand.
    static inline std::function<std::shared_ptr<AI_BehaviourBase>()> BotBehaviourFactory;

    PaintModeManager() { m_GameplayMode = GameplayMode::Paint; }
    PaintModeManager& operator=(const PaintModeManager& other);
    static const Engine::FieldTable& DesignerFields();

    /// Scores are recomputed on authority frames whose number is a multiple of this.
    std::int32_t scoreUpdateRate = 10;
    Lumio::Utility::RandomDrop<std::string> AIPaintWeaponDrop;

    GameplayMode GetGameplayMode() const override { return GameplayMode::Paint; }
    void OnServerUpdate() override;
    std::shared_ptr<AI_BehaviourBase> CreateAIBehaviour() override;
    PlayerData* SpawnAI(const SpawnAIDataProperties& props) override;
    Networking::NetworkCharacter* SpawnCharacter(PlayerData& player) override;

    /// Every player's score from the grids' controller totals now.
    static void UpdateScores();
    /// The weapon for a bot whose properties name none.
    std::string DrawBotPaintWeapon() const;
};

} // namespace Vorn::Gameplay::Painting
