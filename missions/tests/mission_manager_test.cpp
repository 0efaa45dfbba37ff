/*
 * Runs a missions manager in a signed-in client against a local backend and checks when it saves,
 * loads and tracks. The fixture's constructor listens for save requests, signs in and waits until
 * both sets are drawn and saved. Tests then change missions in place, report progress through
 * OnMissionProgressChanged and step game time to either side of the expected moment. The requests
 * collected in saves are the evidence, so tests of later saves first let the sign-in ones arrive
 * and clear the list.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/core/GameEvents.h"
#include "missions/MissionManager.h"
#include "missions/MissionsTitle.h"
#include "online/OnlineTeardown.h"
#include "online/tests/EndToEndFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Missions {
namespace {

using Lumio::Shared::Queries::CloudSaveRequest;
using Lumio::Shared::Utility::CompressionType;

// A signed-in player of the stand-in backend with the missions manager beside the backend manager.
class MissionManagerTest : public Networking::Testing::EndToEndFixture {
protected:
    MissionManagerTest() {
        // Registered before the sign-in, as the first saves come out of it and SignIn waits for
        // two of them.
        backend->Host().Server().Messages().AddListener<CloudSaveRequest>(
            [this](const std::int32_t&, const CloudSaveRequest& request) { saves.push_back(request); });
        StoreEndpoint();
        SignIn();
    }
    ~MissionManagerTest() override {
        Engine::Application::Shutdown();
        // The title data sits behind a static accessor and would outlive the test, so it is
        // destroyed by hand.
        MissionsTitle::Missions().Destroy();
    }

    // A method of its own because ASSERT cannot stand in a constructor. If the wait fails there,
    // GoogleTest skips the test body.
    void SignIn() {
        lumio = MakeSigningInManager("missions-device");
        missions = lumio->gameObject()->AddComponent<MissionManager>();
        ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && Loaded() && saves.size() >= 2; }));
    }
    // A set that was neither drawn nor loaded still has a reset time of 0.
    bool Loaded() const {
        for (const auto& container : missions->MissionContainers()) {
            if (container->collection.nextResetUTC <= 0) {
                return false;
            }
        }
        return true;
    }
    /// Real time for the backend between frames: its saves arrive in the frame after they were sent.
    void Settle() { StepFor(0.3f, 0.1f); }

    // The number of trackers an active manager should have. A mission at its target no longer
    // counts, and neither does one at 0 of 0.
    std::size_t UnfinishedMissions() const {
        std::size_t count = 0;
        for (const auto& container : missions->MissionContainers()) {
            for (const auto& mission : container->Missions()) {
                count += mission.progress < mission.target ? 1 : 0;
            }
        }
        return count;
    }

    Networking::LumioManager* lumio = nullptr;
    MissionManager* missions = nullptr;
    std::vector<CloudSaveRequest> saves;
};

TEST_F(MissionManagerTest, AnEmptyCloudSaveGivesBothSetsEachSavedOnceAndARestartSavesNothing) {
    StepFor(2.0f);
    ASSERT_EQ(saves.size(), 2U);
    struct Expected {
        const char* key;
        std::int32_t ttl;
    };
    // Rows are in order of arrival, daily first. The lifetimes are in seconds: 172800 is two days
    // and 691200 eight, so a stored set outlives its day or week by one day.
    const Expected expected[] = {{"daily_missions", 172800}, {"weekly_missions", 691200}};
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(saves[i].data && saves[i].options);
        ASSERT_EQ(saves[i].data->size(), 1U);
        const auto* options = saves[i].options->Find(expected[i].key);
        ASSERT_NE(options, nullptr) << expected[i].key;
        EXPECT_EQ(options->ttl, expected[i].ttl);
        EXPECT_EQ(options->compression, CompressionType::Deflate);
        MissionContainer* container = missions->Container(expected[i].key);
        EXPECT_FALSE(container->Missions().empty());
        EXPECT_GT(container->collection.nextResetUTC, Networking::LumioTime::ServerUtc());
    }
    const auto daily = missions->Container("daily_missions")->Serialize();
    const auto weekly = missions->Container("weekly_missions")->Serialize();

    // The game starts again: the stored sets come back as they were, and nothing is written.
    Engine::Object::DestroyImmediate(lumio->gameObject());
    saves.clear();
    lumio = MakeSigningInManager("missions-device");
    missions = lumio->gameObject()->AddComponent<MissionManager>();
    // SignIn cannot be used here: it waits for two saves, and a restart must make none.
    ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && Loaded(); }));
    // Longer than the 40 s save delay, so a save wrongly scheduled by the load would show.
    StepFor(50.0f, 0.5f);
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(missions->Container("daily_missions")->Serialize(), daily);
    EXPECT_EQ(missions->Container("weekly_missions")->Serialize(), weekly);
    EXPECT_EQ(missions->Trackers().size(), UnfinishedMissions());
}

TEST_F(MissionManagerTest, ProgressChangesCloseTogetherGiveOneSaveFortySecondsAfterTheFirst) {
    Settle();
    saves.clear();
    auto& mission = missions->Container("daily_missions")->Missions().front();
    // Far enough away that ten steps do not finish the mission; a finish would bring the save
    // forward.
    mission.target = 100;
    const float first = Engine::Time::time();
    for (int change = 0; change < 10; ++change) {
        ++mission.progress;
        missions->OnMissionProgressChanged(mission);
        // The deadline stays tied to the first change. Ten rounds of 3 s put the last change at 27
        // s; a delay restarted by each change would end at 67 s instead of 40 s.
        EXPECT_FLOAT_EQ(missions->NextSaveTime(), first + MissionManager::ProgressSaveDelay);
        StepFor(3.0f, 0.1f);
    }
    StepFor(first + 39.7f - Engine::Time::time(), 0.1f);
    EXPECT_TRUE(saves.empty());
    // From 39.7 s to 40.5 s: past the deadline, with frames left for the request to arrive.
    StepFor(0.8f, 0.1f);
    ASSERT_EQ(saves.size(), 1U);
    EXPECT_EQ(saves[0].data->size(), 1U);
    EXPECT_NE(saves[0].data->Find("daily_missions"), nullptr);
    StepFor(45.0f, 0.5f);
    EXPECT_EQ(saves.size(), 1U);
}

TEST_F(MissionManagerTest, AFinishMovesThePendingSaveToFiveSecondsAfterItAndRaisesTheFinish) {
    Settle();
    saves.clear();
    std::vector<std::pair<std::string, std::string>> finished;
    Game::GameEvents::OnMissionFinished.Add(
        [&](const std::string& key, const std::string& tracker) { finished.emplace_back(key, tracker); });
    auto& missionsOfDay = missions->Container("daily_missions")->Missions();
    ASSERT_GE(missionsOfDay.size(), 2U);
    const std::size_t trackers = missions->Trackers().size();
    ++missionsOfDay[0].progress;
    missionsOfDay[0].target = 50;
    missions->OnMissionProgressChanged(missionsOfDay[0]);
    const float first = Engine::Time::time();
    StepFor(10.0f, 0.1f);

    auto& finishing = missionsOfDay[1];
    finishing.progress = finishing.target;
    missions->OnMissionProgressChanged(finishing);
    const float finish = Engine::Time::time();
    // The finish comes 10 s in, so the save moves from 40 s to 15 s after the first change.
    EXPECT_FLOAT_EQ(missions->NextSaveTime(), finish + MissionManager::FinishSaveDelay);
    EXPECT_LT(missions->NextSaveTime(), first + MissionManager::ProgressSaveDelay);
    // No frame runs between the report and these checks: the tracker is gone and the event raised
    // within the call.
    EXPECT_EQ(missions->Trackers().size(), trackers - 1);
    EXPECT_EQ(finished,
              (std::vector<std::pair<std::string, std::string>>{{"daily_missions", *finishing.tracker}}));

    StepFor(4.7f, 0.1f);
    EXPECT_TRUE(saves.empty());
    StepFor(0.8f, 0.1f);
    EXPECT_EQ(saves.size(), 1U);
}

TEST_F(MissionManagerTest, InactiveMissionsHaveNoTrackersAndBecomingActiveRebuildsOnePerUnfinishedMission) {
    ASSERT_GT(UnfinishedMissions(), 0U);
    EXPECT_EQ(missions->Trackers().size(), UnfinishedMissions());
    missions->SetActive(false);
    EXPECT_TRUE(missions->Trackers().empty());
    // Still loaded and saved while inactive.
    missions->Retrieve({});
    // Time for the answer to arrive; a load must not build trackers while inactive.
    StepFor(0.5f, 0.1f);
    EXPECT_TRUE(missions->Trackers().empty());
    // Finished by hand without telling the manager, so the rebuild has to notice it from the
    // numbers.
    missions->Container("daily_missions")->Missions().front().progress =
        missions->Container("daily_missions")->Missions().front().target;
    missions->SetActive(true);
    EXPECT_EQ(missions->Trackers().size(), UnfinishedMissions());
    for (const auto& tracker : missions->Trackers()) {
        ASSERT_NE(tracker->Mission(), nullptr);
        EXPECT_LT(tracker->Mission()->progress, tracker->Mission()->target);
        EXPECT_EQ(tracker->Type(), tracker->Mission()->tracker);
    }
}

TEST_F(MissionManagerTest, ALoadOfOneSetLeavesTheOtherAsItIs) {
    Settle();
    saves.clear();
    MissionContainer* daily = missions->Container("daily_missions");
    MissionContainer* weekly = missions->Container("weekly_missions");
    // Changed here and not saved: a load of the weekly set alone must not take the daily change back.
    daily->Missions().front().progress += 1;
    weekly->Missions().front().progress += 1;
    const auto changedDaily = daily->Serialize();
    missions->Retrieve({"weekly_missions"});
    // The stored weekly progress is 0, so its return to 0 shows that the load has arrived.
    ASSERT_TRUE(StepUntil([&] { return weekly->Missions().front().progress == 0; }));
    EXPECT_EQ(daily->Serialize(), changedDaily);
    EXPECT_TRUE(saves.empty());
}

TEST_F(MissionManagerTest, TheManagerServesTheMatchPresentationAndTheTeardownSlot) {
    EXPECT_EQ(IMissionsManager::Installed(), missions);
    const auto& containers = missions->Containers();
    ASSERT_EQ(containers.size(), 2U);
    EXPECT_EQ(containers.at("daily_missions").missions->size(),
              missions->Container("daily_missions")->Missions().size());
    Networking::OnlineTeardown::DestroyAll();
    StepFor(0.2f);
    EXPECT_FALSE(MissionManager::HasInstanceCheck());
    // The static slot must be emptied along with the manager, or its readers would be left with a
    // dangling pointer.
    EXPECT_EQ(IMissionsManager::Installed(), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay::Missions
