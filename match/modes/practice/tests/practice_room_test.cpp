// The practice room: the menu's selections reach the practice manager, red spawn points get idle
// dummies, the music is silenced, and leaving finishes the match, clears the selections and goes back
// to the menu once.

#include "PracticeWorld.h"
#include "engine/core/Ref.h"
#include "engine/core/Testing.h"
#include "hero/Superpower.h"
#include "models/GDIDs.h"
#include "netplay/NetworkSpawnPoint.h"
#include "ui/UIButton.h"
#include "ui/UISceneLoader.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundSource.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using HeroIds = Lumio::Shared::Models::GD::IDs;

bool IsCatalogHero(const std::string& id) {
    return std::find(HeroIds::HERO_IDS.begin(), HeroIds::HERO_IDS.end(), id) != HeroIds::HERO_IDS.end();
}

// Runs the room in the practice world with two recorders: one lists the bots whose controller was
// switched off, the other the scenes asked for. Tests judge the room by these lists and by the
// records in PlayerData::Spawned.
class PracticeRoomTest : public Testing::PracticeWorld {
protected:
    void SetUp() override {
        PracticeWorld::SetUp();
        // Replaces the hook that stills a bot with one that only notes its player id, so a test
        // can count the calls and tell whether two of them named the same record.
        practice.disableBotController = [this](PlayerData& pd) { stilled.push_back(pd.PlayerID()); };
        // The event is class-wide, so handlers from earlier code in the process would still be
        // there; clearing it leaves the recorder as the one listener.
        UI::UISceneLoader::OnSceneLoading.Clear();
        UI::UISceneLoader::OnSceneLoading.Add([this](std::string scene) { requested.push_back(scene); });
    }
    void TearDown() override {
        // The recorder captures this fixture, so it has to go before the fixture does; otherwise a
        // later scene load would call into a destroyed object.
        UI::UISceneLoader::OnSceneLoading.Clear();
        PracticeWorld::TearDown();
    }
    // Only the team ids are set, since they are what decides here whether a point gets a dummy.
    static void SpawnPoint(std::vector<int> teams) {
        auto* point = Engine::GameObject::Create("point")->AddComponent<Networking::NetworkSpawnPoint>();
        point->applicableIds = std::move(teams);
    }
    // Reads the class-wide registry afresh on each call; the pointers are borrowed and hold only
    // as long as the records stay spawned.
    static std::vector<PlayerData*> Bots() {
        std::vector<PlayerData*> bots;
        for (PlayerData* record : PlayerData::Spawned) {
            if (record->IsBot()) {
                bots.push_back(record);
            }
        }
        return bots;
    }

    std::vector<std::string> stilled;
    std::vector<std::string> requested;
};

// Sets each static selection before the room starts and then looks for it on the manager. Of the
// four spawn points, {2}, {2} and {1, 2} serve team 2 and {1} does not, so three dummies are
// expected; a point shared by both teams counts as red.
TEST_F(PracticeRoomTest, TheSelectionsReachTheManagerAndEachRedPointGetsAStillDummy) {
    for (const auto& teams : std::vector<std::vector<int>>{{2}, {1}, {2}, {1, 2}}) {
        SpawnPoint(teams);
    }
    PracticeRoomManager::SelectedHeroId = "h_bunny";
    PracticeRoomManager::SelectedCostumeId = "costume_x";
    PracticeRoomManager::SelectedSkins = std::vector<std::string>{"skin_a"};
    PracticeRoomManager::SelectedPaintWeaponId = "pw_roller";
    PracticeRoomManager::SelectedPaintWeaponSkinId = "pws_red";
    PracticeRoomManager::ExtraRagdollActions = {"double_jump"};
    // The room comes first: its host start makes the manager.
    Room({"h_alien"});
    Manager();
    Step();

    ASSERT_TRUE(Manager()->overrideHero.has_value());
    EXPECT_EQ(Manager()->overrideHero->id, "h_bunny");
    // The selection is only an id, so the level must come from the room: 0.
    EXPECT_EQ(Manager()->overrideHero->lvl, 0);
    EXPECT_EQ(Manager()->overrideCostume, std::optional<std::string>("costume_x"));
    EXPECT_EQ(Manager()->overrideSkins, std::optional<std::vector<std::string>>({"skin_a"}));
    EXPECT_EQ(Manager()->overridePaintWeaponId, std::optional<std::string>("pw_roller"));
    EXPECT_EQ(Manager()->overridePaintWeaponSkinId, std::optional<std::string>("pws_red"));
    EXPECT_EQ(Manager()->extraRagdollActions, std::vector<std::string>{"double_jump"});

    const std::vector<PlayerData*> bots = Bots();
    ASSERT_EQ(bots.size(), 3u);
    for (PlayerData* bot : bots) {
        EXPECT_EQ(bot->TeamID(), 2);
        // The room was given h_alien as its sole dummy hero, which makes the draw predictable; the
        // player's own h_bunny must not leak into the bots.
        EXPECT_EQ(bot->HeroId(), "h_alien");
    }
    EXPECT_EQ(stilled.size(), 3u);
    // std::unique drops only neighbouring repeats, so the ids are sorted first; it returns the end
    // iterator when nothing was dropped, meaning three different records were stilled.
    std::sort(stilled.begin(), stilled.end());
    EXPECT_EQ(std::unique(stilled.begin(), stilled.end()), stilled.end()) << "dummies share a record";
}

