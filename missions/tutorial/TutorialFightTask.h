#pragma once
// What the tutorial's two fight tasks share: the bots they spawn on the authority (team 2, unable to revive
// anyone, their own copy of their settings with no random actions or reviving), the knock-out handler that
// stills a downed bot, and the clean-up of bots whose heroes go. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "missions/tutorial/CoroutineTutorialTask.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class AI_Controller;
struct AI_Settings;
class PlayerData;
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Tutorial {

class TutorialFightTask : public CoroutineTutorialTask {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialFightTask")
public:
    static constexpr std::uint8_t BotTeam = 2;
    static constexpr int BotTrophies = 10;

    /// Hero ids the bots draw from, with their weights (an equal chance where a weight is missing).
    std::vector<std::string> aiHeroIds;
    std::vector<float> aiHeroWeights;
    std::int32_t spawnAiCount = 2;
    std::uint16_t aiAttack = 5;
    std::uint16_t aiHitpoints = 30;

    TutorialFightTask& operator=(const TutorialFightTask& other);
    static const Engine::FieldTable& DesignerFields();

    /// The bots of this task, in spawn order; entries go empty as bots are destroyed.
    const std::vector<Engine::Ref<AI_Controller>>& SpawnedAIs() const { return spawnedAIs_; }

    /// Spawns bots until the task has `spawnAiCount`, then tunes every one of them.
    void SpawnBots();
    /// Gives every bot its own settings without random actions or reviving.
    void OnSettingsChanged(std::shared_ptr<AI_Settings> settings);
    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    void OnHeroDestroyed(Character::Hero* hero);

protected:
    void Awake() override;
    void OnDestroy() override;

    std::vector<Engine::Ref<AI_Controller>> spawnedAIs_;

private:
    std::string DrawHero() const;
    void Subscribe(bool add);

    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Tutorial
