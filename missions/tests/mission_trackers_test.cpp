/*
 * Raises gameplay events on the static hubs and checks how far each kind of mission gets by the
 * match result. The first test is driven by a table: a row names a kind, a small play of events,
 * the winning team and the expected progress, and the end of the test compares the rows with the
 * factory table. The remaining tests cover kinds that depend on where heroes, goals, chickens or
 * stars are, or on which hero an event names. All missions of a test live in one world and may
 * count the events of later steps too, so progress is looked up by mission id. Time windows are
 * crossed with Wait, which makes the order of events and waits part of each case.
 */
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "hero/ChickenObject.h"
#include "lumio/schema/CurrencyMessages.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/Goalpost.h"
#include "missions/MissionTrackTable.h"
#include "missions/tests/TrackerWorld.h"
#include "netcode/NetworkIdentity.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace Vorn::Gameplay::Missions {
namespace {

using Lumio::Shared::Queries::PurchaseItemResponse;
using SharedUtility::Tools::SafeInvoke;

// Adds builders for the few scene objects and events that the shared world does not supply. Each
// object builder makes a new object on every call.
class MissionTrackersTest : public Testing::TrackerWorld {
protected:
    CrownObject* Crown() {
        auto* object = Engine::GameObject::Create("crown");
        // The identity is attached before the crown component, and Chicken below keeps the same
        // order.
        object->AddComponent<Netcode::NetworkIdentity>();
        return object->AddComponent<CrownObject>();
    }
    // The owner is a team number: 1 is the local player's team, 2 the opposing one.
    ChickenArenaBase* Base(std::uint32_t owner) {
        auto* base = Engine::GameObject::Create("base")->AddComponent<ChickenArenaBase>();
        base->ownerId = owner;
        return base;
    }
    ChickenObject* Chicken() {
        auto* object = Engine::GameObject::Create("chicken");
        object->AddComponent<Netcode::NetworkIdentity>();
        return object->AddComponent<ChickenObject>();
    }
    void Football(FootballEventType type, PlayerData* player) {
        SafeInvoke(FootballModeEvents::OnFootballEvent, type, player);
    }
    void Purchase(std::optional<float> price, std::vector<std::string> items = {}) {
        PurchaseItemResponse response;
        // Without a price latestPurchases stays unset, which differs from a purchase at price 0.
        // claimedItems is set in either case, if need be to an empty list.
        if (price) {
            Lumio::Shared::Models::PurchaseRecord record;
            record.price = *price;
            response.latestPurchases = std::vector<Lumio::Shared::Models::PurchaseRecord>{record};
        }
        response.claimedItems.emplace();
        for (const auto& id : items) {
            response.claimedItems->emplace_back(id, 1);
        }
        SafeInvoke(Game::GameEvents::OnItemPurchased, response);
    }
};

// One row of the table test. The rows are filled by position, so a change in the order of the
// fields has to be made in all of them.
struct Script {
    const char* id;
    std::int32_t target;
    std::map<std::string, std::string> parameters;
    GameplayMode mode;
    // Runs after the mission is added and before the result. The plays capture the fixture or
    // locals of the test, so a row must not outlive it.
    std::function<void()> play;
    // 1 lets the local player's team win. Rows with 2 show that the kind does not depend on
    // winning.
    std::uint8_t winner;
    // Progress of the row's own mission after one match: the amount counted for the running kinds,
    // 1 or 0 for those that ask for a number within one match.
    std::int32_t progress;
};

TEST_F(MissionTrackersTest, EveryKindCountsItsEventsThroughTheHubs) {
    constexpr auto Brawl = GameplayMode::Brawl;
    constexpr auto Crowned = GameplayMode::Crown;
    constexpr auto Ball = GameplayMode::Football;
    constexpr auto Hens = GameplayMode::Chicken;
    const std::map<std::string, std::string> none;
    // The only parameter the rows use; it is passed as text.
    const auto number = [](const char* n) { return std::map<std::string, std::string>{{"number", n}}; };
    // The local player deals 200 + 200 + 150 = 550, which also reaches the 500 of the one-match
    // row. The opponent's 300 must not be added. The chicken carrier rows reuse these hits and
    // expect 0, because a hit alone is not enough for them.
    const auto damage = [this] {
        Hit(local, opponent, 200);
        Hit(local, opponent, 200);
        Hit(local, opponent, 150);
        Hit(opponent, local, 300);
    };
    // The hits differ in the last argument alone: 2 is taken as critical, 0 is not. That leaves
    // two of the local player's three, and the opponent's critical hit is ignored.
    const auto crits = [this] {
        Hit(local, opponent, 10, 3, 2);
        Hit(local, opponent, 10, 3, 0);
        Hit(local, opponent, 10, 3, 2);
        Hit(opponent, local, 10, 3, 2);
    };
    // Two kills belong to the local player. The opponent's kill and the one without a killer must
    // not raise the count.
    const auto kills = [this] {
        Kill(local, opponent);
        Kill(local, opponent);
        Kill(opponent, local);
        Kill(nullptr, opponent);
    };
    // Three of the five are the local player's, one short of the 4 that the one-match row asks
    // for, so that row stays at 0.
    const auto knockOuts = [this] {
        KnockOut(local, opponent);
        KnockOut(local, opponent);
        KnockOut(local, opponent);
        KnockOut(nullptr, local);
        KnockOut(opponent, local);
    };
    // The third argument is the ability and the fourth tells a plain punch from a power punch.
    // Four of these six count, which is just enough for the one-match row with number 4.
    const auto abilities = [this] {
        KnockOut(local, opponent, 4, 0);  // a right punch
        KnockOut(local, opponent, 6, 0);  // a right kick
        KnockOut(local, opponent, 5, 0);  // a left kick
        KnockOut(local, opponent, 20, 0); // a thrown object
        KnockOut(local, opponent, 4, 4);  // a power punch
        KnockOut(opponent, local, 20, 0);
    };
    // Each hold of 3.7 s is cut to 3 before adding, so two holds give 6 and not the 7 of their 7.4
    // s sum. The second spent with the opponent adds nothing. The one-match row asks for exactly 6
    // and is met.
    const auto holdCrown = [this] {
        for (int hold = 0; hold < 2; ++hold) {
            SafeInvoke(CrownModeEvents::OnCrownOwnerChanged, local, nullptr, nullptr);
            Wait(3.7f);
            SafeInvoke(CrownModeEvents::OnCrownOwnerChanged, opponent, local, nullptr);
            Wait(1.0f);
        }
    };
    const auto stealCrown = [this] {
        CrownObject* crown = Crown();
        // The age of a steal is measured from this stamp on the crown. The last call repeats the
        // first one exactly and is refused only because 5.5 s have passed.
        crown->prevOwnerLostTime = Engine::Time::time();
        SafeInvoke(CrownModeEvents::OnCrownOwnerChanged, local, opponent, crown); // counts
        SafeInvoke(CrownModeEvents::OnCrownOwnerChanged, local, teammate, crown); // a teammate's
        SafeInvoke(CrownModeEvents::OnCrownOwnerChanged, local, nullptr, crown);  // a free crown
        SafeInvoke(CrownModeEvents::OnCrownOwnerChanged, opponent, local, crown); // not ours
        Wait(5.5f);
        SafeInvoke(CrownModeEvents::OnCrownOwnerChanged, local, opponent, crown); // too late
    };
    const auto holdingCrown = [this] {
        KnockOut(local, opponent); // without the crown
        // What matters is who owns the crown when the event arrives, so ownership is set between
        // the two knock-outs and only the second one counts. The 120 damage that follows is one
        // short of the 121 in the one-match damage row.
        Crown()->SetOwnerId(local->netId());
        KnockOut(local, opponent);
        Hit(local, opponent, 120);
        KnockOut(opponent, local);
    };
    const auto chickens = [this] {
        ChickenObject* chicken = Chicken();
        ChickenArenaBase* theirs = Base(2);
        ChickenArenaBase* ours = Base(1);
        // Leaving the other team's base starts the clock, and entering one's own base ends it. 19
        // s are in time and 21 s are not, and the second departure starts a new measurement for
        // the same chicken. The opponent's theft at the end is no credit to the local player.
        SafeInvoke(ChickenModeEvents::OnChickenLeftBase, local, chicken, theirs);
        Wait(19.0f);
        SafeInvoke(ChickenModeEvents::OnChickenEnteredBase, local, chicken, ours); // counts
        SafeInvoke(ChickenModeEvents::OnChickenLeftBase, local, chicken, theirs);
        Wait(21.0f);
        SafeInvoke(ChickenModeEvents::OnChickenEnteredBase, local, chicken, ours); // too late
        SafeInvoke(ChickenModeEvents::OnChickenLeftBase, opponent, chicken, ours);
        SafeInvoke(ChickenModeEvents::OnChickenEnteredBase, opponent, chicken, theirs);
    };
    // A goal counts when it follows the crossbar hit closely: 0.5 s is accepted, 1.2 s is not.
    // Score takes the player's new total, so the 2 below is one more goal and not two.
    const auto crossbar = [this] {
        SafeInvoke(FootballModeEvents::OnBallHitCrossbar, nullptr, nullptr);
        Wait(0.5f);
        Score(local, 1); // counts
        SafeInvoke(FootballModeEvents::OnBallHitCrossbar, nullptr, nullptr);
        Wait(1.2f);
        Score(local, 2); // too late
        SafeInvoke(FootballModeEvents::OnBallHitCrossbar, nullptr, nullptr);
        Score(opponent, 1); // not ours
    };
    const auto goalkeeper = [this] {
        // Here the previous goalkeeper comes before the new one, the reverse of
        // OnCrownOwnerChanged. 4.9 s in the own goal are cut to 4, which misses the 5 of the
        // one-match row, and the 3 s in goal 2 must not fill the gap.
        SafeInvoke(FootballModeEvents::OnGoalkeeperChanged, 1, nullptr, local);
        Wait(4.9f);
        SafeInvoke(FootballModeEvents::OnGoalkeeperChanged, 1, local, teammate);
        SafeInvoke(FootballModeEvents::OnGoalkeeperChanged, 2, nullptr, local); // the other team's goal
        Wait(3.0f);
        SafeInvoke(FootballModeEvents::OnGoalkeeperChanged, 2, local, opponent);
    };
    // Only interceptions by the local player count. His shot is sent through the same event and
    // shows that the type is checked as well as the player.
    const auto saves = [this] {
        Football(FootballEventType::GoalInterception, local);
        Football(FootballEventType::GoalInterception, local);
        Football(FootballEventType::GoalInterception, opponent);
        Football(FootballEventType::Shoot, local);
    };
    const auto passes = [this] {
        // The shot opens a window, and the first change of the ball to a teammate uses it up.
        // After the strike 4.5 s are too long, and the last shot ends with an opponent, so the
        // total is 1.
        Football(FootballEventType::Shoot, local);
        Wait(1.0f);
        SafeInvoke(FootballModeEvents::OnBallOwnerChanged, local, teammate);    // counts
        SafeInvoke(FootballModeEvents::OnBallOwnerChanged, teammate, teammate); // the window is closed
        Football(FootballEventType::Strike, local);
        Wait(4.5f);
        SafeInvoke(FootballModeEvents::OnBallOwnerChanged, local, teammate); // too late
        Football(FootballEventType::Shoot, local);
        SafeInvoke(FootballModeEvents::OnBallOwnerChanged, local, opponent); // not a teammate
    };
    const auto assists = [this] {
        // The touch opens a window for a teammate's goal, and 2 s later it is still open. One goal
        // uses it up. A goal by the local player closes it too, so the teammate's third goal finds
        // nothing open.
        Football(FootballEventType::Strike, local);
        Wait(2.0f);
        Score(teammate, 1); // counts
        Score(teammate, 2); // the window is closed
        Football(FootballEventType::Shoot, local);
        Score(local, 1); // one's own goal closes it
        Score(teammate, 3);
    };
    const auto twoOpponents = [this] {
        // Ability 20 is the thrown object. The teammate serves as the second victim, because the
        // test needs two different players besides the thrower.
        Hit(local, opponent, 10, 20);
        Hit(local, teammate, 10, 20); // a second victim within 2 s: counts
        // A counted pair is used up. Otherwise this hit would form another pair with the teammate
        // struck just before, and the total would be 2.
        Hit(local, opponent, 10, 20);
        Hit(local, opponent, 10, 20); // the same victim again
        Wait(2.5f);
        Hit(local, teammate, 10, 20); // too late: a new first hit
        Hit(local, opponent, 10, 3);  // not a thrown object
        Hit(opponent, local, 10, 20);
    };
    // Both count as purchases, the free one included. Only the one at price 0 is a free claim, and
    // only the one with c_wooden is a chest purchase.
    const auto purchases = [this] {
        Purchase(0.0f, {"CO"});
        Purchase(1.0f, {"c_wooden"});
    };
    const auto nothing = [] {};

    // Rows with a number sit at or just beside their limit. Points are rounded half to even: 2.5
    // gives 2, while 3.5 gives 4 and meets the number 4. For a win without scoring, 0.9 still
    // counts as no score, and a score equal to the number satisfies win_with_more_than_n_score.
    // Several win rows raise the forbidden event in the opposite direction to show that it does
    // not spoil the win. The star, heal and revive rows pass null and expect 0; their counting
    // cases have tests of their own below.
    const Script scripts[] = {
        {"pick_up_x_stars", 10, none, Brawl, [] { SafeInvoke(BrawlModeEvents::OnPointActivityChanged, nullptr); }, 1, 0},
        {"pick_up_n_stars_in_one_match", 10, number("1"), Brawl,
         [] { SafeInvoke(BrawlModeEvents::OnPointActivityChanged, nullptr); }, 1, 0},
        {"steal_x_chickens", 10, none, Hens, chickens, 1, 1},
        {"steal_n_chickens_in_one_match", 10, number("1"), Hens, chickens, 1, 1},
        {"stun_x_opponents_carrying_chicken", 10, none, Hens, damage, 1, 0},
        {"stun_n_opponents_carrying_chicken_in_one_match", 10, number("1"), Hens, damage, 1, 0},
        {"deal_x_damage", 1000, none, Brawl, damage, 1, 550},
        {"deal_n_damage_in_one_match", 5, number("500"), Brawl, damage, 1, 1},
        {"deal_crit_damage_x_times", 10, none, Brawl, crits, 1, 2},
        {"deal_crit_damage_n_times_in_one_match", 10, number("2"), Brawl, crits, 1, 1},
        {"heal_x_hitpoints", 100, none, Brawl, [] { SafeInvoke(ModeEventsBase::OnHealthChanged, nullptr, std::uint16_t{50}, 20); }, 1, 0},
        {"heal_n_hitpoints_in_match", 100, number("1"), Brawl, [] { SafeInvoke(ModeEventsBase::OnHealthChanged, nullptr, std::uint16_t{50}, 20); }, 1, 0},
        {"kill_x_opponents", 10, none, Brawl, kills, 1, 2},
        {"kill_n_opponents_in_one_match", 10, number("2"), Brawl, kills, 1, 1},
        {"knock_out_x_opponents", 10, none, Brawl, knockOuts, 1, 3},
        {"knock_out_n_opponents_in_one_match", 10, number("4"), Brawl, knockOuts, 1, 0},
        {"knock_out_x_opponents_using_ability", 10, none, Brawl, abilities, 1, 4},
        {"knock_out_n_opponents_in_match_using_ability", 10, number("4"), Brawl, abilities, 1, 1},
        {"revive_x_teammates", 10, none, Brawl, [] { SafeInvoke(ModeEventsBase::OnTeammateRevived, nullptr, nullptr); }, 1, 0},
        {"revive_n_teammates_in_one_match", 10, number("1"), Brawl, [] { SafeInvoke(ModeEventsBase::OnTeammateRevived, nullptr, nullptr); }, 1, 0},
        {"hold_the_crown_for_x_seconds", 100, none, Crowned, holdCrown, 1, 6},
        {"hold_the_crown_for_n_seconds_in_one_match", 10, number("6"), Crowned, holdCrown, 1, 1},
        {"steal_the_crown_x_times", 10, none, Crowned, stealCrown, 1, 1},
        {"steal_the_crown_n_times_in_one_match", 10, number("1"), Crowned, stealCrown, 1, 1},
        {"knock_out_x_opponents_while_holding_crown", 10, none, Crowned, holdingCrown, 1, 1},
        {"knock_out_n_opponents_while_holding_crown_in_one_match", 10, number("1"), Crowned, holdingCrown, 1, 1},
        {"deal_x_damage_while_holding_crown", 1000, none, Crowned, holdingCrown, 1, 120},
        {"deal_n_damage_while_holding_crown_in_match", 10, number("121"), Crowned, holdingCrown, 1, 0},
        {"score_x_goals_from_your_half_of_the_field", 10, none, Ball, [this] { Score(local, 1); }, 1, 0},
        {"score_n_goals_from_your_half_of_the_field_in_one_match", 10, number("1"), Ball, [this] { Score(local, 1); }, 1, 0},
        {"score_x_crossbar_goals", 10, none, Ball, crossbar, 1, 1},
        {"score_n_crossbar_goals_in_one_match", 10, number("1"), Ball, crossbar, 1, 1},
        {"stay_as_goalkeeper_x_seconds", 100, none, Ball, goalkeeper, 1, 4},
        {"stay_as_goalkeeper_n_seconds_in_one_match", 10, number("5"), Ball, goalkeeper, 1, 0},
        {"save_x_goals", 10, none, Ball, saves, 1, 2},
        {"save_n_goals_in_one_match", 10, number("2"), Ball, saves, 1, 1},
        {"pass_the_ball_x_times", 10, none, Ball, passes, 1, 1},
        {"pass_the_ball_n_times_in_one_match", 10, number("2"), Ball, passes, 1, 0},
        {"assist_x_goals", 10, none, Ball, assists, 1, 1},
        {"assist_n_goals_in_one_match", 10, number("1"), Ball, assists, 1, 1},
        {"score_x_points", 10, none, Brawl, [this] { local->SetScore(2.5f); }, 1, 2},
        {"score_n_points_in_one_match", 10, number("4"), Brawl, [this] { local->SetScore(3.5f); }, 1, 1},
        {"play_x_matches", 10, none, Brawl, nothing, 2, 1},
        {"play_x_matches_in_team", 10, none, Brawl, nothing, 1, 0},
        {"play_x_matches_wearing_skin", 10, none, Brawl,
         [this] { local->SetData("skin", std::vector<std::string>{"s_panda_gold"}); }, 2, 1},
        {"mvp_in_x_matches", 10, none, Brawl, [this] { mvp = true; }, 2, 1},
        {"win_x_matches", 10, none, Brawl, nothing, 1, 1},
        {"win_without_getting_ko", 10, none, Brawl, [this] { KnockOut(local, opponent); }, 1, 1},
        {"win_without_ko_someone", 10, none, Brawl, [this] { KnockOut(opponent, local); }, 1, 1},
        {"win_without_dying", 10, none, Brawl, [this] { Kill(opponent, local); }, 1, 0},
        {"win_without_killing", 10, none, Brawl, [this] { Kill(opponent, local); }, 1, 1},
        {"win_without_dealing_damage", 10, none, Brawl, [this] { Hit(opponent, local, 10); }, 1, 1},
        {"win_without_taking_damage", 10, none, Brawl, [this] { Hit(opponent, local, 10); }, 1, 0},
        {"win_without_scoring", 10, none, Brawl, [this] { local->SetScore(0.9f); }, 1, 1},
        {"win_in_less_than_n_seconds", 10, number("100000"), Brawl, nothing, 1, 1},
        {"win_with_more_than_n_score", 10, number("3"), Brawl, [this] { local->SetScore(3.0f); }, 1, 1},
        {"win_with_opponents_having_zero_score", 10, none, Brawl, [this] { Score(teammate, 2); }, 1, 1},
        {"make_comeback_while_losing_n_points", 10, number("3"), Brawl,
         [this] {
             // The deficit has to exist before the local player scores: 0 to 3 is just the 3
             // points asked for, and 4 to 3 turns the match.
             Score(opponent, 3);
             Score(local, 4);
         },
         1, 1},
        {"score_the_last_point", 10, none, Brawl,
         [this] {
             // The local player scores last but team 2 wins, so this kind does not need a win.
             Score(opponent, 1);
             Score(local, 1);
             Score(local, 0.5f); // a loss is no point
         },
         2, 1},
        {"add_x_friends", 10, none, Brawl, [] { SafeInvoke(Game::GameEvents::OnFriendAdded, std::string("f")); }, 1, 1},
        {"invite_x_friends", 10, none, Brawl,
         [] { SafeInvoke(Game::GameEvents::OnFriendJoinedUsingDeepLink, std::string("f")); }, 1, 1},
        {"upgrade_hero", 10, none, Brawl,
         [] {
             // One step per upgrade, whatever number comes with it: 2 and 3 give a progress of 2,
             // not 5.
             SafeInvoke(Game::GameEvents::OnHeroUpgraded, std::string("h_wolf"), 2);
             SafeInvoke(Game::GameEvents::OnHeroUpgraded, std::string("h_panda"), 3);
         },
         1, 2},
        {"claim_leaderboard_reward", 10, none, Brawl,
         [] { SafeInvoke(Game::GameEvents::OnLeaderboardRewardClaimed, std::string("l"), 1, 0.5f); }, 1, 1},
        {"open_x_chests", 10, none, Brawl,
         [] { SafeInvoke(Game::GameEvents::OnChestOpened, std::string("c_wooden"), Game::GameEvents::Items{}); }, 1, 1},
        {"support_message", 10, none, Brawl,
         [] { SafeInvoke(Game::GameEvents::OnSupportMessageSent, std::string("a"), std::string("b"), std::string("c")); },
         1, 1},
        {"send_team_message", 10, none, Brawl, [] { SafeInvoke(Game::GameEvents::OnTeamMessageSent); }, 1, 0},
        {"use_gameplay_emotes_x_times", 10, none, Brawl,
         [] {
             SafeInvoke(Game::GameEvents::OnPlayerUsedGameplayEmote);
             SafeInvoke(Game::GameEvents::OnPlayerUsedGameplayEmote);
         },
         1, 2},
        {"throw_object_at_two_opponents", 10, none, Brawl, twoOpponents, 1, 1},
        {"purchase_anything", 10, none, Brawl, purchases, 1, 2},
        {"claim_free_daily_item", 10, none, Brawl, purchases, 1, 1},
        {"purchase_chests", 10, none, Brawl, purchases, 1, 1},
        {"purchase_daily_items", 10, none, Brawl, purchases, 1, 0},
    };
    std::set<std::string> covered;
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.id);
        // Scores belong to the players and outlast a row. The point the opponent makes in the
        // crossbar rows would otherwise spoil win_with_opponents_having_zero_score much later.
        for (PlayerData* player : {local, opponent, teammate}) {
            player->SetScore(0);
        }
        // The skin row and the MVP row change these two, so they are put back before every row.
        local->SetData("skin", std::vector<std::string>{});
        mvp = false;
        SetMode(script.mode);
        auto& mission = Add(script.id, script.target, script.parameters);
        const std::int32_t id = mission.id;
        // Earlier missions are unfinished and keep their trackers, so the new one is looked for at
        // the end of the list. An assertion that stops the test is used because the remaining
        // steps mean nothing with a wrong tracker.
        ASSERT_NE(manager->Trackers().back()->MissionId(), 0);
        ASSERT_EQ(manager->Trackers().back()->Type(), script.id);
        script.play();
        Result(script.winner);
        EXPECT_EQ(Current(id).progress, script.progress);
        covered.insert(script.id);
    }
    // Every kind of the table, and nothing else.
    std::set<std::string> table;
    for (const auto& [id, factory] : MissionTrackTable::Factories()) {
        table.insert(id);
    }
    // Pins the size of the table. A new kind changes this number and also needs a row above, or it
    // turns up in the untested set.
    EXPECT_EQ(table.size(), 73U);
    std::set<std::string> untested;
    for (const auto& id : table) {
        // play_x_minutes has no row because its progress follows the time since the level load,
        // which the waits of the other rows would shift. The rules tests cover it.
        if (!covered.contains(id) && id != "play_x_minutes") {
            untested.insert(id);
        }
    }
    // The streamed part is evaluated only when the check fails, and then the set has at least one
    // entry, so begin() can be dereferenced.
    EXPECT_TRUE(untested.empty()) << *untested.begin();
}

