// The bonus and summary stages against the stand-in backend: a chest's bonus offered behind question marks,
// claimed once with gems or an advert, revealed, then summed up with the granted items.
#include "RewardsFixture.h"
#include "backend/economy/BonusOffer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "lumio/schema/AdminMessages.h"
#include "models/JsonWriter.h"
#include "online/containers/Title.h"
#include "online/tests/EndToEndFixture.h"
#include "progression/rewards/RewardBonusAnimation.h"
#include "progression/rewards/RewardChestAnimation.h"
#include "progression/rewards/RewardItemAnimation.h"
#include "progression/rewards/RewardSummaryAnimation.h"
#include "ui/UIAutonomeElement.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::TheoreticalItem;
using Lumio::Shared::Models::Token;
using Items = std::vector<TheoreticalItem>;

// Drives the real reward stages against a running backend. SignIn prepares the account and records
// claims and answers, MakeMenu builds the stages, and the tests then tap through with Next or
// press the bonus buttons. SignIn has to come first, as the stages use the manager it leaves
// signed in.
class RewardBonusEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    RewardBonusEndToEndTest() {
        RegisterMenuTypes();
        RegisterRewardsTypes();
        GameEvents::OnChestBonusClaimed.Add(claimedEvent);
    }
    ~RewardBonusEndToEndTest() override { GameEvents::OnChestBonusClaimed.Remove(claimedEvent); }

    /// Signed in with `gems` gems and `heldOffer` as the bonus the backend holds on offer.
    void SignIn(std::int32_t gems, const Items& heldOffer) {
        // The first sign-in gives an account to edit, and the second loads the edited state. An
        // ASSERT that fails in here leaves this helper only, so the calling test goes on.
        StoreEndpoint();
        manager = MakeSigningInManager("bonus-stage");
        ASSERT_TRUE(StepUntil([this] { return manager->IsReady.Value; }));
        Administer(manager->Client.Auth.UserId(), [&](Lumio::Admin::UserExport& user) {
            user.inventory->currency["GE"] = gems;
            // An empty offer writes no variable, so the backend holds nothing to claim and refuses
            // a claim. The test of the refused bonus depends on this.
            if (!heldOffer.empty()) {
                user.data->playerInfo.variables[std::string(Lumio::Backend::Economy::BonusOfferVariable)] =
                    Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(heldOffer));
            }
        });
        Engine::Object::DestroyImmediate(manager->gameObject());
        Frame(0.02f);
        manager = MakeSigningInManager("bonus-stage");
        ASSERT_TRUE(StepUntil([this] { return manager->IsReady.Value; }));
        // Listening starts after the second sign-in because the response event belongs to that
        // manager. The request list shows what reached the backend, and answeredAt gives the start
        // for measuring the reveal delays.
        backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::ClaimBonusRequest>(
            [this](const std::int32_t&, const Lumio::Shared::Queries::ClaimBonusRequest& r) {
                requests.push_back(r);
            });
        manager->Client.Inventory.ClaimBonus.OnResponse.Add(
            [this](const Lumio::Shared::Queries::ClaimBonusResponse&) { answeredAt = Engine::Time::time(); });
    }

    /// The menu with the real stages, a general reveal view and pools whose views each hold an entry tween.
    void MakeMenu() {
        auto* menu = Engine::GameObject::Create("Menu");
        // Stays inactive until the stages and their templates are assigned, so that activation
        // does not meet half-built ones.
        menu->SetActive(false);
        auto* shell = menu->AddComponent<MenuManager>();
        rewards = Engine::GameObject::Create("Rewards", menu->transform())->AddComponent<RewardManager>();
        rewards->uiElement = Element("Screen", rewards);
        rewards->chest =
            Engine::GameObject::Create("Chest", rewards->transform())->AddComponent<RewardChestAnimation>();
        auto* reveal =
            Engine::GameObject::Create("Reveal", rewards->transform())->AddComponent<RewardItemAnimation>();
        auto* general =
            Engine::GameObject::Create("General", reveal->transform())->AddComponent<TheoreticalVisualizer>();
        // Covers the classes of the granted items. An item of another class would find no view to
        // reveal it.
        general->itemClasses = {"currency", "card", "chest"};
        reveal->theoreticalVisualizers = {general};
        rewards->item = reveal;

        auto* bonusObject = Engine::GameObject::Create("Bonus", rewards->transform());
        bonus = bonusObject->AddComponent<RewardBonusAnimation>();
        bonus->uiElement = Element("BonusPanel", bonus);
        // The template sits in a row object of its own. For the summary's bonus, the tests read
        // that parent's active state to tell whether the whole row is shown.
        bonus->visualizerTemplate =
            Template("BonusView", Engine::GameObject::Create("BonusRow", bonus->transform()));
        bonus->purchaseButton =
            Engine::GameObject::Create("Gems", bonus->transform())->AddComponent<UIPurchaseButton>();
        bonus->skipButon =
            Engine::GameObject::Create("Skip", bonus->transform())->AddComponent<UI::UIButton>();
        // A sprite made for this menu. Hidden compares pointers, so no other picture can be
        // mistaken for the question mark.
        question = std::make_shared<Engine::Sprite>();
        bonus->questionmarkSprite = question;
        rewards->bonus = bonus;

        summary = Engine::GameObject::Create("Summary", rewards->transform())
                      ->AddComponent<RewardSummaryAnimation>();
        summary->uiElement = Element("SummaryPanel", summary);
        summary->itemsTemplate =
            Template("ItemView", Engine::GameObject::Create("Items", summary->transform()));
        summary->bonusTemplate =
            Template("BonusView", Engine::GameObject::Create("BonusRow", summary->transform()));
        rewards->summary = summary;
        shell->rewardManager = rewards;
        menu->SetActive(true);
    }

    static UI::UIAutonomeElement* Element(const std::string& name, Engine::Component* parent) {
        auto* object = Engine::GameObject::Create(name, parent->transform());
        // Inactive from the start, so a panel that turns out visible has been opened by its stage.
        object->SetActive(false);
        return object->AddComponent<UI::UIAutonomeElement>();
    }

    /// A view with a picture, a count label and an entry tween on a child.
    static UniversalTheoreticalItemVisualizer* Template(const std::string& name, Engine::GameObject* parent) {
        auto* object = Engine::GameObject::Create(name, parent->transform());
        auto* view = object->AddComponent<UniversalTheoreticalItemVisualizer>();
        view->picture = object->AddComponent<Engine::UI::Image>();
        auto* count = Engine::GameObject::Create("Count", object->transform());
        view->countText = count->AddComponent<UI::LocalizedTextMesh>();
        view->countText->textMesh = count->AddComponent<Engine::UI::Text>();
        // The tween sits on a child, where Delays searches for it. Copies of a template without
        // one would make Delays follow a null pointer.
        Engine::GameObject::Create("Entry", object->transform())->AddComponent<Engine::TweenAnimation>();
        return view;
    }

    static std::vector<float> Delays(const UniversalTheoreticalItemVisualizerPool& pool) {
        std::vector<float> delays;
        for (const auto& view : pool.Spawned) {
            // The flag includes inactive objects, so the delay can be read before the entry tween
            // is shown.
            delays.push_back(view->gameObject()->GetComponentInChildren<Engine::TweenAnimation>(true)->delay);
        }
        return delays;
    }

    static std::vector<std::string> Ids(const UniversalTheoreticalItemVisualizerPool& pool) {
        std::vector<std::string> ids;
        for (const auto& view : pool.Spawned) {
            // A view without an item gives an empty string, so it stands out in the comparison
            // instead of shortening the list.
            ids.push_back(view->ItemId().value_or(""));
        }
        return ids;
    }

    /// Whether each bonus view still hides its item (question mark, no count).
    std::vector<bool> Hidden() const {
        std::vector<bool> hidden;
        for (const auto& view : bonus->visualizerPool.Spawned) {
            // Both conditions must hold: a view that shows its picture or its count already counts
            // as revealed.
            hidden.push_back(view->picture->sprite() == question &&
                             !view->countText->gameObject()->activeSelf());
        }
        return hidden;
    }

    /// Three items, and the two-item bonus the backend holds (card first, so that sorting shows).
    const Items granted{{"card_alien", "card", 3}, {"CO", "currency", 100}, {"c_cardboard", "chest", 1}};
    const Items offer{{"card_alien", "card", 2}, {"CO", "currency", 40}};

    Networking::LumioManager* manager = nullptr;
    RewardManager* rewards = nullptr;
    RewardBonusAnimation* bonus = nullptr;
    RewardSummaryAnimation* summary = nullptr;
    std::shared_ptr<Engine::Sprite> question;
    std::vector<Lumio::Shared::Queries::ClaimBonusRequest> requests;
    // Empty until the first claim is answered, which is what the tests wait for. A later answer
    // overwrites it.
    std::optional<float> answeredAt;
    std::vector<std::pair<Token, std::string>> claimed;
    // Kept as a member so that the destructor removes the same action. The items of the event are
    // ignored; the token and the chest id identify the claim.
    Engine::Action<Token, std::string, Items> claimedEvent{
        [this](Token token, std::string chestId, Items) { claimed.emplace_back(token, std::move(chestId)); }};
};

