/*
 * Checks how LumioLinker copies the selected hero, costume, skins and paint weapon into the team
 * and room status records, reports expired items, and rejoins a stored group. The fixture replaces
 * the linker's static Team and Room links with two fakes that hold the records and count
 * publishes. A test prepares the inventory and the local selection, creates the linker, then
 * raises an inventory or selection change and reads the records. Since the links and the list of
 * reported items are static, the fixture resets them around each test.
 */
#include "ScreenFixture.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "online/LastGameState.h"
#include "online/LumioLinker.h"
#include "ui/UIPopup.h"
#include "ui/localization/LocalizedText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Networking::Testing {
namespace {

using Game::LocalData;
using Lumio::Custom::RoomMemberStatusMessage;
using Lumio::Custom::TeamMemberStatusMessage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The team and room sides as records the test reads, counting what a publish would send.
template <class Status>
struct FakeGroup {
    Status status;
    int sent = 0;
    bool current = false;
    std::vector<std::string> joined;

    // The returned functions capture `this`, so the fake must stay at its address for as long as
    // the link is installed.
    LinkedGroup<Status> Link() {
        return {[this] { return &status; },
                [this] {
                    // Only a record marked as updated counts as sent, so an unchanged record
                    // leaves `sent` alone and tests can tell a real publish from an idle call.
                    if (status.IsUpdated) {
                        ++sent;
                        status.OnPublished();
                    }
                },
                [this] { return current; }, [this](const std::string& id) { joined.push_back(id); }};
    }
};

class LinkerTest : public ScreenFixture {
protected:
    LinkerTest() : ScreenFixture({"Prefabs/UI/Popups/Main"}) {
        // The selections are kept enciphered, as in the game.
        SharedUtility::SecurePrefsSettings::Load();
        // This list is static; ids reported in one test would otherwise silence the popup in the
        // next.
        LumioLinker::PreviouslyExpiredItems.clear();
        // The manager installs its own links when it is made, so the fakes have to be set after
        // it.
        manager = MakeManager();
        // In place of the manager's own team and room modules.
        LumioLinker::Team = team.Link();
        LumioLinker::Room = room.Link();
    }
    ~LinkerTest() override {
        // Objects go first, while the links still lead to living fakes; the links are emptied
        // before the fakes are destroyed.
        Engine::Application::Shutdown();
        LumioLinker::Team = {};
        LumioLinker::Room = {};
    }

    LumioLinker* MakeLinker() {
        auto* linker = Engine::GameObject::Create("Linker")->AddComponent<LumioLinker>();
        Engine::Application::Step(0.02f); // Start
        return linker;
    }

    // A level of -1 means locked and 0 or more unlocked. The write goes straight into the
    // inventory's hero and `id` must exist there; tests raise OnUpdated themselves when the linker
    // should notice.
    void SetHeroLevel(const char* id, std::int32_t lvl, std::int32_t trophy = 0) {
        auto hero = manager->Inventory.Heroes.Find(id);
        hero->lvl = lvl;
        hero->trophy = trophy;
    }

    // The first line of the main popup's text, or empty.
    static std::string PopupText() {
        for (const auto& spawned : UI::UIPopup::Main()->spawnedObjects) {
            // Spawned objects of other kinds, such as buttons, give null here and are passed over.
            if (auto* text = dynamic_cast<UI::LocalizedText*>(spawned.Get())) {
                return text->GetTextValue();
            }
        }
        return {};
    }

