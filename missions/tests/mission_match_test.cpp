// A whole local match hosted on the phone, with the missions manager beside the backend manager: the
// trackers count what the local hero does on the authority, and the finished mission is announced once.

#include "engine/input/VirtualInput.h"
#include "foundation/core/GameEvents.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "missions/MatchView.h"
#include "missions/MissionManager.h"
#include "missions/MissionsTitle.h"
#include "presentation/FinalResultUI.h"
#include "presentation/tests/LocalMatchFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Vorn::Gameplay::Missions {
namespace {

using Lumio::Shared::Queries::CloudSaveRequest;

// The stand-in content with a daily set of three: one match to play, kills and damage to deal.
class MissionMatchTest : public Gameplay::Testing::LocalMatchFixture {
protected:
    MissionMatchTest() {
        StopBackend();
        contentDir = folder.Path() + "/content";
        std::filesystem::copy("assets/backend", contentDir, std::filesystem::copy_options::recursive);
        std::ifstream in(contentDir + "/title_data.json");
        auto titleData = nlohmann::json::parse(in);
        in.close();
        const auto generator = [](const char* tracker, int target) {
            return nlohmann::json{{"tracker", tracker},
                                  {"targetValue", target},
                                  {"rewards", {{{"id", "CO"}, {"itemClass", "currency"}, {"amount", 50}}}}};
        };
        titleData["missions"]["daily_missions"] = {
            {"resetPeriod", 1440},
            {"dropCount", {{"drops", {3}}, {"weights", {1}}}},
            {"impossibleDropCount", {{"drops", {0}}, {"weights", {1}}}},
            {"generators",
             {generator("play_x_matches", 1), generator("kill_x_opponents", 50),
              generator("deal_x_damage", 100000)}},
            {"impossibleGenerators", nlohmann::json::array()}};
        std::ofstream(contentDir + "/title_data.json") << titleData.dump();
        StartBackend(0);
    }
    ~MissionMatchTest() override {
        Engine::Application::Shutdown();
        MissionsTitle::Missions().Destroy();
    }

    std::int32_t Progress(MissionManager& manager, const std::string& tracker) {
        for (const auto& mission : manager.Container("daily_missions")->Missions()) {
            if (mission.tracker == tracker) {
                return mission.progress;
            }
        }
        ADD_FAILURE() << "no mission " << tracker;
        return -1;
    }
};

TEST_F(MissionMatchTest, TheLocalHerosKillsAndDamageAreCountedAndThePlayedMatchFinishesItsMissionOnce) {
    std::vector<CloudSaveRequest> saves;
    backend->Host().Server().Messages().AddListener<CloudSaveRequest>(
        [&](const std::int32_t&, const CloudSaveRequest& request) { saves.push_back(request); });
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("mission-match-device");
    auto* missions = lumio->gameObject()->AddComponent<MissionManager>();
    ASSERT_TRUE(StepUntil([&] {
        return SignedIn(lumio) && lumio->IsReady.Value &&
               missions->Container("daily_missions")->collection.nextResetUTC > 0 &&
               missions->Container("daily_missions")->Missions().size() == 3;
    }));
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());

    // What the local hero does, as the authority (this phone) announces it.
    int kills = 0;
    int damage = 0;
    ModeEventsBase::OnPlayerTookDamage.Add(
        [&](PlayerData* aggressor, PlayerData*, std::uint16_t value, std::uint8_t, std::uint8_t) {
            damage += aggressor != nullptr && aggressor == Human() ? value : 0;
        });
    ModeEventsBase::OnPlayerKilled.Add([&](PlayerData* aggressor, PlayerData*, std::uint8_t, std::uint8_t) {
        kills += aggressor != nullptr && aggressor == Human() ? 1 : 0;
    });
    std::vector<std::pair<std::string, std::string>> finished;
    Game::GameEvents::OnMissionFinished.Add(
        [&](const std::string& key, const std::string& tracker) { finished.emplace_back(key, tracker); });

    Gameplay::Testing::StartLocalMatch();
    int frame = 0;
    const auto punch = [&] {
        // The hero walks at the nearest bot and punches: a tap every few frames.
        const auto heroAt = [](PlayerData* record) -> std::optional<Engine::Vector3> {
            Character::Hero* hero = MatchView::HeroOf(record);
            return hero != nullptr ? hero->PelvisPosition() : std::nullopt;
        };
        if (const auto own = heroAt(Human())) {
            std::optional<Engine::Vector3> nearest;
            for (PlayerData* record : PlayerData::Created) {
                const auto other = record != Human() ? heroAt(record) : std::nullopt;
                if (other &&
                    (!nearest || (*other - *own).SqrMagnitude() < (*nearest - *own).SqrMagnitude())) {
                    nearest = other;
                }
            }
            Engine::Vector3 way = nearest ? *nearest - *own : Engine::Vector3::zero;
            way.y = 0;
            const float length = std::sqrt(way.SqrMagnitude());
            Engine::VirtualInput::SetAxis("horizontal", length > 0.5f ? way.x / length : 0.0f);
            Engine::VirtualInput::SetAxis("vertical", length > 0.5f ? way.z / length : 0.0f);
        }
        if (++frame % 6 == 0) {
            Engine::VirtualInput::SetButtonDown("hit");
        } else if (frame % 6 == 2) {
            Engine::VirtualInput::SetButtonUp("hit");
        }
    };
    const auto resultShown = [] {
        const auto* screen = Engine::FindObjectOfType<FinalResultUI>();
        return screen != nullptr && screen->HasResult();
    };
    ASSERT_TRUE(Play(resultShown, 9000, punch)) << Dump();
    const std::size_t savesAtResult = saves.size();
    // Sent within 5 s of game time after the result (120 frames); the request then reaches the stand-in
    // backend over a socket, waited for in real time with no more frames, as a loaded machine delivers it
    // well after the frames that sent it.
    Play([&] { return saves.size() > savesAtResult; }, 120);
    ASSERT_TRUE(WaitInRealTime([&] { return saves.size() > savesAtResult; }, false))
        << "saved within 5 s of the result";

    EXPECT_EQ(finished,
              (std::vector<std::pair<std::string, std::string>>{{"daily_missions", "play_x_matches"}}));
    EXPECT_EQ(Progress(*missions, "play_x_matches"), 1);
    // Whatever the hero managed (the arena's stand-in heroes may take no damage at all), the trackers hold
    // exactly what the authority announced of it.
    EXPECT_EQ(Progress(*missions, "kill_x_opponents"), std::min(kills, 50));
    EXPECT_EQ(Progress(*missions, "deal_x_damage"), std::min(damage, 100000));
}

} // namespace
} // namespace Vorn::Gameplay::Missions