// Follows a drawn hero through two visits. The draw is written to the static SelectedHeroId, stays
// there while the visit lasts, is cleared on exit and is made again for the next manager.
TEST_F(PracticeRoomTest, WithoutASelectedHeroARandomCatalogHeroAtLevelZeroIsUsedUntilExit) {
    PracticeRoomManager::SelectedSkins = std::vector<std::string>{"skin_a"};
    Manager();
    PracticeRoomManager* room = Room();
    ASSERT_TRUE(PracticeRoomManager::SelectedHeroId.has_value());
    // Copied by value, because the static selection is reset further down and the comparison needs
    // the first draw.
    const std::string first = *PracticeRoomManager::SelectedHeroId;
    EXPECT_TRUE(IsCatalogHero(first)) << first;
    EXPECT_EQ(Manager()->overrideHero->id, first);
    EXPECT_EQ(Manager()->overrideHero->lvl, 0);
    // The mode applied again in the same visit keeps the drawn hero.
    ModeEventsBase::RaiseOnGameplayModeChanged(GameplayMode::Practice);
    EXPECT_EQ(PracticeRoomManager::SelectedHeroId, std::optional<std::string>(first));

    room->Exit();
    EXPECT_FALSE(PracticeRoomManager::SelectedHeroId.has_value());
    // The skins are treated differently from the hero: they survive the exit, and the next visit's
    // manager receives them again at the end of this test.
    EXPECT_EQ(PracticeRoomManager::SelectedSkins, std::optional<std::vector<std::string>>({"skin_a"}));
    // The next visit's match has a manager of its own.
    Engine::Object::DestroyImmediate(Manager()->gameObject());
    // The fixture's pointer still names the destroyed manager, so it is reset before Manager() is
    // asked for the next one.
    manager = nullptr;
    Manager();
    ASSERT_TRUE(PracticeRoomManager::SelectedHeroId.has_value());
    // Membership in the catalog is all that can be checked here; a new draw may well give the same
    // hero as the first visit.
    EXPECT_TRUE(IsCatalogHero(*PracticeRoomManager::SelectedHeroId));
    EXPECT_EQ(Manager()->overrideSkins, std::optional<std::vector<std::string>>({"skin_a"}));
}

TEST_F(PracticeRoomTest, ARoomWithoutDummyHeroesDrawsTwoDistinctCatalogHeroes) {
    SpawnPoint({2});
    Manager();
    PracticeRoomManager* room = Room({});
    // The running manager's red point gets its dummy from the drawn heroes.
    ASSERT_EQ(Bots().size(), 1u);
    EXPECT_TRUE(IsCatalogHero(Bots().front()->HeroId()));
    // Fatal on a wrong size, since the lines below index both entries.
    ASSERT_EQ(room->possibleAIHeroes.size(), 2u);
    EXPECT_NE(room->possibleAIHeroes[0], room->possibleAIHeroes[1]);
    EXPECT_TRUE(IsCatalogHero(room->possibleAIHeroes[0]));
    EXPECT_TRUE(IsCatalogHero(room->possibleAIHeroes[1]));
}

// Walks the whole way out: the exit button ends the match, hides itself, removes the HUD and
// clears the selections. A further Exit() call must then add no second request for the menu.
TEST_F(PracticeRoomTest, LeavingTwiceGoesBackToTheMenuOnceAndClearsTheSelections) {
    int callbacks = 0;
    PracticeRoomManager::LoadScene([&callbacks] { ++callbacks; });
    EXPECT_EQ(requested, std::vector<std::string>{"PracticeRoom"});
    PracticeRoomManager::SelectedCostumeId = "costume_x";
    PracticeRoomManager::SelectedPaintWeaponId = "pw_roller";
    PracticeRoomManager::SelectedPaintWeaponSkinId = "pws_red";
    PracticeRoomManager::ExtraRagdollActions = {"double_jump"};
    Engine::GameObject* hud = Engine::GameObject::Create("GameUI");
    // A Ref turns empty once its object is destroyed, so it can be tested after the exit, when the
    // raw hud pointer may no longer be used.
    const Engine::Ref<Engine::GameObject> hudRef(hud);
    practice.matchHud = [hudRef]() -> Engine::GameObject* { return hudRef.Get(); };
    // FinishMatch accepts only an Active match; from any other status it logs an error and changes
    // nothing, so the Finished check below depends on this line.
    Manager()->SetStatus(MatchStatus::Active);
    PracticeRoomManager* room = Room();
    auto* button = Engine::GameObject::Create("exit")->AddComponent<UI::UIButton>();
    // The button is assigned before the step and clicked after it, which gives the room a frame to
    // attach its handler.
    room->practiceExitButton = button;
    Step();

    button->onClickEvent.Invoke();
    EXPECT_EQ(Manager()->GetMatchStatus(), MatchStatus::Finished);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // The HUD is looked at one step later, so the exit may destroy it at the end of the frame
    // instead of at once.
    Step();
    EXPECT_FALSE(hudRef) << "the match HUD outlived the exit";
    EXPECT_FALSE(PracticeRoomManager::SelectedCostumeId.has_value());
    EXPECT_FALSE(PracticeRoomManager::SelectedPaintWeaponId.has_value());
    EXPECT_FALSE(PracticeRoomManager::SelectedPaintWeaponSkinId.has_value());
    EXPECT_TRUE(PracticeRoomManager::ExtraRagdollActions.empty());
    EXPECT_FALSE(static_cast<bool>(PracticeRoomManager::onPracticeFinished));

    room->Exit();
    // Two ways out were taken, the button and the direct call, yet MainMenu stands in the list
    // once, after the PracticeRoom request made by LoadScene.
    EXPECT_EQ(requested, (std::vector<std::string>{"PracticeRoom", "MainMenu"}));
}

