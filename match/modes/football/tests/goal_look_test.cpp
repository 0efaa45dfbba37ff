// How a phone shows the goals: in a football match the blue goal shows its own colouring to a player of
// side 1 or of no side and the swapped one to side 2, the red goal the reverse; each look registers with
// the team colour manager where one is installed and refreshes when created; the nearest goal is found.

#include "FootballWorld.h"
#include "match/ITeamGraphicRegistry.h"
#include "match/NetplayHooks.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/football/LocalTeamGoalpost.h"
#include "netplay/NetworkPlayer.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class GoalLookWorld : public Testing::FootballWorld {
protected:
    void TearDown() override {
        ITeamGraphicRegistry::Reset();
        Networking::NetworkPlayer::SetLocal(nullptr);
        FootballWorld::TearDown();
    }
    /// A local networked player whose record plays for `team`.
    void LocalPlayer(std::uint8_t team) {
        Player player = Join(9, team, {0.0f, 0.0f, 40.0f});
        player.record->SetPlayerID("local");
        Engine::GameObject* object = Engine::GameObject::Create("local player");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* local = object->AddComponent<Networking::NetworkPlayer>();
        // Only the record's lookup matters here, not the mode's reaction to a new player.
        struct WithoutIdRaise : MatchForNetplay {
            void RaiseOnPlayerIdAssigned(Networking::NetworkPlayer&) override {}
        };
        static WithoutIdRaise match;
        Networking::IMatchForNetplay::Install(&match);
        local->SetPlayerID("local");
        Networking::NetworkPlayer::SetLocal(local);
    }
    struct Look {
        LocalTeamGoalpost* goal;
        Engine::GameObject* blue;
        Engine::GameObject* red;
    };
    /// A goal's look with one object per colouring, both shown, set up before it wakes.
    static Look MakeLook(const std::string& name, bool trueBlue, const Engine::Vector3& at = {}) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->SetActive(false);
        Engine::GameObject* blue = Engine::GameObject::Create("blue", object->transform());
        Engine::GameObject* red = Engine::GameObject::Create("red", object->transform());
        auto* goal = object->AddComponent<LocalTeamGoalpost>();
        goal->trueBlue = trueBlue;
        goal->blue = {blue};
        goal->red = {red};
        object->SetActive(true);
        return {goal, blue, red};
    }
};

struct ColourCase {
    const char* name;
    /// The local player's side; none for no local player at all.
    std::optional<std::uint8_t> localTeam;
    bool trueBlue;
    bool blueShown;
};

std::ostream& operator<<(std::ostream& out, const ColourCase& row) {
    return out << row.name;
}

const std::vector<ColourCase> ColourCases{
    {"side 1 sees the blue goal blue", std::uint8_t{1}, true, true},
    {"side 1 sees the red goal red", std::uint8_t{1}, false, false},
    {"side 2 sees the blue goal swapped", std::uint8_t{2}, true, false},
    {"side 2 sees the red goal swapped", std::uint8_t{2}, false, true},
    {"a player of no side sees the blue goal as side 1 does", std::uint8_t{0}, true, true},
    {"a player of no side sees the red goal as side 1 does", std::uint8_t{0}, false, false},
    {"without a local player the goals look as for side 1", std::nullopt, true, true},
};

class GoalColourTest : public GoalLookWorld, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(GoalColourTest, EachSideSeesItsOwnColouring) {
    const ColourCase& row = GetParam();
    if (row.localTeam.has_value()) {
        LocalPlayer(*row.localTeam);
        ASSERT_EQ(Teams::LocalTeam(), *row.localTeam);
    }
    const Look look = MakeLook("goal", row.trueBlue);
    EXPECT_EQ(look.blue->activeSelf(), row.blueShown);
    EXPECT_EQ(look.red->activeSelf(), !row.blueShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalColourTest, ::testing::ValuesIn(ColourCases));

using GoalLookTest = GoalLookWorld;

TEST_F(GoalLookTest, ALookRegistersWithTheColourManagerAndFollowsTheLocalSide) {
    std::vector<ITeamGraphic*> registered;
    struct Registry : ITeamGraphicRegistry {
        explicit Registry(std::vector<ITeamGraphic*>& into) : list(into) {}
        void Register(ITeamGraphic& graphic) override { list.push_back(&graphic); }
        void Unregister(ITeamGraphic& graphic) override { std::erase(list, &graphic); }
        std::vector<ITeamGraphic*>& list;
    } registry(registered);
    ITeamGraphicRegistry::Install(&registry);
    const Look look = MakeLook("goal", true);
    ASSERT_EQ(registered, std::vector<ITeamGraphic*>{look.goal});
    EXPECT_TRUE(look.blue->activeSelf());

    // The manager refreshes its looks after the local player changes side.
    LocalPlayer(2);
    registered.front()->Refresh();
    EXPECT_FALSE(look.blue->activeSelf());
    EXPECT_TRUE(look.red->activeSelf());

    Engine::Object::Destroy(look.goal->gameObject());
    Step();
    EXPECT_TRUE(registered.empty());
}

TEST_F(GoalLookTest, TheNearestGoalIsFoundTheFirstOfEquallyNearOnes) {
    EXPECT_EQ(LocalTeamGoalpost::FindNearest({}), nullptr);
    const Look south = MakeLook("south", true, {0.0f, 0.0f, -20.0f});
    const Look north = MakeLook("north", false, {0.0f, 0.0f, 20.0f});
    EXPECT_EQ(LocalTeamGoalpost::FindNearest({3.0f, 0.0f, 12.0f}), north.goal);
    EXPECT_EQ(LocalTeamGoalpost::FindNearest({3.0f, 0.0f, -1.0f}), south.goal);
    EXPECT_EQ(LocalTeamGoalpost::FindNearest({5.0f, 0.0f, 0.0f}), south.goal);
}

TEST_F(GoalLookTest, TheDesignDefaultIsBlueWhenTheNameSaysSo) {
    for (const auto& [name, blue] : std::vector<std::pair<std::string, bool>>{
             {"Goal_Blue", true}, {"bluegoal", true}, {"Goal_Red", false}, {"Goal", false}}) {
        const Look look = MakeLook(name, !blue);
        look.goal->Reset();
        EXPECT_EQ(look.goal->trueBlue, blue) << name;
    }
}

TEST(GoalLookOutsideFootballTest, OutsideAFootballMatchTheLooksAreLeftAlone) {
    Engine::Testing::EngineScope engine;
    LocalTeamGoalpost::Spawned.clear();
    Engine::GameObject::Create("brawl")->AddComponent<BrawlModeManager>();
    Engine::GameObject* object = Engine::GameObject::Create("goal");
    object->SetActive(false);
    Engine::GameObject* blue = Engine::GameObject::Create("blue", object->transform());
    Engine::GameObject* red = Engine::GameObject::Create("red", object->transform());
    red->SetActive(false);
    auto* goal = object->AddComponent<LocalTeamGoalpost>();
    goal->trueBlue = false;
    goal->blue = {blue};
    goal->red = {red};
    object->SetActive(true);
    goal->Refresh();
    EXPECT_TRUE(blue->activeSelf());
    EXPECT_FALSE(red->activeSelf());
}

} // namespace
} // namespace Vorn::Gameplay
