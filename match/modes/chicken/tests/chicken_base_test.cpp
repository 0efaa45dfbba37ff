// A base's ownership test: where a chicken enters and leaves, which chickens it looks at, and who the
// chicken counts for when it changes hands.

#include "ChickenWorld.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>
#include <ostream>
#include <tuple>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

struct TouchCase {
    const char* name;
    float gap; // the sphere's surface from the box along x
    float margin;
    bool touches;
};

std::ostream& operator<<(std::ostream& out, const TouchCase& row) {
    return out << row.name;
}

class BaseTouch : public ::testing::TestWithParam<TouchCase> {};

TEST_P(BaseTouch, ASphereTouchesTheBoxGrownByTheMargin) {
    const TouchCase& row = GetParam();
    BoxVolume box;
    const float radius = 0.5f;
    const Engine::Vector3 centre(1.0f + radius + row.gap, 0.0f, 0.0f);
    EXPECT_EQ(ChickenArenaBase::Touches(box, centre, radius, row.margin), row.touches);
}

INSTANTIATE_TEST_SUITE_P(Cases, BaseTouch,
                         ::testing::Values(TouchCase{"at the radius it touches", 0.0f, 0.0f, true},
                                           TouchCase{"just beyond it does not", 0.01f, 0.0f, false},
                                           TouchCase{"inside the margin it still does", 0.04f, 0.05f, true},
                                           TouchCase{"beyond the margin it does not", 0.06f, 0.05f, false},
                                           TouchCase{"inside the box it does", -1.2f, 0.0f, true}));

TEST(BaseTouchCorner, ACornerIsMeasuredAsADistanceNotPerAxis) {
    BoxVolume box;
    // 0.45 beyond the box on two axes: 0.64 from the corner, more than the radius.
    EXPECT_FALSE(ChickenArenaBase::Touches(box, {1.45f, 1.45f, 0.0f}, 0.5f, 0.0f));
    EXPECT_TRUE(ChickenArenaBase::Touches(box, {1.3f, 1.3f, 0.0f}, 0.5f, 0.0f));
}

using Raise = std::tuple<PlayerData*, ChickenObject*, ChickenArenaBase*>;

class ChickenBase : public ChickenWorld {
protected:
    void SetUp() override {
        ChickenWorld::SetUp();
        ChickenModeEvents::OnChickenEnteredBase.Add(
            [this](PlayerData* p, ChickenObject* c, ChickenArenaBase* base) { entered.emplace_back(p, c, base); });
        ChickenModeEvents::OnChickenLeftBase.Add(
            [this](PlayerData* p, ChickenObject* c, ChickenArenaBase* base) { left.emplace_back(p, c, base); });
    }
    std::vector<Raise> entered;
    std::vector<Raise> left;
};

TEST_F(ChickenBase, AChickenEntersAtTheBoxAndLeavesOnlyBeyondTheMargin) {
    // Box of the blue base: x in -11..-9. Radius 0.5.
    ChickenObject* chicken = Chicken({-8.5f, 0.0f, 0.0f});
    Step();
    Step();
    EXPECT_EQ(chicken->OwnerId(), Team::BLUE);
    EXPECT_EQ(entered, (std::vector<Raise>{{nullptr, chicken, blueBase}}));

    chicken->transform()->SetPosition({-8.46f, 0.0f, 0.0f});
    StepFor(0.2f);
    EXPECT_EQ(chicken->OwnerId(), Team::BLUE);

    chicken->transform()->SetPosition({-8.44f, 0.0f, 0.0f});
    StepFor(0.2f);
    EXPECT_EQ(chicken->OwnerId(), 0u);
    EXPECT_EQ(chicken->PrevOwnerId, Team::BLUE);
    EXPECT_EQ(left, (std::vector<Raise>{{nullptr, chicken, blueBase}}));
}

