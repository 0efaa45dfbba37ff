#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "foundation/storage/tests/StorageFixture.h"

namespace Vorn::Game {
namespace {

using Engine::LogType;
using Engine::PlayerPrefs;
using Lumio::Shared::Models::TrophyRoadRewardItem;
using Lumio::Shared::Models::UserDataModel;

class LocalDataTest : public SharedUtility::Testing::StorageTest {
protected:
    LocalDataTest() { LocalData::ResetCache(); }
    ~LocalDataTest() override {
        LocalData::Sources() = {};
        LocalData::DisabledEmotes.clear();
    }

    template <class... Args>
    struct Recorder {
        explicit Recorder(Engine::Event<Args...>& e) : event(e) { event += handler; }
        ~Recorder() { event -= handler; }
        Engine::Event<Args...>& event;
        int count = 0;
        Engine::Action<Args...> handler{[this](Args...) { ++count; }};
    };
};

TEST_F(LocalDataTest, SkinsAreStoredEncipheredAndAnEmptyListDeletesTheKeyOnce) {
    Recorder recorder(LocalData::OnSkinsChanged);
    LocalData::SetSkins("h_a", {"s1", "s2"});
    EXPECT_EQ(LocalData::GetSkins("h_a"), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(SharedUtility::SecurePlayerPrefs::GetString("h_a:s"), R"(["s1","s2"])");
    LocalData::SetSkins("h_a", {});
    EXPECT_FALSE(PlayerPrefs::HasKey("h_a:s"));
    LocalData::SetSkins("h_a", {});
    EXPECT_EQ(recorder.count, 2);
    Engine::Testing::LogCapture log;
    EXPECT_TRUE(LocalData::GetSkins("").empty());
    LocalData::SetSkins("", {"x"});
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{"GetSelectedSkins: Hero id is invalid",
                                        "SetSelectedSkins: Hero id is invalid"}));
}

TEST_F(LocalDataTest, HeroSelectionIsRefusedWhenLockedOrUnchanged) {
    Recorder recorder(LocalData::OnHeroChanged);
    LocalData::Hero hero("h_a");
    hero.lvl = -1;
    LocalData::SetHero(hero);
    EXPECT_EQ(LocalData::HeroId(), std::nullopt);
    hero.lvl = 0;
    LocalData::SetHero(hero);
    LocalData::SetHero(hero);
    EXPECT_EQ(LocalData::HeroId(), "h_a");
    EXPECT_EQ(recorder.count, 1);
    EXPECT_NE(PlayerPrefs::GetString("hero"), "h_a");
}

TEST_F(LocalDataTest, CostumeAndWeaponSkinClearWithAnEventAndReadTheDefault) {
    Recorder costume(LocalData::OnCostumeChanged);
    Recorder skin(LocalData::OnPaintWeaponSkinChanged);
    LocalData::SetCostume("h_a", "c1");
    EXPECT_EQ(LocalData::GetCostume("h_a"), "c1");
    LocalData::SetCostume("h_a", "");
    EXPECT_EQ(LocalData::GetCostume("h_a", "d"), "d");
    LocalData::SetPaintWeaponSkin("pw_a", "s");
    LocalData::SetPaintWeaponSkin("pw_a", "");
    EXPECT_EQ(LocalData::GetPaintWeaponSkin("pw_a", "d"), "d");
    EXPECT_EQ(costume.count, 2);
    EXPECT_EQ(skin.count, 2);
}

TEST_F(LocalDataTest, PaintWeaponNullDeletesWithoutAnEvent) {
    Recorder recorder(LocalData::OnPaintWeaponChanged);
    LocalData::PaintWeapon weapon("pw_a");
    weapon.lvl = 0;
    LocalData::SetPaintWeapon(&weapon);
    EXPECT_EQ(LocalData::PaintWeaponId(), "pw_a");
    LocalData::SetPaintWeapon(nullptr);
    EXPECT_EQ(LocalData::PaintWeaponId(), std::nullopt);
    EXPECT_EQ(recorder.count, 1);
}

TEST_F(LocalDataTest, PlayerIdReadsTheStoreUntilSet) {
    EXPECT_EQ(LocalData::PlayerID(), "");
    PlayerPrefs::SetString("player_id", "p1");
    EXPECT_EQ(LocalData::PlayerID(), "p1");
    LocalData::SetPlayerID(std::nullopt);
    EXPECT_EQ(LocalData::PlayerID(), "");
}

// The match hand-off, the emote choice and the cached player id are the process's: the next run (a test
// in the same program) starts without them and reads the player id from the store again.
TEST_F(LocalDataTest, TheMatchHandOffEmotesAndCachedPlayerIdGoWithTheEnginesShutdown) {
    LocalData::SetPlayerID("p1");
    LocalData::TicketID = "t1";
    LocalData::MatchID = "m1";
    LocalData::DisabledEmotes = {"e1"};
    Restart();
    EXPECT_EQ(LocalData::PlayerID(), "") << "the id was never saved";
    EXPECT_EQ(LocalData::TicketID, std::nullopt);
    EXPECT_EQ(LocalData::MatchID, std::nullopt);
    EXPECT_TRUE(LocalData::DisabledEmotes.empty());

    LocalData::SetPlayerID("p2");
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(LocalData::PlayerID(), "p2") << "a saved id is read from the store";
}

TEST_F(LocalDataTest, APlainEmailOfAnEarlierBuildIsMovedOverEnciphered) {
    PlayerPrefs::SetString("email", "a@b.c");
    EXPECT_EQ(LocalData::Email.Value(), "a@b.c");
    EXPECT_FALSE(PlayerPrefs::HasKey("email"));
    EXPECT_NE(PlayerPrefs::GetString("email_secure"), "a@b.c");
    LocalData::Email.SetValue("d@e.f");
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(LocalData::Email.Value(), "d@e.f");
}

TEST_F(LocalDataTest, RagdollActionsFollowTheClaimedTrophies) {
    EXPECT_TRUE(LocalData::SelectedRagdollActions().empty()); // before sign-in
    UserDataModel user;
    const std::vector<TrophyRoadRewardItem> items = {{300, "ability_power_punch", 1}};
    LocalData::Sources().userData = [&] { return &user; };
    LocalData::Sources().trophyRoadItems = [&] { return &items; };
    EXPECT_EQ(LocalData::SelectedRagdollActions(),
              (std::vector<std::string>{"double_jump", "jump_kick", "throw_objects", "revive_teammates"}));
    user.playerInfo.trophyRoad.maxRewardClaimedTrophies = 300;
    EXPECT_EQ(LocalData::SelectedRagdollActions().size(), 5U);
}

TEST_F(LocalDataTest, PlayerVariablesComeFromTheInstalledSources) {
    LocalData::Sources().version = "1.2.3";
    LocalData::Sources().platform = "android";
    LocalData::Sources().language = [] { return std::string("de"); };
    EXPECT_EQ(LocalData::GetPlayerVariables(),
              (std::map<std::string, std::string>{
                  {"language", "de"}, {"platform", "android"}, {"version", "1.2.3"}}));
}

TEST_F(LocalDataTest, DisabledEmotesLoadCases) {
    LocalData::DisabledEmotes = {"e1"};
    LocalData::SaveDisabledEmotes();
    EXPECT_EQ(PlayerPrefs::GetString("disabled_emotes"), R"(["e1"])");
    PlayerPrefs::SetString("disabled_emotes", "[broken");
    LocalData::LoadDisabledEmotes();
    EXPECT_EQ(LocalData::DisabledEmotes, std::set<std::string>{"e1"});
    PlayerPrefs::SetString("disabled_emotes", "null");
    LocalData::LoadDisabledEmotes();
    EXPECT_TRUE(LocalData::DisabledEmotes.empty());
}

} // namespace
} // namespace Vorn::Game