    FakeGroup<TeamMemberStatusMessage> team;
    FakeGroup<RoomMemberStatusMessage> room;
    LumioManager* manager = nullptr;
};

TEST_F(LinkerTest, LockedSelectedHeroGivesWayToTheFirstUnlocked) {
    SetHeroLevel("h_panda", 0);
    LocalData::SetHero(*manager->Inventory.Heroes.Find("h_panda"));
    MakeLinker();

    // The selected hero expired; another one is unlocked.
    SetHeroLevel("h_panda", -1);
    SetHeroLevel("h_alien", 3, 40);
    manager->Inventory.Heroes.RaiseOnUpdated();
    EXPECT_EQ(LocalData::HeroId(), "h_alien");
    EXPECT_EQ(team.status.heroId, "h_alien");
    EXPECT_EQ(team.status.heroLevel, 3);
    EXPECT_EQ(team.status.heroTrophies, 40);
    EXPECT_EQ(team.status.matchmakerIntArgs->at("lvl"), 3);
    EXPECT_EQ(room.status.heroId, "h_alien");
    EXPECT_EQ(room.status.heroLevel, 3);
    // Hero, level and trophies all changed, yet each record went out once, counted from the
    // creation of the linker.
    EXPECT_EQ(team.sent, 1);
    EXPECT_EQ(room.sent, 1);

    // Nothing unlocked: the selection stays as it was.
    SetHeroLevel("h_alien", -1);
    manager->Inventory.Heroes.RaiseOnUpdated();
    EXPECT_EQ(LocalData::HeroId(), "h_alien");
}

TEST_F(LinkerTest, SelectedHeroRefreshesBothRecordsOnlyWhenSomethingChanged) {
    SetHeroLevel("h_panda", 1, 10);
    LocalData::SetHero(*manager->Inventory.Heroes.Find("h_panda"));
    LocalData::SetCostume("h_panda", "cs_panda_kungfu");
    // Writing the value back onto itself marks the heroes as received before the linker exists.
    manager->Inventory.Heroes.UpdateValue(manager->Inventory.Heroes.Value);
    MakeLinker(); // the inventory is already there: applied at once
    EXPECT_EQ(team.status.heroId, "h_panda");
    EXPECT_EQ(team.status.costumeId, "cs_panda_kungfu");
    EXPECT_EQ(room.status.costumeId, "cs_panda_kungfu");
    // Start-up may publish too, so later counts are compared with this figure and not with zero.
    const int sent = team.sent;

    manager->Inventory.Heroes.RaiseOnUpdated();
    EXPECT_EQ(team.sent, sent);
    SetHeroLevel("h_panda", 2, 30);
    manager->Inventory.Heroes.RaiseOnUpdated();
    // Level and trophies changed together and cost a single publish.
    EXPECT_EQ(team.sent, sent + 1);
    EXPECT_EQ(room.status.heroTrophies, 30);
}

TEST_F(LinkerTest, SelectionChangesReachTheRecordsOfTheSelectedItemsOnly) {
    SetHeroLevel("h_panda", 0);
    SetHeroLevel("h_alien", 0);
    LocalData::SetHero(*manager->Inventory.Heroes.Find("h_panda"));
    MakeLinker();
    const int teamSent = team.sent;
    const int roomSent = room.sent;

    LocalData::SetSkins("h_alien", {"s_hat"});
    LocalData::SetCostume("h_alien", "cs_alien_suit");
    EXPECT_EQ(team.sent, teamSent);
    EXPECT_EQ(room.sent, roomSent);
    // An absent skin list and an empty one both count as no skins.
    EXPECT_FALSE(team.status.skinIds && !team.status.skinIds->empty());

    LocalData::SetSkins("h_panda", {"s_hat", "s_glasses"});
    EXPECT_THAT(*team.status.skinIds, ElementsAre("s_hat", "s_glasses"));
    EXPECT_EQ(room.sent, roomSent); // the room record carries no skins
    LocalData::SetCostume("h_panda", "cs_panda_kungfu");
    EXPECT_EQ(room.status.costumeId, "cs_panda_kungfu");
    LocalData::SetCostume("h_panda", "");
    // An empty costume id clears the field; it is not stored as an empty string.
    EXPECT_EQ(team.status.costumeId, std::nullopt);
}

TEST_F(LinkerTest, PaintWeaponAndItsSkinFollowTheSelection) {
    // This points at the inventory's own weapon, so the level set below is what the linker finds.
    auto weapon = manager->Inventory.PaintWeapons.Value.front();
    weapon->lvl = 0;
    manager->Inventory.PaintWeapons.UpdateValue(manager->Inventory.PaintWeapons.Value);
    MakeLinker(); // the first unlocked weapon becomes the selection
    ASSERT_EQ(LocalData::PaintWeaponId(), weapon->id);
    EXPECT_EQ(team.status.paintWeaponId, weapon->id);
    EXPECT_EQ(room.status.paintWeaponId, weapon->id);

    // A skin for a weapon that is not selected must leave the record untouched.
    LocalData::SetPaintWeaponSkin("pw_other", "spw_gold");
    EXPECT_EQ(team.status.paintWeaponSkinId, std::nullopt);
    LocalData::SetPaintWeaponSkin(weapon->id, "spw_gold");
    EXPECT_EQ(team.status.paintWeaponSkinId, "spw_gold");
    EXPECT_EQ(room.status.paintWeaponSkinId, "spw_gold");
}

TEST_F(LinkerTest, AnExpiredItemIsReportedOnce) {
    Lumio::Shared::Models::CatalogItem costume;
    costume.id = "cs_panda_kungfu";
    costume.itemClass = "costume";
    costume.displayName = "Kung Fu";
    costume.customData = R"({"rarity":"Rare","heroId":"h_panda"})";
    // The popup names the item by its catalog display name, so the catalog needs the entry before
    // the item expires.
    ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update({costume}));
    MakeLinker();
    Lumio::Shared::Models::InventoryItem item;
    item.id = "cs_panda_kungfu";
    item.instanceId = 1;