TEST_F(MissionTrackersTest, HitsOnChickenCarriersCountByTheVictimsHandAroundTheChicken) {
    SetMode(GameplayMode::Chicken);
    const Engine::Vector3 chickenAt{4.0f, 1.0f, -2.0f};
    Chicken()->transform()->SetPosition(chickenAt);
    Character::Hero* victim = HeroFor(opponent, 7, chickenAt);
    // The local hero stands far off, so that his own hand cannot be the one near the chicken.
    HeroFor(local, 3, {40.0f, 0.0f, 0.0f});
    struct Placement {
        Engine::Vector3 offset;
        bool counts;
    };
    // The reach is a sphere of about 1 around the chicken: 0.99 counts and 1.01 does not. The
    // offset of 0.8 on two axes is about 1.13 away and fails, although each axis alone would pass.
    const Placement placements[] = {
        {{0.0f, 0.0f, 0.0f}, true},  {{0.5f, 0.0f, 0.0f}, true},   {{0.0f, -0.99f, 0.0f}, true},
        {{0.0f, 0.0f, 0.7f}, true},  {{1.01f, 0.0f, 0.0f}, false}, {{0.0f, 0.0f, -1.2f}, false},
        {{0.8f, 0.8f, 0.0f}, false},
    };
    for (const auto& placement : placements) {
        auto& mission = Add("stun_x_opponents_carrying_chicken", 10);
        const std::int32_t id = mission.id;
        // Only the hand bone is moved while the hero stays at the chicken, so the failing cases
        // show that the hero's own position is not used.
        victim->transform()
            ->Find("bones/pelvis_bone/left_hand_bone")
            ->SetPosition(chickenAt + placement.offset);
        Hit(local, opponent, 10);
        Hit(opponent, local, 10); // only the local player's hits
        Result();
        EXPECT_EQ(Current(id).progress, placement.counts ? 1 : 0)
            << placement.offset.x << " " << placement.offset.y << " " << placement.offset.z;
    }
}

