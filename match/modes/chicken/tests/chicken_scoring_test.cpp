// Deliveries and losses in the chicken mode: who scores, how a side's total settles to its chicken count,
// and the carrier's short immunity.

#include "ChickenWorld.h"
#include "engine/core/Time.h"
#include "hero/StatusHandler.h"
#include "match/Teams.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

// The first four values double as indexes into ChickenScoring::players, so their order must match
// the Join order in SetUp. None stands outside that range and has to be tested for before any
// cast.
enum class Who { Blue1, Blue2, Red1, Red2, None };
constexpr std::uint32_t Blue = Team::BLUE;
constexpr std::uint32_t Red = Team::RED;

class ChickenScoring : public ChickenWorld {
protected:
    void SetUp() override {
        ChickenWorld::SetUp();
        // Seats follow Who: index 2, Red1, is the one joined with the extra true, and the immunity
        // table relies on that seat being its bot.
        players = {Join(1, Team::BLUE), Join(2, Team::BLUE), Join(3, Team::RED, true), Join(4, Team::RED)};
        Step();
    }
    PlayerData* Record(Who who) const {
        return who == Who::None ? nullptr : players[static_cast<std::size_t>(who)].record;
    }
    ChickenArenaBase* BaseOf(std::uint32_t side) const { return side == Blue ? blueBase : redBase; }
    void Give(const std::array<float, 4>& scores) {
        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i].record->SetScore(scores[i]);
        }
    }
    std::array<float, 4> Scores() const {
        std::array<float, 4> result{};
        for (std::size_t i = 0; i < players.size(); ++i) {
            result[i] = players[i].record->Score();
        }
        return result;
    }
    std::array<Fighter, 4> players{};
};

// Compares seat by seat with a tolerance, because settled scores can be fractions such as 2/3 that
// floats hold inexactly. The index in the message is the Who value that failed.
void ExpectScores(const std::array<float, 4>& actual, const std::array<float, 4>& expected) {
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "player " << i;
    }
}

// One delivery. The score arrays are in seat order, Blue1, Blue2, Red1, Red2, and base is a team
// id that is also the owner id expected on the chicken afterwards.
struct DeliveryCase {
    const char* name;
    Who carrier;
    std::uint32_t base;
    float pointsPerChicken;
    std::array<float, 4> before;
    std::array<float, 4> after;
};

std::ostream& operator<<(std::ostream& out, const DeliveryCase& row) {
    return out << row.name;
}

class ChickenDelivery : public ChickenScoring, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(ChickenDelivery, TheCarrierOrTheBasesSideScoresAndTheSideSettlesToItsChickens) {
    const DeliveryCase& row = GetParam();
    manager->scorePointsPerChicken = row.pointsPerChicken;
    Give(row.before);
    ChickenArenaBase* base = BaseOf(row.base);
    // The chicken starts right at the base's position, so the CheckChickens call below finds it
    // inside without any simulation step.
    ChickenObject* chicken = Chicken(base->transform()->position());
    if (row.carrier != Who::None) {
        chicken->LiftedBy.SetPickedUpBy(players[static_cast<std::size_t>(row.carrier)].hero,
                                        Character::HandSide::Left);
    }
    base->CheckChickens();
    EXPECT_EQ(chicken->OwnerId(), row.base);
    ExpectScores(Scores(), row.after);
}

// For the last row Blue2's point makes the side {3, 1}, a total of 4 against one chicken, so each
// score is scaled by 1/4 to 0.75 and 0.25. With three points per chicken the carrier's 3 settles
// to 1 in the same way. The row starting from {2, 1} stays at 3 points with one chicken, which
// shows that an entry without a carrier does not trigger the settling.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChickenDelivery,
    ::testing::Values(
        DeliveryCase{"into its own base the carrier scores", Who::Blue1, Blue, 1.0f, {}, {1, 0, 0, 0}},
        DeliveryCase{"into the opponents' base it is spread over them", Who::Blue1, Red, 1.0f, {}, {0, 0, 0.5f, 0.5f}},
        DeliveryCase{"pushed in with no carrier nobody scores", Who::None, Blue, 1.0f, {}, {0, 0, 0, 0}},
        DeliveryCase{"pushed in keeps the side's points as they were", Who::None, Blue, 1.0f, {2, 1, 0, 0}, {2, 1, 0, 0}},
        DeliveryCase{"the side's total settles to its one chicken", Who::Blue1, Blue, 3.0f, {}, {1, 0, 0, 0}},
        DeliveryCase{"points split in proportion to what each had", Who::Blue2, Blue, 1.0f, {3, 0, 0, 0}, {0.75f, 0.25f, 0, 0}}));

struct LossCase {
    const char* name;
    Who carrier;
    std::uint32_t base;
    std::array<float, 4> before;
    std::array<float, 4> after;
};

std::ostream& operator<<(std::ostream& out, const LossCase& row) {
    return out << row.name;
}

class ChickenLoss : public ChickenScoring, public ::testing::WithParamInterface<LossCase> {};

