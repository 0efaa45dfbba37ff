// The trophy road screen built in code: cards and marks made once per road and remade when it changes,
// the card states and slider value for a table of totals and claims, the explanation of a ready card that
// is not the first, the rank label, and the friend markers.
#include "TrophyRoadScreen.h"
#include "engine/core/Testing.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/assets/DownloadManager.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "menu/toolkit/ScrollRectTween.h"
#include "models/InventoryHero.h"
#include "models/UserDataModel.h"
#include "online/containers/Title.h"
#include "online/tests/ManagerFixture.h"
#include "progression/trophyroad/TrophyRoadRules.h"
#include "ui/localization/Localization.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::PlayerProfileModel;
using Lumio::Shared::Models::TrophyRoad;

// Rank starts are items 2 and 4, so the steps along the road read II, I, II, I. The ids mix small
// cards (CO, GE) with big ones, and h_shark is the one that the fixture gives a full explanation.
TrophyRoad FiveItems() {
    TrophyRoad road;
    road.items = {{10, "CO", 100},
                  {50, "c_wooden", 1},
                  {100, "h_shark", 1},
                  {150, "ability_double_jump", 1},
                  {200, "GE", 50}};
    road.RankIndexes = {2, 4};
    return road;
}

// Builds the whole screen over a manager whose data the tests set by hand. The usual path is
// SetProgress, then road()->Refresh(), then Cards() or Points() to look up what the screen now
// shows.
class TrophyRoadScreenTest : public Networking::Testing::ManagerFixture {
protected:
    // The order matters: SetProgress writes through lumio, so the manager must exist first, and
    // road() is used only after Build. The popup is closed at the start so that a later IsOpen
    // means that a tap opened it.
    TrophyRoadScreenTest() {
        TrophyRoadScreen::RegisterTypes();
        lumio = MakeManager();
        Networking::Title::TrophyRoad().Value = FiveItems();
        SetProgress(0, 0);
        screen.Build();
        screen.videoPopup->Close();
        screen.Show();
        // h_shark has a full entry and CO just a name, which shows that an entry alone is not
        // enough to give a card its info icon.
        road()->Infos = {
            {"h_shark", "#h_shark_name", "#h_shark_title", "#h_shark_description", "Videos/Test"},
            {"CO", "#coins", "", "", ""}};
    }
    // The practice selection is static and outlives the screen, so it is cleared to keep one
    // test's hero and actions out of the next.
    ~TrophyRoadScreenTest() override {
        Gameplay::PracticeRoomManager::SelectedHeroId.reset();
        Gameplay::PracticeRoomManager::ExtraRagdollActions.clear();
    }

    TrophyRoadManager* road() const { return screen.road; }

    // Puts the whole total on one hero and M in new user data. The card tests call Refresh
    // afterwards so that the screen reads both.
    void SetProgress(std::int32_t total, std::int32_t maxClaimed) {
        auto hero = std::make_shared<Lumio::Shared::Models::InventoryHero>("h_panda");
        hero->trophy = total;
        lumio->Inventory.Heroes.Value = {hero};
        auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        data->playerInfo.trophyRoad.maxRewardClaimedTrophies = maxClaimed;
        lumio->User.Data.Value = data;
    }

    // Looks the cards up by name prefix on each call, so a list taken earlier can be compared with
    // the present one to see whether cards were remade.
    std::vector<TrophyRoadItemVisualizer*> Cards() const {
        return TrophyRoadScreen::Live<TrophyRoadItemVisualizer>(screen.cards, "vis_");
    }
    std::vector<TrophyRoadPoint*> Points() const {
        return TrophyRoadScreen::Live<TrophyRoadPoint>(screen.points, "point_");
    }
    // Markers are placed beside their template, so the search starts at the template's parent.
    std::vector<TrophyRoadFriend*> Markers() const {
        return TrophyRoadScreen::Live<TrophyRoadFriend>(
            road()->friendTemplate->transform()->parent()->gameObject(), "friend_");
    }
    static std::string Text(const UI::LocalizedText* text) { return text->GetTextValue(); }

    Networking::LumioManager* lumio = nullptr;
    TrophyRoadScreen screen;
};

