// The missions' whole line on one phone: a local match played through the hero's controls progresses the
// daily set, the finished mission is claimed from the screen once, and templates drawn again by a bonus
// mission and by a reroll pay again; a claim while the backend is down keeps its mission.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/input/VirtualInput.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/core/GameEvents.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "menu/MenuRegistration.h"
#include "menu/collection/CollectionRegistration.h"
#include "missions/MatchView.h"
#include "missions/MissionExtensions.h"
#include "missions/MissionManager.h"
#include "missions/MissionsRegistration.h"
#include "missions/MissionsTitle.h"
#include "missions/screen/MissionBonusCreator.h"
#include "missions/screen/MissionRerollUI.h"
#include "missions/screen/MissionsScreenRegistration.h"
#include "missions/screen/MissionsUI.h"
#include "presentation/FinalResultUI.h"
#include "presentation/IMissionsManager.h"
#include "presentation/tests/LocalMatchFixture.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/store/StoreRegistration.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace Vorn::Gameplay::Missions {
namespace {

using Lumio::Shared::Queries::ClaimMissionRewardRequest;
using Lumio::Shared::Queries::ClaimMissionRewardResponse;
using Lumio::Shared::Queries::CloudSaveRequest;

// Each template pays this same amount, so any single claim must raise the balance by exactly 50,
// and a double payment would show as 100.
constexpr std::int32_t Coins = 50;

// The stand-in content with missions open to everyone and a daily set of three: one match to play, kills
// and damage to deal, each paying coins.
class MissionLineTest : public Gameplay::Testing::LocalMatchFixture {
protected:
    // Registers the types, then gives the backend content of its own: the shipped files are copied
    // into the test's folder, the title data is edited there, and the backend is started again.
    // The sources under assets are never written.
    MissionLineTest() {
        Engine::RegisterEngineTypes();
        UI::RegisterLocalizationTypes();
        SharedUtility::RegisterFoundationAssetTypes();
        UI::RegisterUITypes();
        Game::Menu::RegisterMenuTypes();
        Game::Menu::RegisterCollectionTypes();
        Game::Menu::RegisterRewardsTypes();
        Game::Menu::RegisterStoreTypes();
        RegisterMissionsTypes();
        RegisterMissionsScreenTypes();
        // The backend is down while its content is replaced, so it starts with the edited title
        // data in place.
        StopBackend();
        contentDir = folder.Path() + "/content";
        std::filesystem::copy("assets/backend", contentDir, std::filesystem::copy_options::recursive);
        std::ifstream in(contentDir + "/title_data.json");
        auto titleData = nlohmann::json::parse(in);
        // Closed here because the same file is opened for writing further down.
        in.close();
        auto& road = titleData["trophy_road"]["items"];
        // Takes the entry that unlocks missions off the trophy road. The test later relies on the
        // missions being active for a new player.
        road.erase(
            std::remove_if(road.begin(), road.end(),
                           [](const nlohmann::json& item) { return item["id"] == "unlockable_missions"; }),
            road.end());
        // In the rewards, the outer braces make an array, the next an object and the inner ones
        // its pairs, so each mission has a list holding one reward.
        const auto generator = [](const char* tracker, int target) {
            return nlohmann::json{
                {"tracker", tracker},
                {"targetValue", target},
                {"rewards", {{{"id", "CO"}, {"itemClass", "currency"}, {"amount", Coins}}}}};
        };
        // The only drop count is three and there are three templates, so the test can count on one
        // mission of each. The kill and damage targets are set beyond what one match should reach,
        // since the test expects the match to finish only the first mission.
        titleData["missions"]["daily_missions"] = {
            {"resetPeriod", 1440},
            {"dropCount", {{"drops", {3}}, {"weights", {1}}}},
            {"impossibleDropCount", {{"drops", {0}}, {"weights", {1}}}},
            {"generators",
             {generator("play_x_matches", 1), generator("kill_x_opponents", 50),
              generator("deal_x_damage", 100000)}},
            {"impossibleGenerators", nlohmann::json::array()}};
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the backend starts.
        std::ofstream(contentDir + "/title_data.json") << titleData.dump();
        StartBackend(0);
    }
    // Runs before the base fixture's teardown and clears the static title data and manager, so
    // that nothing of this test is left for the next.
    ~MissionLineTest() override {
        Engine::Application::Shutdown();
        MissionsTitle::Missions().Destroy();
        IMissionsManager::Install(nullptr);
    }