TEST_F(MissionTrackersTest, HealsAndRevivesCountForTheLocallyControlledHeroOnly) {
    Character::Hero* own = HeroFor(local, 3, {});
    Character::Hero* theirs = HeroFor(opponent, 7, {5.0f, 0.0f, 0.0f});
    const std::int32_t heal = Add("heal_x_hitpoints", 100).id;
    const std::int32_t revive = Add("revive_x_teammates", 10).id;
    struct Change {
        Networking::NetworkCharacter* character;
        int delta;
    };
    // Expected healing is 15 + 5 = 20. The loss of 30 is skipped and not subtracted, and neither
    // the other hero's 40 nor the change without a character counts.
    const Change changes[] = {{own->Character(), 15},
                              {own->Character(), -30},
                              {theirs->Character(), 40},
                              {own->Character(), 5},
                              {nullptr, 9}};
    for (const auto& change : changes) {
        SafeInvoke(ModeEventsBase::OnHealthChanged, change.character, std::uint16_t{50}, change.delta);
    }
    // The first hero is the one who revives. Two of the three calls have the local hero there;
    // being revived earns nothing.
    SafeInvoke(ModeEventsBase::OnTeammateRevived, own, theirs);
    SafeInvoke(ModeEventsBase::OnTeammateRevived, theirs, own);
    SafeInvoke(ModeEventsBase::OnTeammateRevived, own, theirs);
    Result();
    EXPECT_EQ(Current(heal).progress, 20);
    EXPECT_EQ(Current(revive).progress, 2);
}