// Names count from 1 while indexes count from 0, so item 0 is vis_1 and point_1. The last mark has
// no later rank start, so its steps text is empty, though it keeps the larger scale of a rank
// item.
TEST_F(TrophyRoadScreenTest, OneCardAndOneMarkPerItemNamedInRoadOrder) {
    road()->Refresh();
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 5u);
    const bool big[] = {false, true, true, true, false};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->gameObject()->name(), "vis_" + std::to_string(i + 1));
        EXPECT_EQ(cards[i]->ItemId(), FiveItems().items[i].id);
        EXPECT_EQ(cards[i]->transform()->Find("BigMark") != nullptr, big[i]);
    }
    const auto points = Points();
    ASSERT_EQ(points.size(), 5u);
    const float scales[] = {1.15f, 0.8f, 1.15f, 0.8f, 1.15f};
    const char* steps[] = {"II", "I", "II", "I", ""};
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i]->gameObject()->name(), "point_" + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(points[i]->transform()->localScale().x, scales[i]);
        EXPECT_EQ(Text(points[i]->rankText.Get()), steps[i]);
        EXPECT_EQ(Text(points[i]->trophyText.Get()),
                  "<sprite name=trophy>" + std::to_string(FiveItems().items[i].requiredTrophies));
    }
    // The templates stay hidden.
    EXPECT_FALSE(road()->smallItemTemplate->gameObject()->activeSelf());
    EXPECT_FALSE(road()->sliderPointTemplate->gameObject()->activeSelf());
}

// A change in progress keeps the same card objects, while a new amount in one item replaces all
// five, not just the fourth.
TEST_F(TrophyRoadScreenTest, CardsAreRemadeOnlyWhenAnItemChanges) {
    road()->Refresh();
    const auto before = Cards();
    SetProgress(60, 10);
    road()->Refresh();
    EXPECT_EQ(Cards(), before); // states change in place

    Networking::Title::TrophyRoad().Value.items[3].amount = 2;
    road()->Refresh();
    const auto after = Cards();
    ASSERT_EQ(after.size(), 5u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NE(after[i], before[i]);
        EXPECT_EQ(after[i]->gameObject()->name(), "vis_" + std::to_string(i + 1));
    }
    EXPECT_EQ(after[3]->Target()->amount, 2);
    EXPECT_EQ(Points().size(), 5u);
}

// The slider follows the total alone: at 60 it is the same with 0 and with 10 claimed. Below the
// first threshold, total 9 gives 0.5 * 9 / 10 / 5 = 0.09; beyond the last, 900 rests at 4.5 / 5 =
// 0.9.
TEST_F(TrophyRoadScreenTest, CardStatesAndSliderFollowTotalAndClaims) {
    const struct {
        const char* name;
        std::int32_t total;
        std::int32_t maxClaimed;
        std::int32_t ready;
        std::vector<bool> claimed;
        float slider;
    } cases[] = {
        {"below the first threshold",
         9,
         0,
         -1,
         {false, false, false, false, false},
         0.5f * 9.0f / 10.0f / 5.0f},
        {"equal to a threshold: ready", 10, 0, 0, {false, false, false, false, false}, 0.5f / 5.0f},
        {"with M equal to it: claimed", 10, 10, -1, {true, false, false, false, false}, 0.5f / 5.0f},
        {"two reached: only the first is ready",
         60,
         0,
         0,
         {false, false, false, false, false},
         TrophyRoadRules::GetSliderPosition(FiveItems(), 60)},
        {"after one claim the second",
         60,
         10,
         1,
         {true, false, false, false, false},
         TrophyRoadRules::GetSliderPosition(FiveItems(), 60)},
        {"beyond the last", 900, 200, -1, {true, true, true, true, true}, 4.5f / 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetProgress(c.total, c.maxClaimed);
        road()->Refresh();
        const auto cards = Cards();
        ASSERT_EQ(cards.size(), 5u);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            // A ready value of -1 equals no index, so in those rows no card may be ready.
            const bool ready = static_cast<std::int32_t>(i) == c.ready;
            EXPECT_EQ(cards[i]->ReadyToClaim(), ready);
            EXPECT_EQ(cards[i]->enableOnReadyToClaim.front()->activeSelf(), ready);
            EXPECT_EQ(cards[i]->Claimed(), c.claimed[i]);
            // A claimed card stays tappable only when it has something to explain.
            EXPECT_EQ(cards[i]->button->Interactable(), !c.claimed[i] || cards[i]->ItemId() == "h_shark");
            EXPECT_EQ(cards[i]->infoIcon->gameObject()->activeSelf(), cards[i]->ItemId() == "h_shark");
        }
        // The test for -1 comes first, because the cast would turn it into a huge index.
        EXPECT_EQ(road()->ClaimableCard(), c.ready < 0 ? nullptr : cards[static_cast<std::size_t>(c.ready)]);
        EXPECT_FLOAT_EQ(road()->progressSlider->value(), c.slider);
        EXPECT_EQ(Text(road()->totalTrophyText.Get()), "<sprite name=trophy>" + std::to_string(c.total));
    }
}