    manager->Inventory.ExpiredItems.UpdateValue({item});
    UI::UIPopup* popup = UI::UIPopup::Main();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(PopupText(), "Expired Items: <color=#E00300>Kung Fu</color>");
    popup->Close();

    manager->Inventory.ExpiredItems.UpdateValue({item});
    EXPECT_FALSE(popup->IsOpen());

    // Expiring while the popup is open: counted as reported, never shown.
    popup->Clear().SetTitleValue("busy").Open();
    // Reports are kept per instance: the same item id with instance 2 counts as new, which is why
    // the list ends with two entries.
    item.instanceId = 2;
    manager->Inventory.ExpiredItems.UpdateValue({item});
    popup->Close();
    manager->Inventory.ExpiredItems.UpdateValue({item});
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(LumioLinker::PreviouslyExpiredItems.size(), 2u);
}

// One stored background state and the joins expected from it. The stored time is `secondsAgo`
// before the fixture's clock, in milliseconds: 119 becomes now - 119000.
struct RejoinCase {
    const char* name;
    std::int64_t secondsAgo;
    const char* teamId;
    const char* roomId;
    bool alreadyInTeam;
    std::vector<std::string> teamJoins;
    std::vector<std::string> roomJoins;
};

class LinkerRejoinTest : public LinkerTest, public ::testing::WithParamInterface<RejoinCase> {};

// After a restart within two minutes the player goes back into the team (or else the room) stored when
// the app went to the background; only at the first readiness.
TEST_P(LinkerRejoinTest, RejoinsOnlyWithinTheWindow) {
    const RejoinCase& c = GetParam();
    Engine::PlayerPrefs::SetString(LastGameState::Key,
                                   R"({"utc":)" + std::to_string(now - c.secondsAgo * 1000) +
                                       R"(,"teamId":")" + c.teamId + R"(","roomId":")" + c.roomId + R"("})");
    team.current = c.alreadyInTeam;
    LumioLinker* linker = MakeLinker();
    manager->IsReady.UpdateValue(true);
    EXPECT_EQ(team.joined, c.teamJoins);
    EXPECT_EQ(room.joined, c.roomJoins);
    // The one attempt is used up at the first readiness, even in the cases where nothing was
    // joined.
    EXPECT_FALSE(linker->tryRejoin);

    manager->IsReady.UpdateValue(false);
    manager->IsReady.UpdateValue(true); // a reconnect does not rejoin
    EXPECT_EQ(team.joined.size() + room.joined.size(), c.teamJoins.size() + c.roomJoins.size());
}

// The window is open at 119 seconds and closed at exactly 120. The first case stores both ids and
// joins only the team, so a room is the second choice; a player already in a team is left there.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkerRejoinTest,
    ::testing::Values(RejoinCase{"Team119s", 119, "T:abc", "R:xyz", false, {"T:abc"}, {}},
                      RejoinCase{"Team120s", 120, "T:abc", "", false, {}, {}},
                      RejoinCase{"Room", 5, "", "R:xyz", false, {}, {"R:xyz"}},
                      RejoinCase{"AlreadyInATeam", 5, "T:abc", "", true, {}, {}},
                      RejoinCase{"Nothing", 5, "", "", false, {}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Here the test stores no state at all, unlike the Nothing case, which stores a recent time with
// empty ids.
TEST_F(LinkerTest, NoStoredStateRejoinsNothing) {
    MakeLinker();
    manager->IsReady.UpdateValue(true);
    EXPECT_THAT(team.joined, IsEmpty());
    EXPECT_THAT(room.joined, IsEmpty());
}

} // namespace
} // namespace Vorn::Networking::Testing
