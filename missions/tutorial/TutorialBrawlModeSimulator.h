#pragma once
// The brawl's scoring on top of the tutorial's practice mode: points for knock-outs and kills, a dead
// player's stars scattered as pickups, the "+stars" notice and the score bar's target marks. Runs where
// the phone hosts the tutorial. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace Vorn::Gameplay {
class BrawlModeManager;
class BrawlPointObject;
class PlayerData;
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Hud {
class ScoreVisualizerUI_V2;
}

namespace Vorn::Gameplay::Tutorial {

class TutorialBrawlModeSimulator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialBrawlModeSimulator")
public:
    static constexpr float MaxTeamScore = 10.0f;

    Engine::Ref<Hud::ScoreVisualizerUI_V2> blueTeamScoreUI;
    std::int32_t pointsToCollect = 10;
    Engine::Ref<BrawlPointObject> pointObject;
    /// Read for its knock-out and kill points only.
    Engine::Ref<BrawlModeManager> brawlManager;

    TutorialBrawlModeSimulator& operator=(const TutorialBrawlModeSimulator& other);
    static const Engine::FieldTable& DesignerFields();

    // Handlers, public for the hub and for tests.
    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    void OnPlayerScoreChange(PlayerData* player, float score, float oldScore);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine SetMaxScore();
    void Scatter(PlayerData& victim);
    void Subscribe(bool add);
    float KnockOutPoints() const;
    float KillPoints() const;

    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Tutorial
