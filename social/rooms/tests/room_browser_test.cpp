/*
 * Tests finding and joining rooms: the search panel that builds a request, the paged list that
 * sends it and shows the answer, the rows that join a room, and the button that joins by code. The
 * fixture builds the panel, the list and one row template in code and lets a menu shell set the
 * list up. Listeners on the test backend record the fetch and join requests that arrive, so a test
 * can check both what was sent and that nothing was. The last test runs the same path on the
 * prefab.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ScriptableObject.h"
#include "lumio/schema/RoomMessages.h"
#include "match/GameplaySettings.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "online/containers/Title.h"
#include "social/friends/SocialText.h"
#include "social/friends/tests/SocialScreenFixture.h"
#include "social/rooms/JoinRoomWithCodeButton.h"
#include "social/rooms/RoomCreateUI.h"
#include "social/rooms/RoomListEntryUI.h"
#include "social/rooms/RoomListUI.h"
#include "social/rooms/RoomSearchUI.h"
#include "social/rooms/RoomsRegistration.h"
#include "social/widgets/DropdownVoiceChatUI.h"
#include "social/widgets/tests/DropdownBuilder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

namespace Models = Lumio::Shared::Models;
namespace Queries = Lumio::Shared::Queries;
using Testing::Build;

/// A room of two groups of three spots with these ids (empty for a free spot).
Models::RoomModel RoomWith(const std::string& id, std::vector<std::optional<std::string>> spots) {
    Models::RoomModel room;
    room.id = id;
    room.groups =
        std::vector<Models::RoomMemberGroup>{Models::RoomMemberGroup(3), Models::RoomMemberGroup(3)};
    // A short list leaves the remaining spots free and entries past the sixth are ignored. Entry 4
    // lands in group 4 / 3 = 1 at spot 4 % 3 = 1.
    for (std::size_t i = 0; i < spots.size() && i < 6; ++i) {
        (*(*room.groups)[i / 3].members)[i % 3].id = spots[i];
    }
    return room;
}

// The order in the constructor matters: offers and catalogue first, then the dropdowns that read
// them, then the list, and last the menu shell that sets the list up. The vectors fill only when
// the backend handles a request, so a test has to step time before it reads them.
class RoomBrowserTest : public Menu::Testing::SocialScreenFixture {
protected:
    RoomBrowserTest() {
        RegisterRoomsTypes();
        // The join lock is a static and outlives a test, so it is released here or a lock left by
        // an earlier test could swallow this test's first join.
        RoomListEntryUI::lockJoinUntilTime = 0.0f;
        auto& offers = Networking::Title::Settings::Room().Value;
        offers.modes = {"brawl", "football"};
        offers.scenes = {"Arena_Both", "Arena_Brawl"};
        offers.voiceChat = {Models::VoiceChatOption::Off, Models::VoiceChatOption::On};
        catalogue = Engine::ScriptableObject::CreateInstance<Gameplay::GameplaySettings>();
        for (auto mode : {Gameplay::GameplayMode::Brawl, Gameplay::GameplayMode::Football}) {
            Gameplay::GameMode entry;
            entry.m_Settings.mode = mode;
            catalogue->allModes.push_back(entry);
        }
        // The two arenas differ on purpose: Arena_Both hosts brawl and football, Arena_Brawl hosts
        // brawl alone. That makes football with Arena_Brawl a pair that does not fit, which the
        // filter test needs.
        for (const auto& [id, modes] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"Arena_Both", {"brawl", "football"}}, {"Arena_Brawl", {"brawl"}}}) {
            Gameplay::SceneSettings scene;
            scene.id = id;
            scene.supportedModes = modes;
            catalogue->allScenes.push_back(scene);
        }
        backend->Host().Server().Messages().AddListener<Queries::FetchRoomsRequest>(
            [this](const std::int32_t&, const Queries::FetchRoomsRequest& r) { fetches.push_back(r); });
        backend->Host().Server().Messages().AddListener<Queries::JoinRoomRequest>(
            [this](const std::int32_t&, const Queries::JoinRoomRequest& r) {
                joins.push_back(r.id.value_or(""));
            });

        auto* searchObject = Engine::GameObject::Create("Search");
        // Kept inactive until the references below are filled in, so the panel does not wake with
        // empty dropdowns.
        searchObject->SetActive(false);
        search = searchObject->AddComponent<RoomSearchUI>();
        search->uiElement = MakeElement("SearchElement");
        auto modes = Build<DropdownEventUI, DropdownStringEntryUI>("SearchMode");
        modes.dropdown->gameplaySettings = catalogue;
        modes.dropdown->defaultOptions = {"#any_mode"};
        auto arenas = Build<DropdownSceneUI, DropdownSceneEntryUI>("SearchArena");
        arenas.dropdown->gameplaySettings = catalogue;
        arenas.dropdown->eventDropdown = modes.dropdown;
        arenas.dropdown->defaultOptions = {"#any_arena"};
        auto voice = Build<DropdownVoiceChatUI, DropdownIntegerEntryUI>("SearchVoice");
        // The voice dropdown works on integers, and -1 is the entry for any voice setting; the
        // filter test shows 0 giving Off and 1 giving On.
        voice.dropdown->defaultOptions = {-1};
        search->eventDropdown = modes.dropdown;
        search->sceneDropdown = arenas.dropdown;
        search->voiceChatDropdown = voice.dropdown;
        for (Engine::Component* dropdown :
             std::initializer_list<Engine::Component*>{modes.dropdown, arenas.dropdown, voice.dropdown}) {
            dropdown->gameObject()->SetActive(true);
        }

        auto* listObject = Engine::GameObject::Create("RoomList");
        list = listObject->AddComponent<RoomListUI>();
        list->uiElement = MakeElement("RoomListElement");
        list->searchUI = search;
        search->listUI = list;
        auto* content = Engine::GameObject::Create("Content");
        auto* rowObject = Engine::GameObject::Create("Row");
        rowObject->transform()->SetParent(content->transform(), false);
        auto* row = rowObject->AddComponent<RoomListEntryUI>();
        row->roomListUI = list;
        row->codeText = MakeText("Code", rowObject);
        row->playerCountText = MakeText("Players", rowObject);
        row->joinButon = MakeButton("Join", rowObject);
        list->template_ = row;
        auto* pagination = Engine::GameObject::Create("Pagination");
        pagination->transform()->SetParent(content->transform(), false);
        list->paginationPrevButton = MakeButton("Prev", pagination);
        list->paginationNextButton = MakeButton("Next", pagination);
        list->enableOnNothingFound = Engine::GameObject::Create("NothingFound");
        searchObject->SetActive(true);
        Frame(0.02f);
        // The menu shell sets its modules up as it wakes.
        auto* menuObject = Engine::GameObject::Create("Menu");
        // The shell must find roomListUI filled in when it wakes, so the object is switched on
        // only after the assignment. The check on IsInitialized below proves the list was set up
        // this way.
        menuObject->SetActive(false);
        menuObject->AddComponent<Menu::MenuManager>()->roomListUI = list;
        menuObject->SetActive(true);
        EXPECT_TRUE(list->IsInitialized());
        search->uiElement->Show();
        search->uiElement->Hide();
    }

    int Fetches() const { return static_cast<int>(fetches.size()); }

    Gameplay::GameplaySettings* catalogue = nullptr;
    RoomSearchUI* search = nullptr;
    RoomListUI* list = nullptr;
    std::vector<Queries::FetchRoomsRequest> fetches;
    std::vector<std::string> joins;
};

// Checks which choices become filters. The \"any\" entries leave their field unset, football with
// Arena_Brawl keeps the mode and drops the arena because that arena does not host it, and an arena
// chosen without a mode is not sent either. Sorting, privacy and room state are the same in each
// request.
TEST_F(RoomBrowserTest, TheRequestCarriesOnlyConcreteFilters) {
    const struct {
        const char* name;
        std::string mode;
        std::string arena;
        int voice;
        std::optional<std::vector<std::string>> modes;
        std::optional<std::vector<std::string>> scenes;
        std::optional<Models::VoiceChatOption> voiceChat;
    } cases[] = {
        {"any of everything", "#any_mode", "#any_arena", -1, std::nullopt, std::nullopt, std::nullopt},
        {"a mode and its arena", "brawl", "Arena_Brawl", 1, std::vector<std::string>{"brawl"},
         std::vector<std::string>{"Arena_Brawl"}, Models::VoiceChatOption::On},
        {"an arena that does not host the mode", "football", "Arena_Brawl", 0,
         std::vector<std::string>{"football"}, std::nullopt, Models::VoiceChatOption::Off},
        {"an arena without a mode", "#any_mode", "Arena_Both", -1, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        search->eventDropdown->Select(c.mode);
        search->sceneDropdown->SetSelected(c.arena);
        search->voiceChatDropdown->Select(c.voice);
        const Queries::FetchRoomsRequest request = search->GenerateRequest();
        EXPECT_EQ(request.sort, Models::RoomSorting::Nearest) << c.name;
        EXPECT_EQ(request.privacy, std::optional<Models::RoomPrivacy>(Models::RoomPrivacy::Public)) << c.name;
        EXPECT_EQ(request.state, std::optional<Models::RoomState>(Models::RoomState::Idle)) << c.name;
        EXPECT_EQ(request.modes, c.modes) << c.name;
        EXPECT_EQ(request.scenes, c.scenes) << c.name;
        EXPECT_EQ(request.voiceChat, c.voiceChat) << c.name;
        EXPECT_FALSE(request.countries.has_value()) << c.name;
    }
}

// A page shows 30 rooms, but 31 are asked for, so that the extra one tells whether a next page
// exists. Pages count from 0: page 0 skips 0 rooms and page 1 skips 1 * 30 = 30.
TEST_F(RoomBrowserTest, PagesAskOneRoomMoreThanTheyShowAndTheSameSearchIsCachedForAWhile) {
    list->Search(false);
    // Waits for the answer as well as the request. The backend counts the fetch before the list
    // has its reply, and the cache is timed from lastSearchTime.
    ASSERT_TRUE(StepUntil([&] { return Fetches() == 1 && list->lastSearchTime > 0; }));
    EXPECT_EQ(fetches[0].skip, std::optional<std::int32_t>(0));
    EXPECT_EQ(fetches[0].limit, std::optional<std::int32_t>(31));
    EXPECT_TRUE(list->enableOnNothingFound->activeSelf());

    list->Search(false);
    StepFor(0.2f, 0.05f);
    EXPECT_EQ(Fetches(), 1) << "answered from the cache";
    // Together with the 0.2 s above this puts the answer more than 15 s in the past, so the same
    // search has to go out again.
    StepFor(15.0f, 0.25f);
    list->Search(false);
    ASSERT_TRUE(StepUntil([&] { return Fetches() == 2; })) << "the cached answer is older than 15 s";

    list->SetCurrentPage(1);
    list->Search(true);
    ASSERT_TRUE(StepUntil([&] { return Fetches() == 3; }));
    EXPECT_EQ(fetches[2].skip, std::optional<std::int32_t>(30));
    EXPECT_EQ(fetches[2].limit, std::optional<std::int32_t>(31));
}

// Showing the list again is judged by the age of the last answer: about 10 s is too young for a
// new search and about 21 s is old enough. The gaps stay well away from the limit, so the exact
// threshold is not pinned here.
TEST_F(RoomBrowserTest, ShowingTheScreenSearchesOnlyLongAfterTheLastAnswer) {
    list->uiElement->Show();
    ASSERT_TRUE(StepUntil([&] { return Fetches() == 1 && list->lastSearchTime > 0; }));
    list->uiElement->Hide();
    StepFor(10.0f, 0.25f);
    list->uiElement->Show();
    StepFor(0.2f, 0.05f);
    EXPECT_EQ(Fetches(), 1) << "10 s after the answer";
    list->uiElement->Hide();
    StepFor(11.0f, 0.25f);
    list->uiElement->Show();
    ASSERT_TRUE(StepUntil([&] { return Fetches() == 2; })) << "21 s after the answer";
}

// The counts sit around the page size. With 31 rooms 30 rows appear and Next is on, with 30 the
// page is full but Next is off, and with 0 the notice for an empty result shows. Previous stays
// off because the list is on its first page.
TEST_F(RoomBrowserTest, AFullPageShowsThirtyRowsAndTheNextButton) {
    for (int count : {31, 30, 0}) {
        std::vector<Models::RoomModel> rooms;
        for (int i = 0; i < count; ++i) {
            rooms.push_back(RoomWith("R:ROOM" + std::to_string(i), {"creator"}));
        }
        list->Visualize(rooms);
        EXPECT_EQ(list->Spawned.size(), static_cast<std::size_t>(std::min(count, 30))) << count;
        EXPECT_EQ(list->paginationNextButton->gameObject()->activeSelf(), count == 31) << count;
        EXPECT_FALSE(list->paginationPrevButton->gameObject()->activeSelf()) << count;
        EXPECT_EQ(list->enableOnNothingFound->activeSelf(), count == 0) << count;
    }
    // The last round showed no rooms, so the 30 rows made for the first round must all be waiting
    // in the pool instead of having been destroyed.
    EXPECT_EQ(list->Pool.size(), 30u) << "rows are kept for the next page";
}

// An id that starts with \"m.\" is a bot and is not counted, while one that starts with \"i.\"
// holds its spot like a player. So a creator with a bot reads 1/6, and a creator with an immutable
// placeholder reads 2/6. The code shown is the room id without its \"R:\".
TEST_F(RoomBrowserTest, ARowCountsUsersAndImmutablePlaceholdersAsPlayers) {
    const struct {
        const char* name;
        std::vector<std::optional<std::string>> spots;
        std::string shown;
    } cases[] = {
        {"the creator and a bot", {"creator", "m.0123456789abcdef"}, "1/6"},
        {"the creator and an immutable placeholder", {"creator", "i.0123456789abcdef"}, "2/6"},
        {"all free", {}, "0/6"},
    };
    for (const auto& c : cases) {
        list->Visualize({RoomWith("R:ABC", c.spots)});
        ASSERT_EQ(list->Spawned.size(), 1u);
        EXPECT_EQ(list->Spawned[0]->playerCountText->GetTextValue(), c.shown) << c.name;
        EXPECT_EQ(list->Spawned[0]->codeText->GetTextValue(), "ABC") << c.name;
    }
}

TEST_F(RoomBrowserTest, AFullRoomToastsAndTwoQuickTapsJoinOnce) {
    // Five users and one immutable placeholder give 6 of 6, so the tap must end in a toast before
    // any request leaves.
    list->Visualize({RoomWith("R:FULL", {"a", "b", "c", "i.x", "e", "f"})});
    list->Spawned[0]->joinButon->Press();
    Frame(0.02f);
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "The room is full");
    StepFor(0.2f, 0.05f);
    EXPECT_TRUE(joins.empty());

    auto& leader = AddPeer("browser-room-leader");
    Queries::UpdateRoomSettings settings;
    settings.mode = "brawl";
    leader.Rooms.Create(RoomCreateUI::BuildRequest(settings, Id(leader)));
    ASSERT_TRUE(StepUntil([&] { return leader.Rooms.Room.Value != nullptr; }));
    list->Visualize({*leader.Rooms.Room.Value});
    // Both taps come in the same frame, before the backend can answer. The first one sets the
    // lock, and the second must find it and send nothing.
    list->Spawned[0]->OnJoinClicked();
    list->Spawned[0]->OnJoinClicked();
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current != nullptr; }));
    EXPECT_EQ(joins.size(), 1u);
    // The join's answer puts the lock back to 0, so the next tap does not have to wait for a time
    // to run out.
    EXPECT_EQ(RoomListEntryUI::lockJoinUntilTime, 0.0f) << "released by the join's answer";
}

TEST_F(RoomBrowserTest, ACodeOfThreeToTwelveCharactersJoinsInUpperCase) {
    auto* object = Engine::GameObject::Create("JoinCode");
    object->AddComponent<UI::UIButton>();
    auto* button = object->AddComponent<JoinRoomWithCodeButton>();
    // Two and thirteen characters lie just outside the accepted range. The three characters used
    // further down are the shortest code that passes.
    for (const std::string code : {"ab", "abcdefghijklm"}) {
        button->JoinWithCode(code);
        EXPECT_EQ(Title(UI::UIPopup::Toast()), "Invalid Code") << code;
        EXPECT_EQ(DarkText(), code) << "the popup reopens with the code";
    }
    button->JoinWithCode("abc");
    ASSERT_TRUE(StepUntil([&] { return !joins.empty(); }));
    EXPECT_EQ(joins[0], "R:ABC");
}

// Only the own room's whole code is ignored, in any case; a part of it may be another room's code.
TEST_F(RoomBrowserTest, TheOwnRoomsCodeIsIgnoredButAPartOfItIsSent) {
    Queries::UpdateRoomSettings settings;
    settings.mode = "brawl";
    a->Rooms.Create(RoomCreateUI::BuildRequest(settings, Id(*a)));
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current != nullptr; }));
    const std::string code = a->Rooms.Current->GroupId.substr(2);
    // The part tried at the end is one character shorter than the code, and it must still have at
    // least three characters or the length rule would refuse it before the rule tested here.
    ASSERT_GT(code.size(), 3u);
    auto* object = Engine::GameObject::Create("JoinCode");
    object->AddComponent<UI::UIButton>();
    auto* button = object->AddComponent<JoinRoomWithCodeButton>();
    for (const std::string& own : {code, Menu::SocialText::ToLowerAscii(code)}) {
        button->JoinWithCode(own);
        StepFor(0.2f, 0.05f);
        EXPECT_TRUE(joins.empty()) << own;
    }
    // Joining leaves the own room first, so the part is tried last.
    button->JoinWithCode(code.substr(1));
    ASSERT_TRUE(StepUntil([&] { return joins.size() == 1; }));
    EXPECT_EQ(joins.front(), "R:" + code.substr(1));
}

} // namespace
} // namespace Vorn::Game::Social

namespace Vorn::Game::Social {
namespace {

// Runs the prefab through the whole path: a peer creates a room, showing the screen triggers the
// search, and the single row carries that room's code and its one player. It catches references
// that the prefab leaves empty, which the code-built fixture cannot.
TEST_F(RoomBrowserTest, TheAuthoredBrowserFindsAPublicRoom) {
    // The screen names the authored mode and arena catalogue, which names every mode's templates.
    Gameplay::Testing::RegisterModeTestTypes();
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/Rooms/RoomListScreen");
    ASSERT_NE(prefab, nullptr);
    auto* screen = Engine::Instantiate(prefab)->GetComponent<RoomListUI>();
    ASSERT_TRUE(screen && screen->searchUI && screen->template_ && screen->paginationNextButton);
    UI::UICanvas::AddUIElement(screen->uiElement.Get());
    // The fixture's menu shell is up already: set this screen up as it would.
    screen->SetUp(Menu::MenuManager::Inst());
    Frame(0.02f);
    EXPECT_FALSE(screen->template_->gameObject()->activeSelf());

    auto& leader = AddPeer("authored-browser-leader");
    Queries::UpdateRoomSettings settings;
    settings.mode = "brawl";
    settings.scene = "Rooftop";
    leader.Rooms.Create(RoomCreateUI::BuildRequest(settings, Id(leader)));
    ASSERT_TRUE(StepUntil([&] { return leader.Rooms.Room.Value != nullptr; }));

    screen->uiElement->Show();
    ASSERT_TRUE(StepUntil([&] { return screen->Spawned.size() == 1; }))
        << Fetches() << " searches, " << screen->List().size() << " rooms";
    // A group id is \"R:\" followed by the code, and the row shows the code alone.
    const std::string code = leader.Rooms.Current->GroupId.substr(2);
    EXPECT_EQ(screen->Spawned[0]->codeText->GetTextValue(), code);
    EXPECT_EQ(screen->Spawned[0]->playerCountText->GetTextValue(), "1/6");
    EXPECT_FALSE(screen->enableOnNothingFound->activeSelf());
}

} // namespace
} // namespace Vorn::Game::Social
