// A whole local race on a phone: signed in to the stand-in backend, the player hosts a race on the test
// course, bots fill it and stand at the start (they have no behaviour yet), the player's hero walks the
// course under input written on the authority, passes the checkpoints in order, and crossing the finish
// ends the match with a result on the player's screen.

#include "LocalMatchWorld.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "foundation/storage/LocalData.h"
#include "hero/Hero.h"
#include "match/MatchBackendManager.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/arena/HeroProbe.h"
#include "match/modes/race/RaceCheckpoint.h"
#include "match/modes/race/RaceModeEvents.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netplay/NetworkCharacter.h"
#include "online/tests/EndToEndFixture.h"
#include "presentation/FinalResultUI.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

namespace Vorn::Gameplay {
namespace {

class RaceMatchTest : public Networking::Testing::EndToEndFixture {
protected:
    RaceMatchTest() {
        Testing::PrepareLocalMatch();
        Engine::SceneFiles::AddScene("RaceCourse", "assets/Scenes/RaceCourse.json");
        Networking::MatchHandoffHooks::Get().selectedModes = [] { return std::vector<std::string>{"race"}; };
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
    }
    ~RaceMatchTest() override {
        Engine::Application::Shutdown();
        Netcode::NetworkTime::SetLocalClock({});
        Networking::MatchHandoffHooks::Reset();
        Game::LocalData::MatchID.reset();
        MatchBackendManager::LatestSetMatchFinishedResponse.Destroy();
        RaceModeEvents::ClearAll();
    }
    bool Play(const std::function<bool()>& done, int frames, const std::function<void()>& each = {}) {
        for (int i = 0; i < frames && !done(); ++i) {
            if (each) {
                each();
            }
            clock += Delta;
            Frame(Delta);
            if (i % 20 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        }
        return done();
    }
    static PlayerData* Human() {
        for (PlayerData* record : PlayerData::Created) {
            if (!record->IsBot()) {
                return record;
            }
        }
        return nullptr;
    }
    std::string Dump() const {
        std::string text = "scene " + Engine::SceneManager::GetActiveScene().name() + "\n";
        for (const std::string& line : log.Lines()) {
            if (!line.starts_with("Error: SharedCatalog does not contain")) {
                text += line + "\n";
            }
        }
        return text;
    }

    static constexpr float Delta = 0.05f;
    double clock = 10.0;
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