// Items 0, 1 and 2 are claimed, but 0 and 2 are drawn as rank marks and keep full alpha, so only
// mark 1 fades. Item 3 is next, and the first rank start at or after it is 4, at position 1, hence
// the rank.
TEST_F(TrophyRoadScreenTest, ClaimedMarksFadeExceptRankMarks) {
    SetProgress(120, 100);
    road()->Refresh();
    const auto points = Points();
    const float alphas[] = {1.0f, 0.6f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(points[i]->canvasGroup->alpha(), alphas[i]);
    }
    EXPECT_EQ(road()->currentRank, 1);
}

// With 50 claimed and 150 reached, h_shark (100) and the ability (150) are both within reach, but
// only the first is claimable. A tap on the other, or on a claimed card, leads to the explanation
// instead of a claim, as ClaimInFlight shows; without an entry nothing opens.
TEST_F(TrophyRoadScreenTest, ASecondReadyCardOpensItsExplanationAndSetsThePracticeHero) {
    SetProgress(150, 50); // c_wooden claimed; h_shark and the ability reached
    road()->Refresh();
    const auto cards = Cards();
    ASSERT_EQ(road()->ClaimableCard(), cards[2]);
    // The ability (reached, not the first) has no explanation: nothing happens.
    road()->OnClicked(cards[3]);
    EXPECT_FALSE(screen.videoPopup->IsOpen());
    EXPECT_FALSE(road()->ClaimInFlight());

    SetProgress(150, 100); // h_shark claimed now: tapping it explains it
    road()->Refresh();
    // Filled beforehand so that the test can see the hero's explanation clear it.
    Gameplay::PracticeRoomManager::ExtraRagdollActions = {"double_jump"};
    road()->OnClicked(Cards()[2]);
    EXPECT_TRUE(screen.videoPopup->IsOpen());
    EXPECT_EQ(Gameplay::PracticeRoomManager::SelectedHeroId, std::optional<std::string>("h_shark"));
    EXPECT_TRUE(Gameplay::PracticeRoomManager::ExtraRagdollActions.empty());
    EXPECT_FALSE(road()->ClaimInFlight());
}