TEST_F(ChickenBase, AnInactiveChickenKeepsItsOwner) {
    ChickenObject* chicken = Chicken({-10.0f, 0.0f, 0.0f});
    StepFor(0.2f);
    ASSERT_EQ(chicken->OwnerId(), Team::BLUE);
    chicken->gameObject()->SetActive(false);
    chicken->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    StepFor(0.2f);
    EXPECT_EQ(chicken->OwnerId(), Team::BLUE);
    EXPECT_TRUE(left.empty());
}

TEST_F(ChickenBase, AChickenMovedStraightIntoAnEarlierPolledBaseOnlyEntersIt) {
    // The blue base polls first: it takes the red chicken before the red base sees it gone.
    ChickenObject* chicken = Chicken({10.0f, 0.0f, 0.0f});
    StepFor(0.2f);
    ASSERT_EQ(chicken->OwnerId(), Team::RED);
    chicken->transform()->SetPosition({-10.0f, 0.0f, 0.0f});
    entered.clear();
    StepFor(0.2f);
    EXPECT_EQ(chicken->OwnerId(), Team::BLUE);
    EXPECT_EQ(chicken->PrevOwnerId, Team::RED);
    EXPECT_EQ(entered, (std::vector<Raise>{{nullptr, chicken, blueBase}}));
    EXPECT_TRUE(left.empty());
}

struct CarrierCase {
    const char* name;
    bool holding;
    float droppedAgo; // negative: never dropped
    bool credited;
};

std::ostream& operator<<(std::ostream& out, const CarrierCase& row) {
    return out << row.name;
}

class ChickenCarrier : public ChickenBase, public ::testing::WithParamInterface<CarrierCase> {};

TEST_P(ChickenCarrier, TheHolderElseARecentDropperIsCredited) {
    const CarrierCase& row = GetParam();
    Fighter fighter = Join(1, Team::BLUE);
    ChickenObject* chicken = Chicken({0.0f, 0.0f, 0.0f});
    if (row.holding || row.droppedAgo >= 0.0f) {
        chicken->LiftedBy.SetPickedUpBy(fighter.hero, Character::HandSide::Left);
    }
    if (row.droppedAgo >= 0.0f) {
        chicken->LiftedBy.SetDroppedBy(fighter.hero, Character::HandSide::Left);
        chicken->LiftedBy.PrevDroppedTimestamp = Engine::Time::time() - row.droppedAgo;
    }
    EXPECT_EQ(ChickenArenaBase::CarrierOf(*chicken), row.credited ? fighter.record : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChickenCarrier,
                         ::testing::Values(CarrierCase{"the holder", true, -1.0f, true},
                                           CarrierCase{"dropped 1.9 s ago", false, 1.9f, true},
                                           CarrierCase{"dropped 2 s ago", false, 2.0f, false},
                                           CarrierCase{"never held", false, -1.0f, false}));

/// A base laid out before the authority starts, as a local match's arena loads before the phone hosts.
class ChickenBaseBeforeTheAuthority : public ChickenBase {
protected:
    void SetUp() override {
        Engine::GameObject* object = Engine::GameObject::Create("early base");
        object->transform()->SetPosition({0.0f, 0.0f, 20.0f});
        early = object->AddComponent<ChickenArenaBase>();
        early->ownerId = 3; // a third side, so the two designed bases do not contest its chickens
        ChickenBase::SetUp();
    }
    ChickenArenaBase* early = nullptr;
};

TEST_F(ChickenBaseBeforeTheAuthority, ItsBoxMovesToItsOwnPenOnceTheAuthorityRuns) {
    // Left where it was authored, round the arena's centre, the box would take a chicken there.
    ChickenObject* atTheCentre = Chicken({0.0f, 0.0f, 0.0f});
    ChickenObject* inThePen = Chicken({0.0f, 0.0f, 20.0f});
    StepFor(0.2f);
    EXPECT_EQ(atTheCentre->OwnerId(), 0u);
    EXPECT_EQ(inThePen->OwnerId(), 3u);
    EXPECT_EQ(entered, (std::vector<Raise>{{nullptr, inThePen, early}}));
}

} // namespace
} // namespace Vorn::Gameplay::Testing
