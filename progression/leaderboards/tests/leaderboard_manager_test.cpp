// The leaderboard screen with its tabs: the rows and pinned row of a received board, the ribbon, the page
// bar and its buttons, friends only, a board arriving for a switched-off tab, and the posted description.
#include "LeaderboardFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "lumio/client/Leaderboards.h"
#include "menu/MenuManager.h"
#include "menu/collection/CollectionRegistration.h"
#include "models/CatalogItem.h"
#include "models/JsonReader.h"
#include "models/SharedCatalog.h"
#include "models/UserDataModel.h"
#include "progression/leaderboards/BoardTabs.h"
#include "progression/leaderboards/DailyLeaderboardVisualizer.h"
#include "progression/leaderboards/HeroLeaderboardVisualizer.h"
#include "progression/leaderboards/LeaderboardManager.h"
#include "progression/leaderboards/LocalLeaderboardVisualizer.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/rewards/TheoreticalHeroVisualizer.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UIToggle.h"
#include "ui/UIToggleGroup.h"
#include "ui/localization/LocalizedUIText.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Queries::LeaderboardDescription;
using Lumio::Shared::Queries::LeaderboardEntry;

// Ranks count from 0, and an empty rank or score stands for an unranked player. The name is stored
// encoded under "n" and is made from the id, so a row that decodes it properly shows the id, which
// is what RowNames compares.
LeaderboardEntry ManagerEntry(const std::string& id, std::optional<std::int32_t> rank,
                              std::optional<float> score) {
    LeaderboardEntry entry;
    entry.entityId = id;
    entry.rank = rank;
    entry.score = score;
    entry.desctiption = LeaderboardDescription{};
    entry.desctiption->insert_or_assign("n", Lumio::Client::Modules::Leaderboards::EncodeString(id).Value());
    return entry;
}

// Puts the localized text and the engine label it writes to on the same object and links them, so
// the shown value can be read back.
UI::LocalizedUIText* Label(const std::string& name, Engine::Transform* parent) {
    auto* text = Engine::GameObject::Create(name, parent)->AddComponent<UI::LocalizedUIText>();
    text->text = text->gameObject()->AddComponent<Engine::UI::Label>();
    return text;
}

// Fills only the three texts the tests read. The same shape serves as the template for board rows
// and as the pinned row of the local player.
LeaderboardEntryVisualizer* Row(const std::string& name, Engine::Transform* parent) {
    auto* row = Engine::GameObject::Create(name, parent)->AddComponent<LeaderboardEntryVisualizer>();
    row->rankText = Label("Rank", row->transform());
    row->playerName = Label("Name", row->transform());
    row->scoreText = Label("Score", row->transform());
    return row;
}

// Builds a small screen by hand with one paginated tab, in place of the authored prefab. Tests
// drive it by calling Open, then Answer, and then read the spawned rows, the pinned row and the
// ribbon.
class LeaderboardManagerTest : public LeaderboardFixture {
protected:
    LeaderboardManagerTest() {
        auto* menu = Engine::GameObject::Create("Menu");
        // The menu stays inactive while objects and references are put together, and is switched
        // on at the end, so the components start with their fields already set.
        menu->SetActive(false);
        menu->AddComponent<MenuManager>();
        auto* object = Engine::GameObject::Create("Leaderboards", menu->transform());
        screenObject = Engine::GameObject::Create("Screen", object->transform());
        // The screen's own object starts hidden; Open shows it, and that is what triggers the
        // first board request.
        screenObject->SetActive(false);
        screen = object->AddComponent<LeaderboardManager>();
        screen->uiElement = screenObject->AddComponent<UI::UIAutonomeElement>();
        auto* list = Engine::GameObject::Create("List", screenObject->transform());
        // The template row sits inside the list and the pinned row outside it, so the pinned one
        // is not part of the board's rows.
        screen->templateEntry = Row("Row", list->transform());
        screen->localPlayerEntry = Row("Pinned", screenObject->transform());
        screen->playerRibbonText = Label("Ribbon", screenObject->transform());
        screen->friendsOnlyToggle = Engine::GameObject::Create("FriendsOnly", screenObject->transform())
                                        ->AddComponent<UI::UIToggle>();
        pageBar = Engine::GameObject::Create("Pages", list->transform());
        screen->paginationPrevButton =
            Engine::GameObject::Create("Prev", pageBar->transform())->AddComponent<UI::UIButton>();
        screen->paginationNextButton =
            Engine::GameObject::Create("Next", pageBar->transform())->AddComponent<UI::UIButton>();
        screen->enableOnLoading = Engine::GameObject::Create("Loading", screenObject->transform());
        tab =
            Engine::GameObject::Create("Global", object->transform())->AddComponent<LeaderboardVisualizer>();
        tab->toggle = Engine::GameObject::Create("Tab", tab->transform())->AddComponent<UI::UIToggle>();
        tab->m_type = "global";
        tab->m_name = "main";
        tab->enablePagination = true;
        // The same tab fills both slots, so there is a single tab to open and its requests are the
        // only board requests to count.
        screen->globalTop = tab;
        screen->dailyTop = tab;
        menu->SetActive(true);
        Engine::Application::Step(0.02f);
    }