// The selected action is the id without its ability_ prefix. For ability_revive_teammates the
// earlier selection must survive, which is why the test fills it with a value of its own.
TEST_F(TrophyRoadScreenTest, AbilityExplanationsSelectTheAbilityButReviveLeavesTheSelectionAlone) {
    const struct {
        const char* id;
        std::vector<std::string> actions;
    } cases[] = {
        {"ability_double_jump", {"double_jump"}},
        {"ability_revive_teammates", {"kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Networking::Title::TrophyRoad().Value.items[3].id = c.id;
        road()->Infos = {{c.id, "", "", "", "Videos/Test"}};
        // All five items are claimed, so the tap explains the card and does not try to claim it.
        SetProgress(200, 200);
        road()->Refresh();
        Gameplay::PracticeRoomManager::ExtraRagdollActions = {"kept"};
        // The first case leaves the popup open; closing it makes the check below speak for this
        // case alone.
        screen.videoPopup->Close();
        road()->OnClicked(Cards()[3]);
        EXPECT_TRUE(screen.videoPopup->IsOpen());
        EXPECT_EQ(Gameplay::PracticeRoomManager::ExtraRagdollActions, c.actions);
    }
}

// With no entry for the id there is nothing to show: the tap logs one error and leaves the popup
// closed. The log is cleared after Refresh so that the list holds only what the tap wrote.
TEST_F(TrophyRoadScreenTest, GameModeItemsWithoutAnEntryLogTheMissingInfo) {
    Networking::Title::TrophyRoad().Value.items[3].id = "game_event_paint";
    SetProgress(200, 200);
    road()->Refresh();
    log.Clear();
    road()->OnClicked(Cards()[3]);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Unable to find Event Visualizer Info"});
    EXPECT_FALSE(screen.videoPopup->IsOpen());
}

// The mark before the label is treated like the last claimed item. Mark 1 makes item 2 the next,
// which is itself the start at position 0; mark 2 makes item 3 the next, and the first start from
// there is 4, at position 1.
TEST_F(TrophyRoadScreenTest, TheRankLabelNamesTheRankOfTheMarkBeforeIt) {
    road()->Refresh();
    const auto points = Points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Marks go to x = 0, 100, 200, 300 and 400, so the label positions in the table fall
        // clearly between them.
        points[i]->transform()->SetPosition(Engine::Vector3(100.0f * static_cast<float>(i), 0.0f, 0.0f));
    }
    const struct {
        float labelX;
        const char* key;
        std::int32_t rank;
    } cases[] = {
        {-50.0f, "Beginner", 0}, // before every mark: mark 0
        {150.0f, "Beginner", 0}, // past mark 1: the next item 2 still begins the first rank
        {250.0f, "Capable", 1},  // past mark 2
        {450.0f, "Capable", 1},  // past the last mark
        {50.0f, "Beginner", 0},  // back again: rewritten as the rank changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labelX);
        road()->viewRankLabel->transform()->SetPosition(Engine::Vector3(c.labelX, 0.0f, 0.0f));
        road()->OnScroll(Engine::Vector2());
        EXPECT_EQ(road()->viewRank, c.rank);
        EXPECT_EQ(road()->viewRankLabel->DictKey(), c.key);
        EXPECT_EQ(road()->viewRankBackground->color(),
                  road()->viewRankColors[static_cast<std::size_t>(c.rank)]);
    }
}

TEST_F(TrophyRoadScreenTest, FriendMarkersShowTheNearestAndAreKeptAcrossUpdates) {
    SetProgress(1000, 0);
    auto& profiles = lumio->Friends.Profiles;
    const auto add = [&](const std::string& id, std::int32_t trophies) {
        PlayerProfileModel profile;
        profile.id = id;
        profile.displayName = "name " + id;
        profile.stats.totalTrophies = trophies;
        profiles[id] = profile;
    };
    for (int i = 0; i < 28; ++i) {
        // Friend i is 10 * i away from the player's 1000, by turns above and below, so 24 places
        // go to near0 up to near23, which is 230 away.
        add("near" + std::to_string(i), 1000 + (i % 2 == 0 ? 1 : -1) * (10 * i)); // within 270
    }
    add("below", 500);
    add("above", 1600);
    // 28 near + below = 29 > 24: the farthest near ones and both far ones drop out.
    road()->maxFriendCount = 24;
    road()->UpdateFriends();
    auto markers = Markers();
    ASSERT_EQ(markers.size(), 24u);
    ASSERT_EQ(road()->Friends.size(), 24u);
    for (std::size_t i = 1; i < road()->Friends.size(); ++i) {
        // Friends are chosen by distance, but the list is kept in rising order of trophies.
        EXPECT_LE(road()->Friends[i - 1]->GetTotalTrophies(), road()->Friends[i]->GetTotalTrophies());
    }
    for (const auto* marker : markers) {
        EXPECT_EQ(marker->gameObject()->name(), "friend_" + marker->FriendId);
        EXPECT_NE(marker->FriendId, "above");
        EXPECT_NE(marker->FriendId, "below");
    }

    // With room for 25 the friend 500 below wins over the one 600 above.
    road()->maxFriendCount = 29;
    road()->UpdateFriends();
    markers = Markers();
    ASSERT_EQ(markers.size(), 29u);
    const auto has = [&](const std::string& id) {
        return std::any_of(markers.begin(), markers.end(), [&](const auto* m) { return m->FriendId == id; });
    };
    EXPECT_TRUE(has("below"));
    EXPECT_FALSE(has("above"));

    // The same set makes no new markers.
    const auto kept = markers;
    road()->UpdateFriends();
    auto again = Markers();
    // Both lists are sorted by address, so the comparison asks whether the same marker objects are
    // there, whatever their order.
    std::sort(again.begin(), again.end());
    auto sortedKept = kept;
    std::sort(sortedKept.begin(), sortedKept.end());
    EXPECT_EQ(again, sortedKept);

    // A friend level with the player sits under the player's slider position.
    add("level", 1000);
    road()->UpdateFriends();
    const auto level = std::find_if(road()->Friends.begin(), road()->Friends.end(),
                                    [](const auto& m) { return m->FriendId == "level"; });
    ASSERT_NE(level, road()->Friends.end());
    // A total of 1000 is beyond the last threshold, so the slider position is 0.9 and x is 0.9 *
    // 1000 - 5 = 895.
    EXPECT_FLOAT_EQ((*level)->rectTransform->anchoredPosition().x,
                    road()->GetSliderPosition(1000) * 1000.0f - 5.0f);
    EXPECT_EQ(Text((*level)->displayName.Get()), "name level");
}

// With 50 claimed and a total of 120, card 2 is ready and the view scrolls to it. With 100
// claimed, the next threshold of 150 is not reached, so the scroll goes to the configured 0.25.
TEST_F(TrophyRoadScreenTest, ShowingTheScreenScrollsToTheReadyCardANextFrame) {
    // A 200-wide horizontal view over 2000-wide content.
    auto* view = Engine::UI::RectTransform::Create(
        "View", screen.road->transform()->GetComponent<Engine::UI::RectTransform>());
    view->SetSizeDelta(Engine::Vector2(200.0f, 100.0f));
    auto* content = Engine::UI::RectTransform::Create("Content", view);
    content->SetAnchors(Engine::Vector2(0.0f, 0.5f), Engine::Vector2(0.0f, 0.5f));
    content->SetPivot(Engine::Vector2(0.0f, 0.5f));
    content->SetSizeDelta(Engine::Vector2(2000.0f, 100.0f));
    auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetVertical(false);
    scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Unrestricted);
    auto* tween = view->gameObject()->AddComponent<ScrollRectTween>();
    tween->scrollRect = scroll;
    tween->targetNormalizedPosition = Engine::Vector2(0.25f, 0.0f);
    tween->Init();
    road()->scrollRectTween = tween;

    const struct {
        const char* name;
        std::int32_t total;
        std::int32_t maxClaimed;
        bool toCard;
    } cases[] = {
        {"a ready card", 120, 50, true},
        {"nothing ready: the configured place", 120, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetProgress(c.total, c.maxClaimed);
        road()->Refresh();
        const auto cards = Cards();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i]->transform()->SetParent(content->transform(), false);
            // Cards stand 400 apart, which puts card 2 at 800, well away from the configured
            // place.
            cards[i]->transform()->SetLocalPosition(
                Engine::Vector3(400.0f * static_cast<float>(i), 0.0f, 0.0f));
        }
        // 0.9 is neither of the two expected places, so a scroll that does not happen is noticed.
        scroll->SetHorizontalNormalizedPosition(0.9f);
        road()->uiElement->Hide();
        road()->uiElement->Show();
        EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.9f); // not before the next frame
        Frame(0.02f);
        Frame(0.02f);
        // The card's place comes from the tween's own conversion, so this checks which target is
        // chosen, not the conversion itself.
        const float expected =
            c.toCard ? tween->WorldToNormalizedPosition(cards[2]->transform()->position()).x : 0.25f;
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), expected, 1e-4f);
        EXPECT_NE(expected, 0.9f);
        if (c.toCard) {
            EXPECT_GT(std::abs(expected - 0.25f), 0.01f); // the card's place, not the configured one
        }
    }
}