TEST_F(RewardBonusEndToEndTest, ABonusBoughtWithGemsIsRevealedThenSummedUpWithTheItems) {
    SignIn(100, offer);
    MakeMenu();
    // The tests set gems but not coins, so the balance is checked as a difference from this value.
    const auto coinsBefore = manager->Inventory.Coins.Value;
    RewardDescription::Create(granted).SetBonus(offer).SetChestId("c_wooden").Reward();
    // No box scene here: the chest stage goes straight on to the first reveal.
    ASSERT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Item);
    // The first of the three items is already on show. Two taps bring up the second and third, and
    // the last one leaves the items for the bonus.
    rewards->Next();
    rewards->Next();
    rewards->Next();
    ASSERT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Bonus);
    EXPECT_EQ(Ids(bonus->visualizerPool), (std::vector<std::string>{"CO", "card_alien"}));
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(bonus->skipButon->gameObject()->activeSelf());
    EXPECT_EQ(bonus->purchaseButton->Price(),
              static_cast<float>(Networking::Title::Settings::Ads().Value.adToGemsRate));
    // The skip button is hidden when the offer opens and must have appeared by 0.4 s.
    StepFor(0.4f);
    EXPECT_TRUE(bonus->skipButon->gameObject()->activeSelf());
    // The offer is left only by its buttons.
    rewards->Next();
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Bonus);

    bonus->OnPurchaseBonus();
    EXPECT_FALSE(bonus->purchaseButton->Interactable());
    // Both presses come while the first claim is still unanswered. They must be swallowed, or the
    // request count below would be above 1.
    bonus->OnPurchaseBonus();
    bonus->OnWatchAd();
    // Steps of 0.01 s keep the time of the answer fine enough for the 0.05 s margins used further
    // down.
    ASSERT_TRUE(StepUntil([this] { return answeredAt.has_value(); }, 0.01f));
    ASSERT_EQ(requests.size(), 1u) << "one claim per offer";
    EXPECT_EQ(requests[0].token, Token::GE);
    ASSERT_TRUE(requests[0].bonusItems);
    // The claim carries the bonus in sorted order, although the offer was passed in and stored
    // with the card first.
    EXPECT_EQ((*requests[0].bonusItems)[0].id, "CO") << "the sorted bonus";
    EXPECT_EQ(claimed, (std::vector<std::pair<Token, std::string>>{{Token::GE, "c_wooden"}}));
    // The bonus is in the mirror at once; the granted items only when the presentation ends.
    EXPECT_EQ(manager->Inventory.Coins.Value, coinsBefore + 40);
    // With gems the claim counts at once and the buttons go, while the items stay behind their
    // question marks until the delay has run.
    EXPECT_TRUE(rewards->Current()->bonusClaimed);
    EXPECT_FALSE(bonus->purchaseButton->gameObject()->activeSelf());
    EXPECT_FALSE(bonus->skipButon->gameObject()->activeSelf());
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, true}));
    // The two waits bracket the 0.2 s delay: still hidden from 0.15 s, revealed by 0.25 s. One
    // step of overshoot stays on the right side of both limits.
    StepUntil([this] { return Engine::Time::time() >= *answeredAt + 0.15f; }, 0.01f);
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, true}));
    StepUntil([this] { return Engine::Time::time() >= *answeredAt + 0.25f; }, 0.01f);
    EXPECT_EQ(Hidden(), (std::vector<bool>{false, false})) << "pictures 0.2 s after the answer";

    rewards->Next();
    ASSERT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Summary);
    // Leaving the bonus stage must return its views to the pool, as the summary shows the same
    // items from a pool of its own.
    EXPECT_TRUE(bonus->visualizerPool.Spawned.empty());
    EXPECT_TRUE(summary->uiElement->IsVisible());
    EXPECT_EQ(Ids(summary->itemsPool), (std::vector<std::string>{"CO", "c_cardboard", "card_alien"}));
    // The delay grows by 0.2 s per view, starting at 0.2, and the bonus row counts from 0.2 again.
    // Floats are compared exactly here, so the computed delays must equal these literals to the
    // last bit.
    EXPECT_EQ(Delays(summary->itemsPool), (std::vector<float>{0.2f, 0.4f, 0.6f}));
    EXPECT_TRUE(summary->bonusTemplate->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(Ids(summary->bonusPool), (std::vector<std::string>{"CO", "card_alien"}));
    EXPECT_EQ(Delays(summary->bonusPool), (std::vector<float>{0.2f, 0.4f}));
    rewards->Next();
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Summary)
        << "the summary locks the tap 0.5 s";
    // 0.6 s passes the 0.5 s lock, so the same tap that was ignored above now ends the
    // presentation.
    StepFor(0.6f);
    rewards->Next();
    // No current description means that the presentation is over, and ending it also empties the
    // pools.
    EXPECT_EQ(rewards->Current(), nullptr);
    EXPECT_TRUE(summary->itemsPool.Spawned.empty());
    // 140 is the bonus of 40 that was credited on the answer plus the 100 coins among the granted
    // items. A bonus credited again at the end would give 180.
    EXPECT_EQ(manager->Inventory.Coins.Value, coinsBefore + 140);
}

