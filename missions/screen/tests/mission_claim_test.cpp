// Claims from the missions list against the stand-in backend: the card hides, the set is saved, the claim
// pays once and the mission leaves the saved set; a repeat is refused (409) and also removes the mission;
// a claim that fails otherwise leaves the mission claimable.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "menu/MenuRegistration.h"
#include "menu/collection/CollectionRegistration.h"
#include "missions/MissionExtensions.h"
#include "missions/MissionManager.h"
#include "missions/MissionsRegistration.h"
#include "missions/MissionsTitle.h"
#include "missions/screen/MissionBonusCreator.h"
#include "missions/screen/MissionRerollUI.h"
#include "missions/screen/MissionsScreenRegistration.h"
#include "missions/screen/MissionsUI.h"
#include "missions/screen/RerollAllowance.h"
#include "online/LumioTime.h"
#include "online/tests/EndToEndFixture.h"
#include "presentation/IMissionsManager.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/store/StoreRegistration.h"
#include "ui/UIPopup.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Missions {
namespace {

using Lumio::Shared::Queries::ClaimMissionRewardRequest;
using Lumio::Shared::Queries::ClaimMissionRewardResponse;

// Every test drives a signed-in client against the fixture's backend, with the missions prefab
// built on top. A test finishes or adds a mission in the live daily set, acts through a card or an
// offer, and then steps time, because the backend's answer is handled only while the test steps.
// The constructor sets the three raw pointers, and all the helpers read them, so none of these
// works before it has run.
class MissionClaimTest : public Networking::Testing::EndToEndFixture {
protected:
    MissionClaimTest() {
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
        MakePopups();
        StoreEndpoint();
        lumio = MakeSigningInManager("claims-device");
        missions = lumio->gameObject()->AddComponent<MissionManager>();
        // A reset time above zero is the sign that the daily set has been filled. Daily() sits
        // behind the && so that it is evaluated only after sign-in. EXPECT is used because gtest's
        // fatal assertions cannot be used in a constructor; a timeout is recorded and construction
        // goes on.
        EXPECT_TRUE(StepUntil([&] { return SignedIn(lumio) && Daily().collection.nextResetUTC > 0; }));
        auto* root =
            Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/Missions/Missions"));
        screen = root->GetComponent<MissionsUI>();
        screen->SetUp(nullptr);
    }
    // This body runs before the base fixture is torn down. The title data and the installed
    // manager are static, so they are cleared here to keep one test's state out of the next.
    ~MissionClaimTest() override {
        Engine::Application::Shutdown();
        MissionsTitle::Missions().Destroy();
        IMissionsManager::Install(nullptr);
    }

    // Gives the live container, not a copy: edits made through it change the set that the screen
    // shows and the manager saves.
    MissionContainer& Daily() const { return *missions->Container(MissionContainer::DailyKey); }

    /// Finishes the first daily mission paid in one currency other than keys, and returns a copy.
    Lumio::Custom::Mission FinishCurrencyMission() {
        for (auto& mission : Daily().Missions()) {
            const auto& rewards = *mission.rewards;
            // A single reward lets a test expect exactly the old balance plus the amount. The
            // currency must also be in the inventory, since Balance() dereferences what
            // GetCurrency returns.
            if (rewards.size() == 1 && rewards[0].id != "KE" &&
                lumio->Inventory.GetCurrency(*rewards[0].id)) {
                mission.progress = mission.target;
                // The screen sorts the set in place as it rebuilds: keep the copy first.
                const Lumio::Custom::Mission finished = mission;
                // Tells the screen to rebuild, so that the card shows the mission as finished
                // before a test clicks it.
                Daily().RaiseOnUpdated();
                return finished;
            }
        }
        // Records the failure without returning, as a function with a result cannot use a fatal
        // assertion.
        ADD_FAILURE() << "no daily mission paid in one currency";
        return {};
    }

    // Searches the cards now spawned and passes over empty ones and those without a mission. It
    // does not rebuild the screen, so a mission just put in the set has to be announced with
    // RaiseOnUpdated first.
    MissionVisualizerExtended* Card(std::int32_t id) const {
        for (const auto& card : screen->visualizerPool->Spawned) {
            if (card && card->Mission() && card->Mission()->id == id) {
                return card.Get();
            }
        }
        return nullptr;
    }