// Label and name are joined by a colon only when both exist. The name in an entry is a key for the
// language pack, so h_shark reads Shark.
TEST_F(TrophyRoadScreenTest, CardNamesJoinTheKindLabelAndTheExplanationsName) {
    MakePopups(); // the authored language pack
    road()->Infos = {{"h_shark", "h_shark", "", "", ""}, {"CO", "Free", "", "", ""}};
    road()->OnLanguageChanged(nullptr);
    const auto cards = Cards();
    // Filled after MakePopups, because the last row calls Translate while the table is built and
    // needs the language pack.
    const struct {
        std::size_t index;
        std::string text;
    } cases[] = {
        {0, "Free"},                                 // no kind label: the name alone
        {1, ""},                                     // neither a label nor an entry
        {2, "Hero: Shark"},                          // both
        {3, UI::Localization::Translate("Ability")}, // the label alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Text(cards[c.index]->itemName.Get()), c.text);
    }
}

// The marker's first size, 40 by 40, is the box for each picture. 200x100 is scaled by 40/200 to
// 40x20. The next picture, 50x100, must start from 40x40 again and give 20x40; measured against
// the 40x20 left by the first, it would shrink to 10x20.
TEST_F(TrophyRoadScreenTest, AvatarsFitInsideTheFirstSizeKeepingTheirAspect) {
    TrophyRoadFriend* marker = road()->friendTemplate.Get();
    const struct {
        int width;
        int height;
        Engine::Vector2 size;
    } cases[] = {
        {200, 100, {40.0f, 20.0f}}, // wide: full width
        {50, 100, {20.0f, 40.0f}},  // tall: full height
        {64, 64, {40.0f, 40.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        marker->SetAvatar(Engine::Texture2D::Create(c.width, c.height), Engine::Color::white);
        EXPECT_EQ(marker->avatar->rectTransform()->sizeDelta(), c.size);
    }
    // Without a texture the old one is removed and the colour alone is left.
    marker->SetAvatar(nullptr, Engine::Color::red);
    EXPECT_EQ(marker->avatar->texture(), nullptr);
    EXPECT_EQ(marker->avatar->color(), Engine::Color::red);
}

// A limit of 0 means no markers at all, not an unlimited number, even when a friend's profile is
// known.
TEST_F(TrophyRoadScreenTest, NoFriendMarkersWhenTheLimitIsZero) {
    PlayerProfileModel profile;
    profile.id = "f1";
    lumio->Friends.Profiles["f1"] = profile;
    road()->maxFriendCount = 0;
    road()->UpdateFriends();
    EXPECT_TRUE(Markers().empty());
    EXPECT_TRUE(road()->Friends.empty());
}

// A marker outlives its profile until the next UpdateFriends. A refresh in between logs one error
// and leaves the removal to that update.
TEST_F(TrophyRoadScreenTest, AFriendGoneFromTheProfilesShowsTheDefaultAvatarAndIsRemovedNextUpdate) {
    PlayerProfileModel profile;
    profile.id = "f1";
    profile.avatarUrl = "http://example.invalid/a.png";
    lumio->Friends.Profiles["f1"] = profile;
    {
        log.Clear();
        road()->UpdateFriends();
        // Refused at activation and again at the update's refresh; nothing is downloaded.
        const auto warnings = log.Messages(Engine::LogType::Warning);
        ASSERT_FALSE(warnings.empty());
        for (const auto& warning : warnings) {
            EXPECT_EQ(warning, "Avatar address refused (not https)");
        }
        EXPECT_TRUE(SharedUtility::DownloadManager::Queue().empty());
    }
    ASSERT_EQ(road()->Friends.size(), 1u);
    // A raw pointer, to be used only until the UpdateFriends below drops this friend.
    auto* marker = road()->Friends.front().Get();
    lumio->Friends.Profiles.clear();
    {
        log.Clear();
        marker->Refresh();
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{"Friend is null or not found"});
    }
    road()->UpdateFriends();
    EXPECT_TRUE(road()->Friends.empty());
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