    MissionContainer& Daily() const { return *missions->Container(MissionContainer::DailyKey); }

    // Gives the first mission with this tracker, as a pointer into the set's own list. Adding,
    // removing or sorting missions can make it stale, so the test copies the mission or its id
    // before it changes the set.
    const Lumio::Custom::Mission* Find(const std::string& tracker) const {
        for (const auto& mission : Daily().Missions()) {
            if (mission.tracker == tracker) {
                return &mission;
            }
        }
        return nullptr;
    }

    // A missing mission gives -1, which cannot be mistaken for one that has no progress yet.
    std::int32_t Progress(const std::string& tracker) const {
        const auto* mission = Find(tracker);
        return mission != nullptr ? mission->progress : -1;
    }

    std::int32_t CoinBalance() { return lumio->Inventory.GetCurrency("CO")->Value; }

    // Rebuilds the screen first, so a mission changed a moment ago has its card. A card found
    // earlier may not show the same mission after this call.
    MissionVisualizerExtended* Card(std::int32_t id) const {
        screen->Visualize();
        for (const auto& card : screen->visualizerPool->Spawned) {
            if (card && card->Mission() && card->Mission()->id == id) {
                return card.Get();
            }
        }
        return nullptr;
    }

    bool Holds(std::int32_t id) const {
        return std::any_of(Daily().Missions().begin(), Daily().Missions().end(),
                           [id](const auto& m) { return m.id == id; });
    }

    // The hero walks at the nearest other hero and punches, a tap every few frames.
    void Fight() {
        // Gives no position for a player who has no hero, or whose hero reports none, so such
        // players are neither chased nor steered.
        const auto heroAt = [](PlayerData* record) -> std::optional<Engine::Vector3> {
            Character::Hero* hero = MatchView::HeroOf(record);
            return hero != nullptr ? hero->PelvisPosition() : std::nullopt;
        };
        if (const auto own = heroAt(Human())) {
            std::optional<Engine::Vector3> nearest;
            for (PlayerData* record : PlayerData::Created) {
                const auto other = record != Human() ? heroAt(record) : std::nullopt;
                // Squared distances are enough to find the nearest. The first opponent with a
                // position is taken without comparison.
                if (other &&
                    (!nearest || (*other - *own).SqrMagnitude() < (*nearest - *own).SqrMagnitude())) {
                    nearest = other;
                }
            }
            Engine::Vector3 way = nearest ? *nearest - *own : Engine::Vector3::zero;
            // Height is dropped, so an opponent above or below does not shorten the push along the
            // ground.
            way.y = 0;
            const float length = std::sqrt(way.SqrMagnitude());
            // The direction is scaled to length one: an opponent 3 across and 4 ahead is 5 away
            // and gives 0.6 and 0.8. Within half a unit the hero stands still, which also avoids
            // dividing by zero when there is no opponent.
            Engine::VirtualInput::SetAxis("horizontal", length > 0.5f ? way.x / length : 0.0f);
            Engine::VirtualInput::SetAxis("vertical", length > 0.5f ? way.z / length : 0.0f);
        }
        // The button goes down on frames 6, 12, 18 and up on 8, 14, 20, so each punch is a
        // separate press held for two frames.
        if (++frame_ % 6 == 0) {
            Engine::VirtualInput::SetButtonDown("hit");
        } else if (frame_ % 6 == 2) {
            Engine::VirtualInput::SetButtonUp("hit");
        }
    }

    // A claim from the mission's card: true once the mission left its set, with the coins it brought.
    std::int32_t ClaimFromCard(std::int32_t id) {
        const std::int32_t before = CoinBalance();
        MissionVisualizerExtended* card = Card(id);
        if (card == nullptr) {
            ADD_FAILURE() << "no card for mission " << id;
            // No coins were brought, so the caller's comparison fails as well.
            return 0;
        }
        card->OnGoClicked();
        EXPECT_TRUE(StepUntil([&] { return !Holds(id); })) << "mission " << id << " left its set";
        // Time for a second payment to arrive, so that it would be part of the difference
        // returned.
        StepFor(0.5f, 0.05f);
        return CoinBalance() - before;
    }