TEST_F(MissionTrackersTest, GoalsCountFromTheScorersOwnHalfOfTheField) {
    SetMode(GameplayMode::Football);
    mode->SetMatchStatus(MatchStatus::Active);
    const std::int32_t withoutGoals = Add("score_x_goals_from_your_half_of_the_field", 10).id;
    {
        // Without goalposts the half cannot be determined, so the goal is reported as an error and
        // not counted. This has to run before the goals are created below.
        Engine::Testing::LogCapture log;
        Score(local, 1);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Unable to find goalposts"});
    }
    Result();
    EXPECT_EQ(Current(withoutGoals).progress, 0);

    // The local team's goal at z -20, the other at z +20.
    for (const auto& [team, z] : {std::pair<std::uint8_t, float>{1, -20.0f}, {2, 20.0f}}) {
        auto* goal = Engine::GameObject::Create("goal")->AddComponent<Goalpost>();
        goal->teamId = team;
        goal->transform()->SetPosition({0.0f, 0.0f, z});
    }
    // The hero stays at the origin and only the breast bone added here is moved, so the outcome
    // depends on the bone. At the origin itself no case would count.
    Character::Hero* hero = HeroFor(local, 3, {});
    Engine::Transform* breast =
        Engine::GameObject::Create("breast_bone", hero->transform()->Find("bones/pelvis_bone"))->transform();
    struct Placement {
        Engine::Vector3 breast;
        bool counts;
    };
    // The middle lies at z 0, halfway between the goals. 0.2 on the own side is enough, whatever
    // the x, while the middle line itself does not count.
    const Placement placements[] = {
        {{0.0f, 1.3f, -15.0f}, true}, {{6.0f, 1.3f, -0.2f}, true}, {{-3.0f, 1.3f, -19.0f}, true},
        {{0.0f, 1.3f, 0.0f}, false},  {{0.0f, 1.3f, 0.2f}, false}, {{5.0f, 1.3f, 18.0f}, false},
    };
    // Starts at 1 because the goal without goalposts left the local player there. Each round adds
    // 1 and takes back 0.5: 1 goes to 2 and then 1.5, the next round to 2.5 and then 2. The local
    // player thus has one real gain per round, and the teammate's total rises each time as well.
    float score = 1;
    for (const auto& placement : placements) {
        const std::int32_t id = Add("score_x_goals_from_your_half_of_the_field", 10).id;
        breast->SetPosition(placement.breast);
        score += 1;
        Score(local, score);
        Score(local, score - 0.5f); // a loss of points is no goal
        score -= 0.5f;
        Score(teammate, score); // nor is a teammate's goal
        Result();
        EXPECT_EQ(Current(id).progress, placement.counts ? 1 : 0)
            << placement.breast.x << " " << placement.breast.z;
    }
}

