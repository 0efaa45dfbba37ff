// A whole local race on a phone: signed in to the stand-in backend, the player hosts a race on the test
// course, bots fill it and stand at the start (they have no behaviour yet), the player's hero walks the
// course under input written on the authority, passes the checkpoints in order, and crossing the finish
// ends the match with a result on the player's screen.

#include "LocalMatchFixture.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/arena/HeroProbe.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "match/modes/race/RaceModeEvents.h"
#include "match/modes/race/RaceModeManager.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/FinalResultUI.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Vorn::Gameplay {
namespace {

class RaceMatchTest : public Testing::LocalMatchFixture {
protected:
    RaceMatchTest() {
        Engine::SceneFiles::AddScene("RaceCourse", "assets/Scenes/RaceCourse.json");
        Testing::SelectModes({"race"});
        // The bots stand still here, whatever an earlier test of the program installed.
        RaceModeManager::BotBehaviourFactory = {};
    }
    ~RaceMatchTest() override { RaceModeEvents::ClearAll(); }
    static PlayerData* Human() {
        for (PlayerData* record : PlayerData::Created) {
            if (!record->IsBot()) {
                return record;
            }
        }
        return nullptr;
    }
};

TEST_F(RaceMatchTest, TheHostWalksThroughTheCheckpointsAndTheFinishEndsTheRace) {
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("race-match-device");
    ASSERT_TRUE(Play([&] { return SignedIn(lumio) && lumio->IsReady.Value; }, 3000));
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    Testing::StartLocalMatch();

    ASSERT_TRUE(Play(
        [] {
            return ModeManagerBase::Inst() &&
                   ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Active && Human() != nullptr &&
                   Human()->Character() != nullptr;
        },
        2000))
        << Dump();
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "RaceCourse");
    EXPECT_EQ(ModeManagerBase::Inst()->GetGameplayMode(), GameplayMode::Race);

    PlayerData* human = Human();
    const std::string humanId = human->PlayerID();
    std::vector<int> passed;
    RaceModeEvents::OnPlayerReachedCheckpoint.Add([&](PlayerData* player, RaceCheckpoint* checkpoint, int) {
        if (player == human && checkpoint != nullptr) {
            passed.push_back(checkpoint->checkpointId);
        }
    });
    // The test stands in for the player's thumb: straight up the course, steering back to its middle.
    auto walk = [human] {
        Networking::NetworkCharacter* character = human->Character();
        auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
        if (hero == nullptr) {
            return;
        }
        character->IgnoreNetworkInput = true;
        const Engine::Vector3 at = HeroProbePosition(*hero);
        hero->Input().move = Engine::Vector2(-0.2f * at.x, 1.0f).Normalized();
    };
    ASSERT_TRUE(
        Play([] { return ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Finished; }, 4000, walk))
        << Dump();
    EXPECT_EQ(passed, (std::vector<int>{1, 2, 3}));

    const auto* screen = Engine::FindObjectOfType<FinalResultUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Play([&] { return screen->HasResult(); }, 100));
    // The leader of the last standing finishes with one point per player of the race (six, bots included).
    std::optional<float> score;
    for (const auto& team : screen->Result().result.teams) {
        for (const auto& player : team.players) {
            if (player.id == humanId) {
                score = player.score;
            }
        }
    }
    EXPECT_EQ(score, std::optional<float>(6.0f));
}

} // namespace
} // namespace Vorn::Gameplay