TEST_F(PracticeRoomTest, WithoutAReadyBackendTheRoomHostsNothing) {
    Engine::Testing::LogCapture log;
    Room();
    Step();
    const auto errors = log.Messages(Engine::LogType::Error);
    // Searches for the one message instead of comparing the whole log, so other errors logged
    // during the start do not matter.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Lumio Manager is not ready"), errors.end());
}

// Two pools are built alike except for the template's name and their place in the list; the
// sources of BackgroundMusic must end up inactive and those of Effects stay active.
TEST_F(PracticeRoomTest, OnlyMusicPoolsAreSilenced) {
    auto* sound = Engine::GameObject::Create("sound")->AddComponent<UI::SoundManager>();
    for (const char* name : {"BackgroundMusic", "Effects"}) {
        UI::SoundSourcePool pool;
        pool.templateSource = Engine::GameObject::CreateTemplate(name)->AddComponent<UI::SoundSource>();
        sound->poolList.push_back(pool);
    }
    // Loops by reference because push_back stored copies: spawning into the manager's own pools is
    // what fills the Sources checked below. Two sources each show that the silencing does not stop
    // at the first.
    for (UI::SoundSourcePool& pool : sound->poolList) {
        pool.Spawn(sound->transform());
        pool.Spawn(sound->transform());
    }
    // The room starts after the sources exist, so this covers music already spawned when the
    // player arrives.
    Room();
    Step();
    for (const auto& source : sound->poolList[0].Sources) {
        EXPECT_FALSE(source->gameObject()->activeSelf());
    }
    for (const auto& source : sound->poolList[1].Sources) {
        EXPECT_TRUE(source->gameObject()->activeSelf());
    }
}

// The local, Rage case is in the end-to-end test, where the phone hosts its own player.
TEST_F(PracticeRoomTest, OnlyTheLocalPlayersRageSuperBringsAFriendlyDummy) {
    Manager();
    Room();
    PlayerData* remote = Human("p", {Testing::OwnedHero("h_alien", 1, 0)});
    // The controller id marks the record as belonging to another player, so the room must ignore
    // its Super even when it is a Rage.
    remote->SetControllerID(7);
    Networking::NetworkCharacter* character = HeroFor(remote);
    ASSERT_NE(character, nullptr);
    auto* hero = character->GetComponent<Character::Hero>();
    auto* super = hero->gameObject()->AddComponent<Character::Superpower>();
    super->hero = hero;
    // The first pass fails on the kind of Super, the second on its owner. With rage true only the
    // remote owner is left as a reason for spawning no dummy.
    for (const bool rage : {false, true}) {
        SCOPED_TRACE(rage ? "rage of a remote player" : "another Super");
        practice.isRage = [rage](const Character::Superpower&) { return rage; };
        Character::Superpower::OnInitialized.Invoke(super);
        EXPECT_TRUE(Bots().empty());
    }
    // A Super without a hero has no owner to look up. The last pass left isRage answering true, so
    // the kind of Super is not what keeps this one from bringing a dummy.
    auto* orphan = Engine::GameObject::Create("orphan")->AddComponent<Character::Superpower>();
    Character::Superpower::OnInitialized.Invoke(orphan);
    EXPECT_TRUE(Bots().empty());
}

// The mode event is class-wide and outlives the room. Raising it after the room is gone must reach
// no leftover handler: the count stays at the one dummy spawned earlier, which itself survives the
// room.
TEST_F(PracticeRoomTest, ADestroyedRoomNoLongerSpawnsDummies) {
    SpawnPoint({2});
    Manager();
    PracticeRoomManager* room = Room();
    ASSERT_EQ(Bots().size(), 1u);
    // Destroyed at once, not at the end of a frame, so the room is already gone when the event is
    // raised.
    Engine::Object::DestroyImmediate(room->gameObject());
    ModeEventsBase::RaiseOnGameplayModeChanged(GameplayMode::Practice);
    EXPECT_EQ(Bots().size(), 1u);
}

} // namespace
} // namespace Vorn::Gameplay