TEST_F(MissionTrackersTest, StarsCountWithinReachOfTheLocalHerosPelvis) {
    SetMode(GameplayMode::Brawl);
    auto* point = Spawn<BrawlPointObject>(Template<BrawlPointObject>("point"));
    Character::Hero* hero = HeroFor(local, 3, {});
    Engine::Transform* pelvis = hero->transform()->Find("bones/pelvis_bone");
    const Engine::Vector3 star{3.0f, 0.5f, 7.0f};
    struct Placement {
        Engine::Vector3 pelvis;
        bool counts;
    };
    // The reach is about 1.5 in any direction: 1.49 counts and 1.51 does not. 1.06 on two axes is
    // about 1.499 away and still counts.
    const Placement placements[] = {
        {star, true},
        {star + Engine::Vector3(1.0f, 0.0f, 0.0f), true},
        {star + Engine::Vector3(0.0f, 1.49f, 0.0f), true},
        {star + Engine::Vector3(0.0f, 0.0f, -1.06f) + Engine::Vector3(1.06f, 0.0f, 0.0f), true},
        {star + Engine::Vector3(1.51f, 0.0f, 0.0f), false},
        {star + Engine::Vector3(0.0f, 0.0f, 3.0f), false},
    };
    for (const auto& placement : placements) {
        const std::int32_t id = Add("pick_up_x_stars", 10).id;
        // The pelvis has to be in place before the star changes, since the distance is judged when
        // the event arrives.
        pelvis->SetPosition(placement.pelvis);
        // Appearing and being taken both count.
        point->Activate(star, star);
        point->Deactivate();
        Result();
        // Each round has its own mission, so a star in reach gives exactly 2, one for each change
        // of its activity, and nothing is carried over from earlier placements.
        EXPECT_EQ(Current(id).progress, placement.counts ? 2 : 0)
            << placement.pelvis.x << " " << placement.pelvis.y << " " << placement.pelvis.z;
    }
}

} // namespace
} // namespace Vorn::Gameplay::Missions