TEST_F(RewardBonusEndToEndTest, AnAdvertsBonusIsRevealedHalfASecondAfterTheAnswer) {
    // No gems at all, so the claim cannot have been paid for with them.
    SignIn(0, offer);
    MakeMenu();
    RewardDescription::Create(granted).SetBonus(offer).SetChestId("c_wooden").Reward();
    for (int tap = 0; tap < 3; ++tap) {
        rewards->Next();
    }
    ASSERT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Bonus);
    bonus->OnWatchAd();
    ASSERT_TRUE(StepUntil([this] { return answeredAt.has_value(); }, 0.01f));
    EXPECT_EQ(requests.at(0).token, Token::AD);
    // The two waits bracket half a second: unclaimed at 0.45 s, claimed by 0.55 s. Unlike a
    // purchase with gems, the answer alone does not mark the bonus as claimed.
    StepUntil([this] { return Engine::Time::time() >= *answeredAt + 0.45f; }, 0.01f);
    EXPECT_FALSE(rewards->Current()->bonusClaimed);
    StepUntil([this] { return Engine::Time::time() >= *answeredAt + 0.55f; }, 0.01f);
    EXPECT_TRUE(rewards->Current()->bonusClaimed);
}

TEST_F(RewardBonusEndToEndTest, ASkippedOrRefusedBonusLeavesTheSummaryWithoutIt) {
    struct Case {
        const char* name;
        bool skip;
    };
    for (const Case c : {Case{"skipped", true}, Case{"refused", false}}) {
        // No bonus is held on offer by the backend: a claim is refused.
        SignIn(100, {});
        MakeMenu();
        RewardDescription::Create(granted).SetBonus(offer).SetChestId("c_wooden").Reward();
        for (int tap = 0; tap < 3; ++tap) {
            rewards->Next();
        }
        ASSERT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Bonus) << c.name;
        if (c.skip) {
            // Skipping moves on within the call and needs no stepping, whereas a refusal has to
            // travel to the backend and back first.
            bonus->OnSkip();
        } else {
            bonus->OnPurchaseBonus();
            ASSERT_TRUE(StepUntil([this] {
                // Waits for any other stage, so that landing on a wrong one is reported by the
                // check below rather than as a timeout.
                return rewards->CurrentStageId() != RewardManager::StageId::Bonus;
            })) << c.name;
        }
        EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Summary) << c.name;
        EXPECT_FALSE(rewards->Current()->bonusClaimed) << c.name;
        // Checks the row that holds the template, so its heading or frame cannot stay behind
        // without any items in it.
        EXPECT_FALSE(summary->bonusTemplate->transform()->parent()->gameObject()->activeSelf()) << c.name;
        EXPECT_TRUE(summary->bonusPool.Spawned.empty()) << c.name;
        EXPECT_EQ(summary->itemsPool.Spawned.size(), 3u) << c.name;
        // The parent of the rewards object is the menu, so all stages go with it. The member
        // pointers dangle until the next pass assigns them again in SignIn and MakeMenu.
        Engine::Object::DestroyImmediate(rewards->transform()->parent()->gameObject());
        Engine::Object::DestroyImmediate(manager->gameObject());
        Frame(0.02f);
        // The fixture lives through both passes, so recorded claims are cleared by hand.
        // answeredAt is left alone, as neither case reads it.
        requests.clear();
    }
}

TEST_F(RewardBonusEndToEndTest, ASingleItemWithoutABonusGetsNoSummary) {
    SignIn(0, {});
    MakeMenu();
    // One item, no bonus and no chest id: the shortest presentation there is, with a single
    // reveal.
    RewardDescription::Create({{"CO", "currency", 5}}).Reward();
    StepFor(0.3f);
    ASSERT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Item);
    rewards->Next();
    // One tap ends it straight from the item stage. With the three items of the other tests, a
    // summary would follow here.
    EXPECT_EQ(rewards->Current(), nullptr);
    EXPECT_FALSE(summary->uiElement->IsVisible());
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