    // Finishes a mission of the set as its tracker would.
    void Finish(std::int32_t id) {
        Lumio::Custom::Mission* mission = Daily().Find(id);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(mission, nullptr);
        mission->progress = mission->target;
        // The manager is told of the change, as writing the progress alone informs no one.
        missions->OnMissionProgressChanged(*mission);
    }

    Networking::LumioManager* lumio = nullptr;
    MissionManager* missions = nullptr;
    MissionsUI* screen = nullptr;

private:
    // Runs on across calls to Fight, which is what spaces out the taps.
    int frame_ = 0;
};

TEST_F(MissionLineTest, AMatchProgressesTheSetAndEveryDrawnTemplatePaysOnce) {
    std::vector<CloudSaveRequest> saves;
    int claims = 0;
    // Both listeners sit on the backend's side and record what really arrives there, whatever the
    // client believes it sent. The claim count therefore includes refused requests.
    backend->Host().Server().Messages().AddListener<CloudSaveRequest>(
        [&](const std::int32_t&, const CloudSaveRequest& request) { saves.push_back(request); });
    backend->Host().Server().Messages().AddListener<ClaimMissionRewardRequest>(
        [&](const std::int32_t&, const ClaimMissionRewardRequest&) { ++claims; });
    StoreEndpoint();
    lumio = MakeSigningInManager("mission-line-device");
    missions = lumio->gameObject()->AddComponent<MissionManager>();
    // The order of the conditions matters: the daily set is looked at only after sign-in,
    // readiness and title data have come. A full set of three is needed, as each mission is later
    // found by its tracker.
    ASSERT_TRUE(StepUntil([&] {
        return SignedIn(lumio) && lumio->IsReady.Value && MissionsTitle::Missions().HasNonDefaultValue() &&
               Daily().collection.nextResetUTC > 0 && Daily().Missions().size() == 3;
    }));
    // Starting a match may load a scene, and the signed-in client with its mission manager has to
    // outlive that.
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());

    // What the local hero does, as the authority (this phone) announces it.
    int kills = 0;
    int damage = 0;
    ModeEventsBase::OnPlayerTookDamage.Add(
        [&](PlayerData* aggressor, PlayerData*, std::uint16_t value, std::uint8_t, std::uint8_t) {
            // Counts only damage dealt by the local player. The null check keeps out damage
            // without an aggressor, even if there were no local player to compare with.
            damage += aggressor != nullptr && aggressor == Human() ? value : 0;
        });
    ModeEventsBase::OnPlayerKilled.Add([&](PlayerData* aggressor, PlayerData*, std::uint8_t, std::uint8_t) {
        kills += aggressor != nullptr && aggressor == Human() ? 1 : 0;
    });
    std::vector<std::pair<std::string, std::string>> finished;
    Game::GameEvents::OnMissionFinished.Add(
        [&](const std::string& key, const std::string& tracker) { finished.emplace_back(key, tracker); });

    Gameplay::Testing::StartLocalMatch();
    const auto resultShown = [] {
        const auto* result = Engine::FindObjectOfType<FinalResultUI>();
        return result != nullptr && result->HasResult();
    };
    // The hero is steered anew on each step until the result shows, up to the given limit. On
    // failure the state of the match is printed.
    ASSERT_TRUE(Play(resultShown, 9000, [&] { Fight(); })) << Dump();
    // The axes keep their last value, so they are set to zero to stop the hero from walking on.
    Engine::VirtualInput::SetAxis("horizontal", 0.0f);
    Engine::VirtualInput::SetAxis("vertical", 0.0f);
    // Saves made during the match do not count; the wait is for one that follows the result.
    const std::size_t savesAtResult = saves.size();
    ASSERT_TRUE(Play([&] { return saves.size() > savesAtResult; }, 120))
        << "saved 5 s after the finish, give or take the trip";
    // Exactly one entry: the match finished the first mission once and neither of the others.
    EXPECT_EQ(finished,
              (std::vector<std::pair<std::string, std::string>>{{"daily_missions", "play_x_matches"}}));
    EXPECT_EQ(Progress("play_x_matches"), 1);
    // The test's own count from the match events must agree with the mission's progress, capped at
    // the target: 3 kills give 3, and 60 would give 50.
    EXPECT_EQ(Progress("kill_x_opponents"), std::min(kills, 50));
    EXPECT_EQ(Progress("deal_x_damage"), std::min(damage, 100000));