    // Reads the live set on every call, so it can serve as a StepUntil condition that turns once
    // an answer removes the mission.
    bool Holds(std::int32_t id) const {
        for (const auto& m : Daily().Missions()) {
            if (m.id == id) {
                return true;
            }
        }
        return false;
    }

    std::int32_t Balance(const std::string& code) { return lumio->Inventory.GetCurrency(code)->Value; }

    Networking::LumioManager* lumio = nullptr;
    MissionManager* missions = nullptr;
    MissionsUI* screen = nullptr;
};

TEST_F(MissionClaimTest, AClaimPaysOnceAndTheMissionLeavesTheSavedSet) {
    const auto mission = FinishCurrencyMission();
    // The code and amount come from the copy, which stays valid after the claim has taken the
    // mission out of the set.
    const std::string code = *(*mission.rewards)[0].id;
    const std::int32_t amount = (*mission.rewards)[0].amount;
    const std::int32_t before = Balance(code);
    std::vector<std::string> claimed;
    Game::GameEvents::OnMissionRewardClaimed.Add(
        [&](const std::string& key, const std::string& tracker, const Game::GameEvents::Items&) {
            // One entry per announcement, so a claim announced twice would give two entries and
            // fail the comparison below.
            claimed.push_back(key + "/" + tracker);
        });

    MissionVisualizerExtended* card = Card(mission.id);
    ASSERT_NE(card, nullptr);
    card->OnGoClicked();
    // Checked with no step since the click, so the hiding cannot depend on the backend's answer.
    EXPECT_FALSE(card->gameObject()->activeSelf()) << "the card hides at once";
    ASSERT_TRUE(StepUntil([&] { return !Holds(mission.id); }));
    // The extra half second gives a second payment or a late save time to show before the balance
    // is compared.
    StepFor(0.5f, 0.05f);
    EXPECT_EQ(Balance(code), before + amount);
    EXPECT_EQ(claimed, (std::vector<std::string>{"daily_missions/" + *mission.tracker}));
    // The saved text equals the present set only if a save was made after the mission was removed.
    EXPECT_EQ(Daily().savedVersion, Daily().Serialize()) << "the set without the mission was saved";

    // The same mission claimed again is refused and pays nothing.
    std::optional<std::int32_t> code409;
    // Sent straight through the client, since the set no longer has a card for this mission. It
    // names the same tracker and reward as the first claim.
    ClaimMissionRewardRequest again;
    again.trackerId = mission.tracker;
    // The optional needs a vector in it before push_back can be called through it.
    again.rewards = std::vector<Lumio::Shared::Models::TheoreticalItem>{};
    again.rewards->push_back(MissionExtensions::ToTheoreticalItem((*mission.rewards)[0]));
    lumio->Client.Inventory.ClaimMissionReward.Execute(
        again, [](const ClaimMissionRewardResponse&) {},
        [&](const ClaimMissionRewardRequest&,
            const Lumio::Messaging::InternalMessages::ErrorResponse& error) { code409 = error.code; });
    // An accepted claim would leave the code empty and time out here. Being fatal, the check also
    // guards the dereference below.
    ASSERT_TRUE(StepUntil([&] { return code409.has_value(); }));
    EXPECT_EQ(*code409, 409);
    StepFor(0.5f, 0.05f);
    EXPECT_EQ(Balance(code), before + amount);
}

// The mission is claimed once for real, then put back in the set with its id and tracker unchanged
// and claimed again. Its second departure, with no change in the balance, shows that a refusal
// removes it without paying.
TEST_F(MissionClaimTest, AnAlreadyPaidMissionLeavesItsSetOnTheRefusal) {
    const auto mission = FinishCurrencyMission();
    // A copy of the mission under another id of the same set was paid already: the backend knows the id.
    Card(mission.id)->OnGoClicked();
    ASSERT_TRUE(StepUntil([&] { return !Holds(mission.id); }));
    auto copy = mission;
    Daily().Missions().push_back(copy);
    Daily().RaiseOnUpdated();
    // Read after the first claim has left the set, so that claim's payment does not count as a
    // change.
    const std::int32_t before = Balance(*(*mission.rewards)[0].id);
    MissionVisualizerExtended* card = Card(mission.id);
    ASSERT_NE(card, nullptr);
    card->OnGoClicked();
    ASSERT_TRUE(StepUntil([&] { return !Holds(mission.id); }));
    StepFor(0.5f, 0.05f);
    EXPECT_EQ(Balance(*(*mission.rewards)[0].id), before);
}

TEST_F(MissionClaimTest, AClaimWhileTheBackendIsDownLeavesTheMissionClaimable) {
    const auto mission = FinishCurrencyMission();
    // Stopped only after the mission is finished and the screen rebuilt, so that the claim itself
    // is the first thing to fail.
    StopBackend();
    MissionVisualizerExtended* card = Card(mission.id);
    ASSERT_NE(card, nullptr);
    card->OnGoClicked();
    // Nothing in the set changes on this path, so there is no condition to wait for; three seconds
    // are stepped for the failure to come back.
    StepFor(3.0f, 0.1f);
    EXPECT_TRUE(Holds(mission.id));
    EXPECT_TRUE(card->gameObject()->activeSelf()) << "the card shows again";
    // Progress still at the target is what keeps the mission claimable.
    EXPECT_EQ(Daily().Find(mission.id)->progress, mission.target);
}

// Bonus missions and paid rerolls are charged on the backend: the mission comes only with its payment.
TEST_F(MissionClaimTest, BonusMissionsAndPaidRerollsWaitForTheBackendsPayment) {
    ASSERT_TRUE(StepUntil([&] { return MissionsTitle::Missions().HasNonDefaultValue(); }));
    const std::int32_t gems = Balance("GE");
    // Two payments of 10 follow, one for the bonus mission and one for the reroll, and the balance
    // is checked after each.
    ASSERT_GT(gems, 20);
    const std::size_t size = Daily().Missions().size();
    std::vector<std::string> created;
    Game::GameEvents::OnBonusMissionCreated.Add(
        [&](const std::string& key, const std::string& currency, const std::string&) {
            created.push_back(key + "/" + currency);
        });
    MissionBonusCreator* offer = screen->dailyBonusCreator.Get();

    // More than the player holds: refused, nothing added or counted, the balance as the backend says.
    offer->GenerateBonusMission("GE", gems + 1);
    // A refusal adds nothing that could be waited for, so a fixed time is stepped before checking
    // that all is unchanged.
    StepFor(0.5f, 0.05f);
    EXPECT_EQ(Daily().Missions().size(), size);
    EXPECT_EQ(RerollAllowance::BonusCount(Networking::LumioTime::ServerUtc()), 0);
    EXPECT_TRUE(UI::UIPopup::Main()->IsOpen());
    EXPECT_EQ(Balance("GE"), gems);

    offer->GenerateBonusMission("GE", 10);
    ASSERT_TRUE(StepUntil([&] { return Daily().Missions().size() == size + 1; }));
    EXPECT_EQ(RerollAllowance::BonusCount(Networking::LumioTime::ServerUtc()), 1);
    EXPECT_EQ(Balance("GE"), gems - 10);
    EXPECT_EQ(created, (std::vector<std::string>{"daily_missions/GE"}));
    EXPECT_TRUE(screen->missionInfoElement->IsVisible());

    // An advert pays one "AD" on the backend.
    offer->GenerateWithAd();
    ASSERT_TRUE(StepUntil([&] { return Daily().Missions().size() == size + 2; }));
    EXPECT_EQ(RerollAllowance::BonusCount(Networking::LumioTime::ServerUtc()), 2);
    EXPECT_EQ(created, (std::vector<std::string>{"daily_missions/GE", "daily_missions/AD"}));

    // A paid reroll draws only once the backend took the gems.
    const auto target = Daily().Missions().front();
    // Rebuilds the cards for the two added missions before one is looked up by id.
    screen->Visualize();
    MissionVisualizerExtended* card = nullptr;
    for (const auto& spawned : screen->visualizerPool->Spawned) {
        if (spawned->Mission()->id == target.id) {
            card = spawned.Get();
        }
    }
    ASSERT_NE(card, nullptr);
    screen->reroll->Visualize(card);
    screen->reroll->GemsReroll();
    // No step has run since the request, so a result here could only have been drawn without the
    // backend's word.
    EXPECT_FALSE(screen->reroll->RerollResult().has_value()) << "no draw before the answer";
    ASSERT_TRUE(StepUntil([&] { return screen->reroll->RerollResult().has_value(); }));
    // From 100 gems, the bonus mission leaves 90 and the reroll 80; the advert in between takes
    // none.
    EXPECT_EQ(Balance("GE"), gems - 20);
    EXPECT_EQ(RerollAllowance::StoredHistory().rerolls, 1);
}

} // namespace
} // namespace Vorn::Gameplay::Missions