    // Shows the screen and runs one frame, after which the tests expect the first request to have
    // been sent.
    void Open() {
        screen->uiElement.Get()->Show();
        Engine::Application::Step(0.02f);
    }

    // Answers the last board request.
    void Answer(std::vector<LeaderboardEntry> entries, std::optional<std::vector<LeaderboardEntry>> search,
                std::uint32_t players) {
        // A fatal assertion in a void helper returns from the helper alone. It keeps back() from
        // being called on an empty list, but the calling test carries on.
        ASSERT_FALSE(transport->boardAnswers.empty());
        GetLeaderboardResponse response;
        response.entries = std::move(entries);
        response.searchResult = std::move(search);
        response.totalPlayerCount = players;
        // The callback stays in the list, so calling Answer again without a new request answers
        // the same one a second time.
        transport->boardAnswers.back()(response);
    }

    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (const auto& row : screen->EntrySpawned) {
            names.push_back(row.Get()->playerName.Get()->GetTextValue());
        }
        return names;
    }
    static std::string Shown(const Engine::Ref<UI::LocalizedText>& text) {
        return text.Get()->GetTextValue();
    }
    // Taking a member pointer lets one helper read either the rank or the score text of the pinned
    // row.
    std::string Pinned(Engine::Ref<UI::LocalizedText> LeaderboardEntryVisualizer::*field) const {
        return Shown(screen->localPlayerEntry.Get()->*field);
    }

    Engine::GameObject* screenObject = nullptr;
    Engine::GameObject* pageBar = nullptr;
    LeaderboardManager* screen = nullptr;
    LeaderboardVisualizer* tab = nullptr;
};

TEST_F(LeaderboardManagerTest, ShowingTheScreenFetchesTheFirstTabAndLaysOutItsBoard) {
    struct Case {
        const char* name;
        std::vector<LeaderboardEntry> entries;
        std::optional<std::vector<LeaderboardEntry>> search;
        std::vector<std::string> rows;
        std::string pinnedRank, pinnedScore, ribbon;
    };
    // Rank 0 is shown as "1", and as 0 of 300 players it gives the ribbon "%0". Without a rank the
    // pinned row shows "-" and "---". In the last case P2 is in both the entries and the search
    // result but gets one row, and the unranked P1 gets none.
    const std::vector<Case> cases{
        {"without the player",
         {ManagerEntry("P2", 0, 30), ManagerEntry("P3", 1, 20)},
         std::nullopt,
         {"P2", "P3"},
         "-",
         "---",
         "---"},
        {"the player first",
         {ManagerEntry("P1", 0, 40), ManagerEntry("P2", 1, 30)},
         std::vector{ManagerEntry("P1", 0, 40)},
         {"P1", "P2"},
         "1",
         "40",
         "%0"},
        {"the player unranked, one row per entity",
         {ManagerEntry("P2", 0, 30)},
         std::vector{ManagerEntry("P1", std::nullopt, std::nullopt), ManagerEntry("P2", 0, 30)},
         {"P2"},
         "-",
         "---",
         "---"},
    };
    Open();
    ASSERT_EQ(transport->boards.size(), 1u);
    EXPECT_EQ(transport->boards[0].fromRank, 0);
    EXPECT_EQ(transport->boards[0].toRank, 200);
    // The loading object is on from the request until an answer arrives; the loop checks that it
    // is off after each board.
    EXPECT_TRUE(screen->enableOnLoading.Get()->activeSelf());
    // All three answers go to the one open request, so each board also has to replace the rows and
    // texts left by the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.entries, c.search, 300);
        EXPECT_EQ(screen->Current(), tab);
        EXPECT_EQ(RowNames(), c.rows);
        EXPECT_EQ(Pinned(&LeaderboardEntryVisualizer::rankText), c.pinnedRank);
        EXPECT_EQ(Pinned(&LeaderboardEntryVisualizer::scoreText), c.pinnedScore);
        EXPECT_EQ(Shown(screen->playerRibbonText), c.ribbon);
        EXPECT_FALSE(screen->enableOnLoading.Get()->activeSelf());
    }
}