TEST_P(ChickenLoss, TheCarrierOrTheBasesSideLosesThePoints) {
    const LossCase& row = GetParam();
    ChickenArenaBase* base = BaseOf(row.base);
    ChickenObject* chicken = Chicken(base->transform()->position());
    // This first check only gives the chicken to the base. It has no carrier yet, so nobody is
    // credited, and the starting scores are given after it.
    base->CheckChickens();
    ASSERT_EQ(chicken->OwnerId(), row.base);
    Give(row.before);
    if (row.carrier != Who::None) {
        chicken->LiftedBy.SetPickedUpBy(players[static_cast<std::size_t>(row.carrier)].hero,
                                        Character::HandSide::Left);
    }
    // Moving the chicken to the origin takes it out of the base, so the second check sees a loss.
    // The carrier must be set before that check, since it decides who pays.
    chicken->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    base->CheckChickens();
    EXPECT_EQ(chicken->OwnerId(), 0u);
    ExpectScores(Scores(), row.after);
}

// In the second row Blue2 has nothing to lose and stays at 0, while Blue1's 1 goes because the
// side now owns no chickens. In the third row the point is shared by both blues, 0.5 each.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChickenLoss,
    ::testing::Values(LossCase{"its own side's carrier loses it", Who::Blue1, Blue, {1, 0, 0, 0}, {0, 0, 0, 0}},
                      LossCase{"a carrier with nothing is floored, then the side settles to none", Who::Blue2, Blue, {1, 0, 0, 0}, {0, 0, 0, 0}},
                      LossCase{"an opponent takes it from the whole side", Who::Red1, Blue, {0.5f, 0.5f, 0, 0}, {0, 0, 0, 0}},
                      LossCase{"with no carrier the side loses it", Who::None, Red, {0, 0, 0.5f, 0.5f}, {0, 0, 0, 0}}));

struct VerifyCase {
    const char* name;
    std::array<float, 2> before;
    int chickens;
    std::array<float, 2> after;
};

std::ostream& operator<<(std::ostream& out, const VerifyCase& row) {
    return out << row.name;
}

class ChickenVerify : public ChickenScoring, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(ChickenVerify, TheSidesTotalBecomesItsChickenCount) {
    const VerifyCase& row = GetParam();
    // The reds' 7s are markers: they own no chickens here, so any change to them would mean that
    // settling blue had touched the other side.
    Give({row.before[0], row.before[1], 7, 7});
    for (int i = 0; i < row.chickens; ++i) {
        // Ownership is set directly, so the count comes from the owner id and the chickens need
        // not lie in a base.
        Chicken({0.0f, 0.0f, 0.0f})->SetOwnerId(Blue);
    }
    ChickenModeManager::VerifyTeamScore(*Teams::GetTeam(Team::BLUE));
    ExpectScores(Scores(), {row.after[0], row.after[1], 7, 7});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChickenVerify,
    ::testing::Values(VerifyCase{"proportional to what each had", {2, 1}, 1, {2.0f / 3.0f, 1.0f / 3.0f}},
                      VerifyCase{"negative scores are cleared first", {-1, 2}, 2, {0, 2}},
                      VerifyCase{"within 0.01 nothing changes", {1.004f, 1}, 2, {1.004f, 1}},
                      VerifyCase{"no chickens empties the side", {2, 1}, 0, {0, 0}},
                      VerifyCase{"nothing to scale from shares the chickens equally", {0, 0}, 3, {1.5f, 1.5f}},
                      VerifyCase{"all negative shares them equally too", {-2, -1}, 2, {1, 1}}));

// Side 5 owns a chicken but has nobody to hold the point, the case where an equal share would
// divide by zero players.
TEST_F(ChickenScoring, ASideWithNoPlayersIsLeftAlone) {
    Chicken({0.0f, 0.0f, 0.0f})->SetOwnerId(5);
    Team empty(5);
    ChickenModeManager::VerifyTeamScore(empty);
    EXPECT_TRUE(empty.Players.empty());
}

struct ImmunityCase {
    const char* name;
    Who carrier;
    bool immune;
};

std::ostream& operator<<(std::ostream& out, const ImmunityCase& row) {
    return out << row.name;
}

class ChickenImmunity : public ChickenScoring, public ::testing::WithParamInterface<ImmunityCase> {};

TEST_P(ChickenImmunity, AHumanCarrierIsSpareDamageForHalfASecond) {
    const ImmunityCase& row = GetParam();
    Fighter& carrier = players[static_cast<std::size_t>(row.carrier)];
    ASSERT_NE(carrier.hero->Status(), nullptr);
    // Taken before the delivery, because the bot row expects exactly this value to survive it.
    const float before = carrier.hero->Status()->ignoreDamageUntil;
    ChickenObject* chicken = Chicken(redBase->transform()->position());
    chicken->LiftedBy.SetPickedUpBy(carrier.hero, Character::HandSide::Right);
    redBase->CheckChickens();
    // No step runs between the delivery and this line, so the clock read here is the one the
    // delivery used.
    EXPECT_FLOAT_EQ(carrier.hero->Status()->ignoreDamageUntil,
                    row.immune ? Engine::Time::time() + ChickenModeManager::DeliveryImmunity : before);
}

// Every row delivers to the red base. Blue1 therefore earns no point for itself there but still
// gets the immunity, so the immunity depends on being human and not on scoring.
INSTANTIATE_TEST_SUITE_P(Cases, ChickenImmunity,
                         ::testing::Values(ImmunityCase{"human", Who::Red2, true},
                                           ImmunityCase{"bot", Who::Red1, false},
                                           ImmunityCase{"human into the opponents' base", Who::Blue1, true}));

} // namespace
} // namespace Vorn::Gameplay::Testing