    // The missions screen, as the menu holds it.
    MakePopups();
    // The screen is created after the match, so its cards start from progress that was made
    // without it.
    auto* root =
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/Missions/Missions"));
    screen = root->GetComponent<MissionsUI>();
    screen->SetUp(nullptr);
    ASSERT_TRUE(missions->Active()) << "missions are open to every player with this content";

    // The played match pays once; the same mission claimed again is refused and pays nothing.
    const Lumio::Custom::Mission played = *Find("play_x_matches");
    EXPECT_EQ(ClaimFromCard(played.id), Coins);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(Daily().savedVersion, Daily().Serialize()) << "the set without the mission was saved";
    std::optional<std::int32_t> refusal;
    // Goes straight to the backend, as the claimed mission has no card any more. A claim accepted
    // by mistake would leave the refusal empty and time out.
    ClaimMissionRewardRequest again;
    again.trackerId = played.tracker;
    again.rewards = std::vector<Lumio::Shared::Models::TheoreticalItem>{
        MissionExtensions::ToTheoreticalItem((*played.rewards)[0])};
    const std::int32_t beforeRepeat = CoinBalance();
    lumio->Client.Inventory.ClaimMissionReward.Execute(
        again, [](const ClaimMissionRewardResponse&) {},
        [&](const ClaimMissionRewardRequest&,
            const Lumio::Messaging::InternalMessages::ErrorResponse& error) { refusal = error.code; });
    ASSERT_TRUE(StepUntil([&] { return refusal.has_value(); }));
    EXPECT_EQ(*refusal, 409);
    StepFor(0.5f, 0.05f);
    EXPECT_EQ(CoinBalance(), beforeRepeat);

    // A bonus mission draws the template the set no longer uses, and pays when finished.
    screen->dailyBonusCreator->GenerateBonusMission("GE", 10);
    // The claim left two missions, so three again means that the bonus mission has arrived.
    ASSERT_TRUE(StepUntil([&] { return Daily().Missions().size() == 3; }));
    const Lumio::Custom::Mission* bonus = Find("play_x_matches");
    ASSERT_NE(bonus, nullptr);
    // The same template under a new id, which makes it a new mission that may be paid again.
    ASSERT_NE(bonus->id, played.id);
    // Kept by value, since finishing and claiming change the set that the pointer leads into.
    const std::int32_t bonusId = bonus->id;
    Finish(bonusId);
    EXPECT_EQ(ClaimFromCard(bonusId), Coins);

    // A reroll of the kill mission draws it once more, and it pays again.
    const std::int32_t killId = Find("kill_x_opponents")->id;
    screen->reroll->Visualize(Card(killId));
    screen->reroll->FreeReroll();
    ASSERT_TRUE(StepUntil([&] { return screen->reroll->RerollResult().has_value(); }));
    // The draw is only a result until it is applied; this puts it into the set in place of the
    // kill mission.
    screen->reroll->ApplyResult();
    const Lumio::Custom::Mission* rerolled = Find("play_x_matches");
    ASSERT_NE(rerolled, nullptr);
    EXPECT_EQ(Find("kill_x_opponents"), nullptr);
    const std::int32_t rerolledId = rerolled->id;
    EXPECT_NE(rerolledId, bonusId);
    Finish(rerolledId);
    EXPECT_EQ(ClaimFromCard(rerolledId), Coins);
    // The played match, its refused repeat, the bonus mission and the rerolled one make four.
    EXPECT_EQ(claims, 4) << "one request per claim, the refused repeat included";

    // With the backend gone, a finished mission stays claimable and its card shows again.
    const std::int32_t damageId = Find("deal_x_damage")->id;
    // Finished before the backend stops, so that only the claim meets the lost connection.
    Finish(damageId);
    StopBackend();
    MissionVisualizerExtended* card = Card(damageId);
    ASSERT_NE(card, nullptr);
    card->OnGoClicked();
    // A fixed wait, since the expected outcome is that the mission stays where it is.
    StepFor(3.0f, 0.1f);
    // Fatal, because the next check dereferences the mission it looks up.
    ASSERT_TRUE(Holds(damageId));
    EXPECT_TRUE(MissionExtensions::IsFinished(*Daily().Find(damageId)));
    EXPECT_TRUE(card->gameObject()->activeSelf());
}

} // namespace
} // namespace Vorn::Gameplay::Missions