// Both ends of a page's range are included, so page 0 covers ranks 0 to 200 and page 1 starts at
// 201 and ends at 401. With 300 players, 201 is still in reach and Next shows; page 2 would start
// at 402, so Next goes away on page 1.
TEST_F(LeaderboardManagerTest, PagesMoveByTheirSizeAndStopBelowThePlayerCount) {
    Open();
    Answer({ManagerEntry("P2", 0, 30)}, std::nullopt, 300);
    EXPECT_TRUE(pageBar->activeSelf());
    EXPECT_TRUE(screen->paginationNextButton.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(screen->paginationPrevButton.Get()->gameObject()->activeSelf());

    // Goes through the button here and through the handlers further down, so the button's wiring
    // is covered as well as the paging itself.
    screen->paginationNextButton.Get()->Press();
    Engine::Application::Step(0.02f);
    ASSERT_EQ(transport->boards.size(), 2u);
    EXPECT_EQ(transport->boards[1].fromRank, 201);
    EXPECT_EQ(transport->boards[1].toRank, 401);
    Answer({ManagerEntry("P4", 201, 3)}, std::nullopt, 300);
    EXPECT_FALSE(screen->paginationNextButton.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(screen->paginationPrevButton.Get()->gameObject()->activeSelf());

    screen->OnPaginationNext(); // no page 2 with 300 players: logged, nothing sent
    EXPECT_EQ(transport->boards.size(), 2u);
    EXPECT_EQ(tab->paging.currentPage, 1);
    screen->OnPaginationPrev();
    ASSERT_EQ(transport->boards.size(), 2u); // page 0 comes from the cache
    // The row of the first answer is back without a new one being delivered, so the cached board
    // was laid out again.
    EXPECT_EQ(RowNames(), std::vector<std::string>{"P2"});
}

TEST_F(LeaderboardManagerTest, FriendsOnlyRefetchesWithoutTheCacheAndHidesThePageBar) {
    // The friend has to be known before the toggle is switched, because the request takes its
    // search ids from the friends at that moment.
    manager->Friends.Profiles["F1"] = {};
    Open();
    Answer({ManagerEntry("P2", 0, 30)}, std::nullopt, 300);
    // Switching off repeats the request made on opening, and the second switch on repeats the
    // first. Each must still send exactly one more request, which a cached answer would prevent.
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        const std::size_t sent = transport->boards.size();
        screen->friendsOnlyToggle.Get()->SetState(on);
        ASSERT_EQ(transport->boards.size(), sent + 1);
        const auto& request = transport->boards.back();
        // From 1 to 0 is an empty range: no ranked rows are asked for, and friends arrive only
        // through the search result. Switched off, the request is the normal first page again,
        // still with search ids but without F1.
        EXPECT_EQ(request.fromRank, on ? 1 : 0);
        EXPECT_EQ(request.toRank, on ? 0 : 200);
        EXPECT_EQ(request.searchIds->count("F1"), on ? 1u : 0u);
        Answer({}, std::vector{ManagerEntry("F1", 5, 2), ManagerEntry("P1", std::nullopt, std::nullopt)},
               300);
        EXPECT_EQ(pageBar->activeSelf(), !on);
    }
    // The loop ends with the toggle on, so finding it off afterwards shows that hiding the screen
    // resets it.
    screen->uiElement.Get()->Hide();
    Engine::Application::Step(0.02f);
    EXPECT_FALSE(screen->friendsOnlyToggle.Get()->IsOn());
}

TEST_F(LeaderboardManagerTest, ABoardForASwitchedOffTabIsKeptButNotShown) {
    Open();
    // The tab is switched off while its request is still open. The late answer is stored on the
    // tab, but it must not spawn rows or clear the loading object, which belong to whichever tab
    // is on.
    tab->SetVisibility(false, false);
    Answer({ManagerEntry("P2", 0, 30)}, std::nullopt, 300);
    ASSERT_TRUE(tab->leaderboard.has_value());
    EXPECT_TRUE(screen->EntrySpawned.empty());
    EXPECT_TRUE(screen->enableOnLoading.Get()->activeSelf());
}

TEST_F(LeaderboardManagerTest, TheDescriptionIsPostedOncePerChange) {
    // The hash of the last posted description is kept in the player preferences. One left from an
    // earlier run could match and suppress the first post expected here.
    Engine::PlayerPrefs::DeleteKey(PlayerDescription::LastPostedDescriptionHashKey);
    manager->Client.Auth.SetIsLoggedIn(true);
    auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
    data->displayName = "Ana";
    data->avatarUrl = "https://example.org/a.png";
    // Updating the user data is enough to send the description; the test makes no explicit call
    // for it.
    manager->User.Data.UpdateValue(data);
    ASSERT_EQ(transport->descriptions.size(), 1u);
    EXPECT_EQ(transport->descriptions[0].first, "P1");
    // Reports the post as done before asking again. The description is the same, so
    // UpdateDefaultEntry must send nothing.
    transport->descriptionAnswers[0].first();
    screen->UpdateDefaultEntry();
    EXPECT_EQ(transport->descriptions.size(), 1u);
    // Works on a copy, so the data object already handed over stays as it was and the new name
    // arrives as a change of value.
    auto renamed = std::make_shared<Lumio::Shared::Models::UserDataModel>(*data);
    renamed->displayName = "Bea";
    manager->User.Data.UpdateValue(renamed);
    EXPECT_EQ(transport->descriptions.size(), 2u);
}

TEST_F(LeaderboardManagerTest, TheCountryTabFollowsTheAccountAndHidesWithoutACountry) {
    using Lumio::Shared::Models::CountryCode;
    auto* local =
        Engine::GameObject::Create("Local", screen->transform())->AddComponent<LocalLeaderboardVisualizer>();
    local->m_type = "local";
    local->Check(); // no account yet: left as it is
    EXPECT_TRUE(local->gameObject()->activeSelf());
    EXPECT_EQ(local->m_name, "");
    struct Case {
        CountryCode country;
        bool shown;
        std::string name;
    };
    // The order of the rows matters. Unknown hides the tab but leaves the name "de" from the row
    // before, and FR then has to show the hidden tab again and rename it.
    for (const Case& c : {Case{CountryCode::DE, true, "de"}, Case{CountryCode::Unknown, false, "de"},
                          Case{CountryCode::FR, true, "fr"}}) {
        SCOPED_TRACE(c.name);
        SetCountry(c.country);
        local->Check();
        EXPECT_EQ(local->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(local->m_name, c.name);
    }
}

TEST_F(LeaderboardManagerTest, HeroSubTabsFollowTheInventoryByRarityAndTheFirstFetchesItsBoard) {
    using Lumio::Shared::Models::SharedCatalog;
    // The path is relative, so the test has to run from a directory that contains assets/backend.
    std::ifstream file("assets/backend/catalog.json");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<Lumio::Shared::Models::CatalogItem> items;
    ASSERT_TRUE(Lumio::Utility::JsonReader::ParseInto(text.str(), items));
    // The catalog is loaded before any tab is made, since the tabs are expected in the order
    // HeroTabOrder gives for the owned heroes.
    ASSERT_TRUE(SharedCatalog::Update(items));
    std::vector<std::string> owned;
    for (const auto& hero : manager->Inventory.Heroes) {
        owned.push_back(hero->id);
    }
    // With fewer than two heroes, the check of the tab order would prove nothing.
    ASSERT_GE(owned.size(), 2u);

    auto* heroObject = Engine::GameObject::Create("Heroes", screen->transform());
    auto* heroes = heroObject->AddComponent<HeroLeaderboardVisualizer>();
    heroes->m_type = "global";
    heroes->toggle = Engine::GameObject::Create("Tab", heroObject->transform())->AddComponent<UI::UIToggle>();
    auto* bar = Engine::GameObject::Create("Bar", heroObject->transform());
    auto* group = bar->AddComponent<UI::UIToggleGroup>();
    auto* subTab = Engine::GameObject::Create("SubTab", bar->transform())->AddComponent<LeaderboardHeroTab>();
    subTab->visualizer = subTab->gameObject()->AddComponent<TheoreticalHeroVisualizer>();
    subTab->toggle = subTab->gameObject()->AddComponent<UI::UIToggle>();
    subTab->toggle.Get()->toggleGroup = group;
    heroes->templateHeroTab = subTab;
    // Ties the hero tab to the screen by hand, because it is added after the fixture has already
    // started the screen.
    heroes->SetModule(screen);
    screen->heroTop = heroes;
    Engine::Application::Step(0.02f);
    EXPECT_FALSE(subTab->gameObject()->activeSelf()) << "the template hides";

    Open();
    // Opening has already requested a board for the fixture's own tab, so the hero board is
    // counted from here.
    const std::size_t sent = transport->boards.size();
    heroes->OnSceneReady();
    const auto order = BoardTabs::HeroTabOrder(owned);
    // A fatal check, because the loop indexes SpawnedTabs up to the size of the expected order.
    ASSERT_EQ(heroes->SpawnedTabs.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(heroes->SpawnedTabs[i].Get()->gameObject()->name(), order[i]);
    }
    ASSERT_GT(transport->boards.size(), sent);
    // Building the sub tabs also selects the first one: its hero id becomes the board name of both
    // the request and the hero tab.
    EXPECT_EQ(transport->boards.back().name, order.front());
    EXPECT_EQ(heroes->m_name, order.front());
    // The catalog is static and would otherwise stay loaded for the tests that follow.
    SharedCatalog::Reset();
}

} // namespace
} // namespace Vorn::Game::Menu::Testing

