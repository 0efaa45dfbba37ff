/*
 * Checks the two room panels, one that creates a room and one that changes the room the player is
 * in, against a test backend. The fixture writes title data and an arena catalogue, builds a panel
 * with five dropdowns, and records the create and update requests that reach the server. A test
 * then drives the dropdowns, steps the world until an answer arrives, and compares the panel, the
 * client's room and the recorded requests. Offers must be in title data before a panel is shown,
 * since showing it is what fills the lists.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ScriptableObject.h"
#include "lumio/schema/RoomMessages.h"
#include "match/GameplaySettings.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "models/utility/RandomGenerator.h"
#include "online/containers/Title.h"
#include "social/friends/tests/SocialScreenFixture.h"
#include "social/rooms/RoomCreateUI.h"
#include "social/rooms/RoomSettingsUI.h"
#include "social/rooms/RoomsRegistration.h"
#include "social/widgets/DropdownVoiceChatUI.h"
#include "social/widgets/tests/DropdownBuilder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

namespace Models = Lumio::Shared::Models;
namespace Queries = Lumio::Shared::Queries;
using Testing::Build;

/// The signed-in player A with the room offers of title data, a mode and arena catalogue, and panels
/// built in code with all five dropdowns.
class RoomPanelTest : public Menu::Testing::SocialScreenFixture {
protected:
    RoomPanelTest() {
        RegisterRoomsTypes();
        // This is a reference to shared settings, not a copy. All five lists are assigned here and
        // the constructor runs again for each test, so a test may shorten or extend a list without
        // affecting the next one.
        auto& offers = Networking::Title::Settings::Room().Value;
        offers.modes = {"brawl", "football"};
        offers.scenes = {"Rooftop", "ConcretePark", "FootballArena", "BrawlArena", "TurbinePlant"};
        offers.heroLevel = {-1, 0, 5};
        offers.voiceChat = {Models::VoiceChatOption::Off, Models::VoiceChatOption::On};
        offers.privacy = {Models::RoomPrivacy::Public, Models::RoomPrivacy::Private};

        catalogue = Engine::ScriptableObject::CreateInstance<Gameplay::GameplaySettings>();
        for (auto mode : {Gameplay::GameplayMode::Brawl, Gameplay::GameplayMode::Football}) {
            Gameplay::GameMode entry;
            entry.m_Settings.mode = mode;
            catalogue->allModes.push_back(entry);
        }
        // Leaves two valid arenas for each mode: Rooftop and ConcretePark for brawl, Rooftop and
        // FootballArena for football. ConcretePark is closed only to Online, which still allows it
        // in rooms, while BrawlArena is closed to rooms themselves. SpaceStation is not in the
        // title data list above.
        const struct {
            const char* id;
            Gameplay::DisableScene disabled;
            std::vector<std::string> modes;
        } scenes[] = {
            {"Rooftop", Gameplay::DisableScene::None, {"brawl", "football"}},
            {"ConcretePark", Gameplay::DisableScene::Online, {"brawl"}},
            {"FootballArena", Gameplay::DisableScene::None, {"football"}},
            {"BrawlArena", Gameplay::DisableScene::Rooms, {"brawl"}},
            {"TurbinePlant", Gameplay::DisableScene::None, {"brawl"}},
            {"SpaceStation", Gameplay::DisableScene::None, {"brawl"}},
        };
        for (const auto& s : scenes) {
            Gameplay::SceneSettings scene;
            scene.id = s.id;
            scene.disabled = s.disabled;
            scene.supportedModes = s.modes;
            catalogue->allScenes.push_back(scene);
        }
        // Arena ids of the authored title data, which the backend checks; the modes each hosts are this
        // test's own. TurbinePlant is in the catalogue but not offered by title data.
        offers.scenes.erase(std::find(offers.scenes.begin(), offers.scenes.end(), "TurbinePlant"));

        // Both listeners sit on the server side, so the vectors hold what arrived there. A request
        // that the client holds back leaves them empty, which several tests rely on.
        backend->Host().Server().Messages().AddListener<Queries::CreateRoomRequest>(
            [this](const std::int32_t&, const Queries::CreateRoomRequest& r) { creates.push_back(r); });
        backend->Host().Server().Messages().AddListener<Queries::UpdateRoomRequest>(
            [this](const std::int32_t&, const Queries::UpdateRoomRequest& r) { updates.push_back(r); });
    }

    /// The five dropdowns on a panel of type T, its element hidden; the panel starts in the next frame.
    template <class T>
    T* MakePanel(const std::string& name) {
        auto* object = Engine::GameObject::Create(name);
        // The object stays inactive until its dropdown references are set, so the panel cannot
        // start half wired. The dropdowns are switched on first and the panel last, and the frame
        // at the end lets it start.
        object->SetActive(false);
        auto* panel = object->AddComponent<T>();
        panel->uiElement = MakeElement(name + "Element");
        auto modes = Build<DropdownEventUI, DropdownStringEntryUI>(name + "Mode");
        // Both catalogue dropdowns get the fixture's own pointer, so an arena that a test adds to
        // the catalogue later is visible to them as well.
        modes.dropdown->gameplaySettings = catalogue;
        modes.dropdown->defaultOptions = {"#any_mode"};
        auto arenas = Build<DropdownSceneUI, DropdownSceneEntryUI>(name + "Arena");
        arenas.dropdown->gameplaySettings = catalogue;
        // Links the arena list to the chosen mode, which it needs to filter arenas by the modes
        // they support.
        arenas.dropdown->eventDropdown = modes.dropdown;
        arenas.dropdown->defaultOptions = {"#any_arena"};
        auto levels = Build<DropdownIntegerUI, DropdownIntegerEntryUI>(name + "Level");
        auto voice = Build<DropdownVoiceChatUI, DropdownIntegerEntryUI>(name + "Voice");
        auto privacy = Build<DropdownIntegerUI, DropdownIntegerEntryUI>(name + "Privacy");
        panel->eventDropdown = modes.dropdown;
        panel->sceneDropdown = arenas.dropdown;
        panel->heroLevelDropdown = levels.dropdown;
        panel->voiceChatDropdown = voice.dropdown;
        panel->privacyDropdown = privacy.dropdown;
        for (Engine::Component* dropdown : std::initializer_list<Engine::Component*>{
                 modes.dropdown, arenas.dropdown, levels.dropdown, voice.dropdown, privacy.dropdown}) {
            dropdown->gameObject()->SetActive(true);
        }
        object->SetActive(true);
        Frame(0.02f);
        return panel;
    }

    // Returns void because ASSERT_TRUE can only be used in such functions. It waits for the room's
    // data as well as for membership, since callers go on to read through Room.Value.
    void CreateRoomWith(RoomCreateUI* panel) {
        panel->uiElement->Show();
        panel->CreateRoom();
        ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current && a->Rooms.Room.Value; }));
    }

    // Restates the rule apart from the panel under test, so a drawn arena can be checked against
    // it. An arena needs a catalogue entry, permission for rooms, support for the mode and a place
    // in title data. For example, ConcretePark with football fails only the mode check. The null
    // test comes first because the later checks read through the pointer.
    bool IsValidArena(const std::string& mode, const std::string& scene) const {
        const auto& listed = Networking::Title::Settings::Room().Value.scenes;
        const Gameplay::SceneSettings* settings = catalogue->GetScene(scene);
        return settings != nullptr && IsAllowedInRooms(*settings) &&
               std::find(settings->supportedModes.begin(), settings->supportedModes.end(), mode) !=
                   settings->supportedModes.end() &&
               std::find(listed.begin(), listed.end(), scene) != listed.end();
    }

    Gameplay::GameplaySettings* catalogue = nullptr;
    // Requests are kept in order of arrival, so index 0 is the first one the server received.
    std::vector<Queries::CreateRoomRequest> creates;
    std::vector<Queries::UpdateRoomRequest> updates;
};

TEST_F(RoomPanelTest, ShowingOffersTitleDataAndKeepsSelectionsWhileTheListsKeepTheirLengths) {
    auto* panel = MakePanel<RoomCreateUI>("Create");
    panel->uiElement->Show();
    EXPECT_EQ(panel->eventDropdown->Selected(), "#any_mode") << "the first row, a default option";
    EXPECT_EQ(panel->heroLevelDropdown->Selected(), -1);
    // The counts equal the two modes and the four arenas left in title data, so the default rows
    // are not part of them. BrawlArena is counted too: being closed to rooms matters when the
    // arena is settled, not here.
    EXPECT_EQ(panel->eventDropdown->SpawnedCount(), 2);
    EXPECT_EQ(panel->sceneDropdown->SpawnedCount(), 4);

    // Select takes a value rather than a row number: level 5 sits in the third row. Showing the
    // panel again refills the lists, and lists of unchanged length keep both choices.
    panel->eventDropdown->Select("football");
    panel->heroLevelDropdown->Select(5);
    panel->uiElement->Hide();
    panel->uiElement->Show();
    EXPECT_EQ(panel->eventDropdown->Selected(), "football");
    EXPECT_EQ(panel->heroLevelDropdown->Selected(), 5);

    // Three levels become two. Level 5 is still on offer, yet the selection moves to the first
    // row, now level 0, so the reset follows from the changed length and not from a missing value.
    Networking::Title::Settings::Room().Value.heroLevel = {0, 5};
    panel->uiElement->Hide();
    panel->uiElement->Show();
    EXPECT_EQ(panel->heroLevelDropdown->Selected(), 0) << "a changed list starts over at its first row";
}

TEST_F(RoomPanelTest, AnOpenModeOrAnInvalidArenaIsDrawnAmongValidOnes) {
    auto* panel = MakePanel<RoomCreateUI>("Create");
    panel->uiElement->Show();
    // An empty expectation means that any valid value will do. Each of the last three cases breaks
    // exactly one rule of IsValidArena: the mode support, the permission for rooms, or the title
    // data list. A failure therefore points at the rule that was skipped.
    const struct {
        const char* name;
        std::string mode;
        std::string arena;
        std::optional<std::string> expectMode;
        std::optional<std::string> expectArena;
    } cases[] = {
        {"any mode", "#any_mode", "#any_arena", std::nullopt, std::nullopt},
        {"a kept arena", "brawl", "ConcretePark", "brawl", "ConcretePark"},
        {"any arena", "football", "#any_arena", "football", std::nullopt},
        {"an arena that does not host the mode", "football", "ConcretePark", "football", std::nullopt},
        {"an arena closed to rooms", "brawl", "BrawlArena", "brawl", std::nullopt},
        {"an arena title data does not list", "brawl", "TurbinePlant", "brawl", std::nullopt},
    };
    for (const auto& c : cases) {
        // The draw is random, so one pass could succeed by luck. If it picked evenly among the
        // four listed arenas, two would be valid for brawl, and twenty passes in a row would have
        // a chance of about one in a million.
        for (int draw = 0; draw < 20; ++draw) {
            panel->eventDropdown->Select(c.mode);
            // Written straight, past the mode filter, as a stale selection would be.
            panel->sceneDropdown->SetSelected(c.arena);
            const Queries::UpdateRoomSettings settings = panel->GetUpdateRoomSettings();
            ASSERT_TRUE(settings.mode && settings.scene) << c.name;
            if (c.expectMode) {
                EXPECT_EQ(*settings.mode, *c.expectMode) << c.name;
            } else {
                EXPECT_TRUE(*settings.mode == "brawl" || *settings.mode == "football") << c.name;
            }
            if (c.expectArena) {
                EXPECT_EQ(*settings.scene, *c.expectArena) << c.name;
            }
            EXPECT_TRUE(IsValidArena(*settings.mode, *settings.scene)) << c.name << ": " << *settings.scene;
            // Room state is not a choice on this panel, so the record leaves it unset instead of
            // carrying a default to the backend.
            EXPECT_FALSE(settings.state.has_value());
        }
    }
}

TEST_F(RoomPanelTest, TheRecordCarriesOnlyTheDropdownsThePanelHasAndTheLevelAsASignedByte) {
    auto* panel = MakePanel<RoomCreateUI>("Create");
    panel->uiElement->Show();
    panel->heroLevelDropdown->Select(-1);
    panel->voiceChatDropdown->Select(1);
    panel->privacyDropdown->Select(1);
    Queries::UpdateRoomSettings settings = panel->GetUpdateRoomSettings();
    // The dropdown works with plain integers while the record holds a signed byte. The level -1
    // must survive that narrowing; read as an unsigned byte it would be 255.
    EXPECT_EQ(settings.heroMaxLvl, std::optional<std::int8_t>(-1));
    EXPECT_EQ(settings.voiceChat, std::optional<Models::VoiceChatOption>(Models::VoiceChatOption::On));
    EXPECT_EQ(settings.privacy, std::optional<Models::RoomPrivacy>(Models::RoomPrivacy::Private));

    // A panel may come without these dropdowns. The record then leaves the matching field empty,
    // so nothing is sent for a choice the player was not given.
    panel->privacyDropdown = nullptr;
    panel->voiceChatDropdown = nullptr;
    panel->heroLevelDropdown = nullptr;
    settings = panel->GetUpdateRoomSettings();
    EXPECT_FALSE(settings.privacy.has_value());
    EXPECT_FALSE(settings.voiceChat.has_value());
    EXPECT_FALSE(settings.heroMaxLvl.has_value());
}

TEST_F(RoomPanelTest, CreatingSendsTwoGroupsOfThreeWithTheCreatorFirstAndHidesThePanel) {
    auto* panel = MakePanel<RoomCreateUI>("Create");
    panel->uiElement->Show();
    panel->createButton = MakeButton("CreateButton");
    CreateRoomWith(panel);
    ASSERT_EQ(creates.size(), 1u);
    const auto& groups = *creates[0].groups;
    ASSERT_EQ(groups.size(), 2u);
    // Of the six spots only the first of the first group holds an id. The other five exist but are
    // empty, so the group sizes are checked separately from the ids.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        ASSERT_EQ(groups[g].members->size(), 3u);
        for (std::size_t m = 0; m < 3; ++m) {
            EXPECT_EQ((*groups[g].members)[m].id,
                      g == 0 && m == 0 ? std::optional<std::string>(Id(*a)) : std::nullopt)
                << g << "," << m;
        }
    }
    EXPECT_FALSE(panel->uiElement->IsVisible());
}

TEST_F(RoomPanelTest, ATeamMemberWhoDoesNotLeadConfirmsLeavingTheTeamFirst) {
    auto& leader = AddPeer("room-team-leader");
    bool created = false;
    leader.Teams.Create([&](const auto&) { created = true; });
    // Waits for the team itself as well as the callback, because the next line reads the group id
    // through Teams.Current.
    ASSERT_TRUE(StepUntil([&] { return created && leader.Teams.Current; }));
    a->Teams.Join(leader.Teams.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current && a->Teams.Current->Members.Count() == 2; }));

    auto* panel = MakePanel<RoomCreateUI>("Create");
    panel->uiElement->Show();
    // Uses the click handler, where the question about the team is asked. The request may go out
    // only after the popup is answered with Yes.
    panel->OnCreateRoomClicked();
    EXPECT_TRUE(UI::UIPopup::Main()->IsOpen());
    EXPECT_TRUE(creates.empty());
    EXPECT_EQ(Lines(UI::UIPopup::Main()), (std::vector<std::string>{"Leave your team to join the room?"}));
    ASSERT_TRUE(Click(UI::UIPopup::Main(), "Yes"));
    ASSERT_TRUE(StepUntil([&] { return !creates.empty(); }));
}

TEST_F(RoomPanelTest, SavingSendsOnlyAChangeAndOnlyForTheLeader) {
    auto* create = MakePanel<RoomCreateUI>("Create");
    create->uiElement->Show();
    // Mode and arena are both fixed here. Left on their open rows they would be drawn at random,
    // and the checks below need brawl and Rooftop.
    create->eventDropdown->Select("brawl");
    create->sceneDropdown->Select("Rooftop");
    CreateRoomWith(create);

    auto* panel = MakePanel<RoomSettingsUI>("Settings");
    panel->uiElement->Show();
    EXPECT_EQ(panel->eventDropdown->Selected(), "brawl");
    EXPECT_EQ(panel->sceneDropdown->Selected(), "Rooftop");
    EXPECT_TRUE(panel->eventDropdown->DisabledReason().empty()) << "the leader may change it";

    panel->OnSaveClicked();
    // StepUntil cannot wait for something that must not happen, so the test lets some time pass
    // and then checks that no update arrived.
    StepFor(0.3f, 0.05f);
    EXPECT_TRUE(updates.empty()) << "nothing changed";
    EXPECT_FALSE(panel->uiElement->IsVisible());

    panel->uiElement->Show();
    panel->voiceChatDropdown->Select(1);
    panel->OnSaveClicked();
    EXPECT_EQ(a->Rooms.Room.Value->voiceChat, Models::VoiceChatOption::On) << "shown before the answer";
    ASSERT_TRUE(StepUntil([&] { return !updates.empty(); }));
    // Index 0 is this save, as the unchanged one before it sent nothing. Only voice chat was
    // touched, yet mode and arena travel with it, because a save sends the full settings and not
    // just the difference.
    const auto& sent = *updates[0].settings;
    EXPECT_EQ(sent.mode, std::optional<std::string>("brawl"));
    EXPECT_EQ(sent.scene, std::optional<std::string>("Rooftop"));
    EXPECT_EQ(sent.voiceChat, std::optional<Models::VoiceChatOption>(Models::VoiceChatOption::On));
    EXPECT_TRUE(sent.privacy && sent.heroMaxLvl) << "the whole record";
}

TEST_F(RoomPanelTest, ARefusedSavePutsTheBackendsRoomBack) {
    auto* create = MakePanel<RoomCreateUI>("Create");
    create->uiElement->Show();
    create->eventDropdown->Select("brawl");
    create->sceneDropdown->Select("Rooftop");
    CreateRoomWith(create);
    // Taken before the save, so the last check can tell whether showing the new arena edited the
    // backend's room in place or put a changed one in front of it.
    const auto before = a->Rooms.Room.Value;

    auto* panel = MakePanel<RoomSettingsUI>("Settings");
    panel->uiElement->Show();
    // An arena id longer than the backend takes: the client offers it, the backend refuses it.
    const std::string tooLong(65, 'x');
    // The new arena has to meet every condition of IsValidArena: a catalogue entry, support for
    // brawl, no closure to rooms and a place in title data. Otherwise the client could replace it
    // with a drawn arena and the backend would have nothing to refuse.
    Gameplay::SceneSettings scene;
    scene.id = tooLong;
    scene.supportedModes = {"brawl"};
    catalogue->allScenes.push_back(scene);
    auto& listed = Networking::Title::Settings::Room().Value.scenes;
    listed.push_back(tooLong);
    // The panel filled its list when it was shown, before this id existed, so the options are set
    // again before the id is selected.
    panel->sceneDropdown->SetOptions(listed);
    panel->sceneDropdown->Select(tooLong);
    panel->OnSaveClicked();
    EXPECT_EQ(a->Rooms.Room.Value->scene, std::optional<std::string>(tooLong)) << "shown before the answer";
    // The refusal is shown, and the room shown is the backend's again.
    ASSERT_TRUE(StepUntil([&] { return Title(UI::UIPopup::Toast()).find("scene") != std::string::npos; }));
    EXPECT_EQ(a->Rooms.Room.Value->scene, std::optional<std::string>("Rooftop"));
    EXPECT_EQ(before->scene, std::optional<std::string>("Rooftop")) << "the backend's room was never edited";
}

TEST_F(RoomPanelTest, AMemberWhoDoesNotLeadSeesTheLeaderOnlyToastAndCannotSave) {
    auto& leader = AddPeer("room-leader");
    Queries::UpdateRoomSettings settings;
    settings.mode = "brawl";
    settings.scene = "Rooftop";
    // The peer's room is created without a panel, using the static request builder, which leaves
    // player A free to join as an ordinary member.
    leader.Rooms.Create(RoomCreateUI::BuildRequest(settings, Id(leader)));
    ASSERT_TRUE(StepUntil([&] { return leader.Rooms.Current != nullptr; }));
    a->Rooms.Join(leader.Rooms.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current && a->Rooms.Room.Value; }));

    auto* panel = MakePanel<RoomSettingsUI>("Settings");
    panel->uiElement->Show();
    EXPECT_EQ(panel->privacyDropdown->DisabledReason(), "Only the room leader can do this");
    panel->eventDropdown->ShowDropdown();
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "Only the room leader can do this");

    // Writes the value straight into the disabled dropdown so that the settings do differ. Without
    // a change the save would send nothing for the leader either, and the empty list would prove
    // nothing about leadership.
    panel->voiceChatDropdown->SetSelected(1);
    panel->OnSaveClicked();
    StepFor(0.3f, 0.05f);
    EXPECT_TRUE(updates.empty());
    EXPECT_FALSE(panel->uiElement->IsVisible());
}

TEST_F(RoomPanelTest, TheInRoomPanelShownOutsideARoomHidesAgain) {
    auto* panel = MakePanel<RoomSettingsUI>("Settings");
    panel->uiElement->Show();
    EXPECT_FALSE(panel->uiElement->IsVisible());
    // The lists are filled even though the panel hides at once, so the selection is the first
    // offered level and not a leftover value.
    EXPECT_EQ(panel->heroLevelDropdown->Selected(), -1) << "the first offered level";
}

TEST_F(RoomPanelTest, TheAuthoredCreationPanelOffersTitleDataAndCreatesARoom) {
    // The panel names the authored mode and arena catalogue, which names every mode's templates.
    Gameplay::Testing::RegisterModeTestTypes();
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/Rooms/RoomCreatePanel");
    ASSERT_NE(prefab, nullptr);
    auto* panel = Engine::Instantiate(prefab)->GetComponent<RoomCreateUI>();
    ASSERT_NE(panel, nullptr);
    // Checks the references that the prefab must bring along, since MakePanel is not used here and
    // the steps below read through them.
    ASSERT_TRUE(panel->eventDropdown && panel->sceneDropdown && panel->heroLevelDropdown &&
                panel->voiceChatDropdown && panel->privacyDropdown && panel->createButton);
    Frame(0.02f);
    UI::UICanvas::AddUIElement(panel->uiElement.Get());
    panel->uiElement->Show();
    Frame(0.02f); // the panel starts in the frame after it is first shown
    EXPECT_EQ(panel->eventDropdown->Options.size(), 3u) << "any mode, then the two offered";
    EXPECT_EQ(panel->eventDropdown->Options[0]->text->GetTextValue(), "Any mode");
    // Rows follow the offered levels -1, 0 and 5, so row 0 shows the text for -1 and row 2 the one
    // for 5.
    EXPECT_EQ(panel->heroLevelDropdown->Options[0]->text->GetTextValue(), "Balanced");
    EXPECT_EQ(panel->heroLevelDropdown->Options[2]->text->GetTextValue(), "Level 5");
    // Only the mode is chosen. The arena is left to the draw, which is why the last check accepts
    // several ids.
    panel->eventDropdown->Select("brawl");
    // Pressing the button covers the wiring from the button to the request, which calling
    // CreateRoom directly would bypass.
    panel->createButton->Press();
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current && a->Rooms.Room.Value; }));
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].settings->mode, std::optional<std::string>("brawl"));
    // The authored catalogue's brawl arenas that title data offers.
    EXPECT_TRUE(creates[0].settings->scene == std::optional<std::string>("Rooftop") ||
                creates[0].settings->scene == std::optional<std::string>("ConcretePark") ||
                creates[0].settings->scene == std::optional<std::string>("BrawlArena") ||
                creates[0].settings->scene == std::optional<std::string>("SpaceStation"))
        << creates[0].settings->scene.value_or("none");
}

// Needs no fixture: the builder is static and takes the player's id as plain text, so empty
// settings are enough to check the layout of the groups.
TEST(CreateRoomRequestTest, TwoGroupsOfThreeSpotsWithThePlayerFirst) {
    const auto request = RoomCreateUI::BuildRequest({}, "me");
    ASSERT_EQ(request.groups->size(), 2u);
    EXPECT_EQ((*(*request.groups)[0].members)[0].id, std::optional<std::string>("me"));
    EXPECT_EQ((*request.groups)[1].members->size(), 3u);
}

} // namespace
} // namespace Vorn::Game::Social