namespace Vorn::Game::Menu::Testing {
namespace {

// Uses the plain fixture rather than the hand-built screen, so references, board types and classes
// are checked as the prefab holds them.
TEST_F(LeaderboardFixture, TheAuthoredScreenIsWiredAndOpensOnTheDailyBoard) {
    // The component types are registered before the prefab is loaded, as the load has to create
    // components of these types.
    RegisterCollectionTypes();
    RegisterRewardsTypes();
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/Leaderboards/Leaderboards");
    ASSERT_NE(prefab, nullptr) << testing::PrintToString(log.Lines());
    auto* menu = Engine::GameObject::Create("Menu");
    // The menu shell must be there before the copy is placed under it, because the screen
    // initializes itself during Instantiate, with no frame in between.
    menu->AddComponent<MenuManager>();
    auto* copy = Engine::Instantiate(prefab, menu->transform(), false);
    auto* screen = copy->GetComponent<LeaderboardManager>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsInitialized()) << "it sets itself up under the menu shell";
    ASSERT_NE(screen->dailyTop.Get(), nullptr);
    ASSERT_NE(screen->templateEntry.Get(), nullptr);
    ASSERT_NE(screen->localPlayerEntry.Get(), nullptr);
    ASSERT_NE(screen->friendsOnlyToggle.Get(), nullptr);
    ASSERT_NE(screen->enableOnLoading.Get(), nullptr);
    // The slots are read as plain LeaderboardVisualizer pointers, so only a cast shows that each
    // holds the special class its board needs.
    EXPECT_NE(dynamic_cast<DailyLeaderboardVisualizer*>(screen->dailyTop.Get()), nullptr);
    EXPECT_NE(dynamic_cast<MVPLeaderboardVisualizer*>(screen->mvpTop.Get()), nullptr);
    EXPECT_NE(dynamic_cast<LocalLeaderboardVisualizer*>(screen->localTop.Get()), nullptr);
    EXPECT_NE(dynamic_cast<HeroLeaderboardVisualizer*>(screen->heroTop.Get()), nullptr);
    // The global and hero tabs share the type "global" and differ only by board name, which for
    // heroes is the hero id.
    const std::vector<std::pair<LeaderboardVisualizer*, std::string>> boards{
        {screen->dailyTop.Get(), "global:daily"},
        {screen->mvpTop.Get(), "global:mvp"},
        {screen->globalTop.Get(), "global"},
        {screen->localTop.Get(), "local"},
        {screen->heroTop.Get(), "global"}};
    for (const auto& [tab, type] : boards) {
        ASSERT_NE(tab, nullptr) << type;
        EXPECT_EQ(tab->m_type, type);
        EXPECT_NE(tab->toggle.Get(), nullptr) << type;
    }
    Engine::Application::Step(0.02f);
    screen->uiElement.Get()->Show();
    Engine::Application::Step(0.02f);
    ASSERT_FALSE(transport->boards.empty());
    EXPECT_EQ(transport->boards.back().type, "global:daily");
    EXPECT_EQ(transport->boards.back().name, "main");
    GetLeaderboardResponse board;
    // The board leaves out the local player, so one row is spawned for P2 and the ribbon has no
    // percentage to show.
    board.entries = std::vector{ManagerEntry("P2", 0, 12)};
    board.totalPlayerCount = 10;
    transport->boardAnswers.back()(board);
    ASSERT_EQ(screen->EntrySpawned.size(), 1u);
    EXPECT_EQ(screen->EntrySpawned[0].Get()->playerName.Get()->GetTextValue(), "P2");
    EXPECT_EQ(screen->playerRibbonText.Get()->GetTextValue(), "---");
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
