// The heal tower's look where there are graphics: the bar and label, the gems' team material, the rise
// and the fold-away with its wait, the hit's shake, flash, sound and spark, the planting stick; and a
// headless server without any of it.

#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "hero/DamageInfo.h"
#include "hero/HeroRenderBones.h"
#include "hero/SkinElement.h"
#include "netplay/NetworkPlayer.h"
#include "supers/spawning/HealTower.h"
#include "supers/spawning/HealTowerController.h"
#include "supers/spawning/tests/PlacedLooksPresentation.h"
#include "supers/tests/SuperWorld.h"
#include "ui/TweenPlayer.h"
#include "ui/localization/LocalizedText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Testing::CaseName;

// Plants a tower through the owner's Super in a world with graphics, then reads the visible parts
// straight from the tower, its child objects and the Super that holds the stick. Sounds and
// particles are caught by recorders that a test creates before the moment it watches. Which team
// counts as local decides the colours, so the host's team is set before the tower goes up. Two
// static switches say whether there are graphics; they outlive a test and are put back after each
// one.
class HealTowerLookTest : public Testing::SuperWorld {
protected:
    void TearDown() override {
        // Both switches are static, so a value left by the headless test would strip the visuals
        // from the tests that run after it.
        Engine::Application::SetGraphicsDeviceAvailable(true);
        Character::Superpower::IsHeadless = false;
        SuperWorld::TearDown();
    }

    // Null when the hero's Super is of another type.
    static HealTower* TowerSuperOf(const Hero* hero) { return dynamic_cast<HealTower*>(SuperOf(hero)); }
    static PlayerData* RecordOf(const Hero* hero) {
        return dynamic_cast<PlayerData*>(hero->Character()->Data());
    }
    // Returns the first tower in the static list whether or not this press planted it, so a
    // refused press also gives back the old tower. A caller that cares compares the pointer and
    // asks whether the tower is active.
    HealTowerController* Plant(Hero* hero) {
        Charge(hero);
        PressSuper(hero);
        Step();
        return HealTowerController::Spawned.empty() ? nullptr : HealTowerController::Spawned.front();
    }
    void StepFor(float seconds) {
        // The small margin absorbs the rounding error that builds up in the sum, so a time of a
        // whole number of frames does not get one frame too many.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Step();
        }
    }
    /// A host whose own player is on `team`, so that team is the local one.
    void HostOnTeam(std::uint8_t team) {
        BecomeHost();
        // The host has a player of its own, and that player's team is what the visuals compare
        // with the tower's team.
        auto* own = dynamic_cast<PlayerData*>(Networking::NetworkPlayer::Local()->Data());
        ASSERT_NE(own, nullptr);
        own->SetTeamID(team);
    }
    // The visible body is the tower's first child. A headless tower has no children, so this must
    // not be called there.
    static Engine::GameObject* Body(HealTowerController* tower) {
        return tower->transform()->GetChild(0)->gameObject();
    }
    // Null when the hero has no render bones, so callers check the bone before reading its
    // position.
    static Engine::Transform* RenderBone(const Hero* hero, Character::HeroRenderBones::Bone bone) {
        const auto bones = Character::HeroRenderBones::Of(*hero);
        return bones ? (*bones)[bone] : nullptr;
    }
};

// The tower's owner is on team 1 in the test, so blue is expected when the local team is 1 and red
// otherwise.
struct TeamColourCase {
    std::string name;
    std::uint8_t localTeam;
    bool blue;
};

class HealTowerTeamColours : public HealTowerLookTest,
                             public ::testing::WithParamInterface<TeamColourCase> {};

TEST_P(HealTowerTeamColours, GemsAndStickTakeTheLocalTeamsMaterialOrTheOpponents) {
    const TeamColourCase& c = GetParam();
    HostOnTeam(c.localTeam);
    Hero* turtle = HeroAt(1, 1, "h_turtle", {0, 0, 0});
    HealTower* super = TowerSuperOf(turtle);
    ASSERT_NE(super, nullptr);
    HealTowerController* tower = Plant(turtle);
    ASSERT_NE(tower, nullptr);
    Step();
    EXPECT_EQ(tower->UseBlueColor, c.blue);
    // Assets are compared by address: the renderer must hold the very asset the tower refers to,
    // not one that merely looks like it.
    const Engine::MaterialAsset* expected =
        c.blue ? tower->blueRubyMaterial.Get() : tower->redRubyMaterial.Get();
    ASSERT_NE(expected, nullptr);
    ASSERT_FALSE(tower->rubyRenderers.empty());
    // The gem's material must replace the old one and not be added to it, hence exactly one entry.
    for (const auto& ruby : tower->rubyRenderers) {
        ASSERT_EQ(ruby->materialAssets().size(), 1u);
        EXPECT_EQ(ruby->materialAssets().front().Get(), expected);
    }
    // The stick has its own pair of materials on the Super, chosen by the same rule, so a change
    // to the tower's choice has to be matched there.
    const Engine::MaterialAsset* stickGem =
        c.blue ? super->blueRubyMaterial.Get() : super->redRubyMaterial.Get();
    ASSERT_NE(super->rubyRenderer, nullptr);
    ASSERT_EQ(super->rubyRenderer->materialAssets().size(), 1u);
    EXPECT_EQ(super->rubyRenderer->materialAssets().front().Get(), stickGem);
}

INSTANTIATE_TEST_SUITE_P(, HealTowerTeamColours,
                         ::testing::Values(TeamColourCase{"OwnersTeamIsLocal", 1, true},
                                           TeamColourCase{"AnotherTeamIsLocal", 2, false}),
                         CaseName<TeamColourCase>);

TEST_F(HealTowerLookTest, TheBarFollowsTheHealthAndTheLabelShowsTheOwnersLevelPlusOne) {
    Hero* turtle = HeroAt(1, 1, "h_turtle", {0, 0, 0});
    // Set before planting, so the level is there when the tower fills its label. Levels are stored
    // from zero: a stored 4 is shown as 5.
    RecordOf(turtle)->SetData("hero_lvl", 4);
    HealTowerController* tower = Plant(turtle);
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->HealthSlider(), nullptr);
    ASSERT_NE(tower->LevelText(), nullptr);
    EXPECT_EQ(tower->LevelText()->GetTextValue(), "5");
    StepFor(3.0f);
    // The bar runs from 0 to 1 for health from 0 to 100. The tolerance is just over one point of
    // health, since the bar need not follow fractions of a point.
    EXPECT_NEAR(tower->HealthSlider()->value(), tower->Health() / 100.0f, 0.011f);
    EXPECT_LT(tower->HealthSlider()->value(), 0.85f) << "the bar falls with the decay";
    // A health below zero must leave the bar empty, not negative.
    tower->SetHealth(-20.0f);
    EXPECT_FLOAT_EQ(tower->HealthSlider()->value(), 0.0f);
}

TEST_F(HealTowerLookTest, AFoldedTowerHidesOnlyAfterItsFoldAwayAndARiseCancelsThePendingHide) {
    Hero* turtle = HeroAt(1, 1, "h_turtle", {0, 0, 0});
    HealTowerController* tower = Plant(turtle);
    ASSERT_NE(tower, nullptr);
    // Without fold-away tweens there would be no wait to test, and the checks below would say
    // nothing.
    ASSERT_FALSE(tower->disableTweens.empty());
    EXPECT_TRUE(Body(tower)->activeSelf());

    // The tower stops working at once when its health runs out, while its body stays visible for
    // the animation. The two states are therefore checked separately.
    tower->SetHealth(0.0f);
    Step();
    ASSERT_FALSE(tower->IsActive());
    EXPECT_TRUE(tower->DisableTweenIsPlaying());
    EXPECT_TRUE(Body(tower)->activeSelf()) << "the body folds away before it hides";
    EXPECT_TRUE(StepUntil([&] { return !Body(tower)->activeSelf(); }, 20));
    EXPECT_FALSE(tower->DisableTweenIsPlaying());

    StepFor(0.6f);
    tower->SetHealth(0.0f);
    // The same pointer shows that the folded tower was taken again, and being active shows that
    // the press was accepted.
    ASSERT_TRUE(Plant(turtle) == tower && tower->IsActive());
    tower->SetHealth(0.0f);
    Step();
    ASSERT_TRUE(tower->DisableTweenIsPlaying());
    // Risen again while the fold-away still plays: the waiting hide must not take the new body.
    tower->Begin(tower->transform()->position(), Engine::Quaternion::identity);
    ASSERT_TRUE(tower->IsActive());
    // A full second gives a hide left over from the interrupted fold-away time to fire; the body
    // must still be visible afterwards.
    StepFor(1.0f);
    EXPECT_TRUE(Body(tower)->activeSelf());
}

// The aggressor is always on the local team. What varies is whether the host plays it, which sets
// the loudness, and where it stands, which sets the spark's place.
struct HitCase {
    std::string name;
    /// The aggressor is the host's own hero.
    bool controlledHere;
    /// Where the aggressor stands relative to the tower.
    Vector3 offset;
};

class HealTowerHit : public HealTowerLookTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HealTowerHit, AnEnemysBlowShakesAndFlashesTheTowerWithASoundAndASparkOnItsSurface) {
    const HitCase& c = GetParam();
    // The recorders are created before the hit, so the counts below include whatever the planting
    // would have played as well.
    Testing::RecordingSuperLooks looks;
    Testing::RecordingMatchLooks match;
    // The host is on team 2 and the tower on team 1, so the tower is an opponent's and the
    // aggressor a friend.
    HostOnTeam(2);
    Hero* turtle = HeroAt(1, 1, "h_turtle", {0, 0, 0});
    HealTowerController* tower = Plant(turtle);
    ASSERT_NE(tower, nullptr);
    Step();
    const Vector3 base = tower->transform()->position();
    // The host's own record already exists and was moved to team 2 above; the remote aggressor
    // gets a new record on that team.
    PlayerData* record =
        c.controlledHere ? PlayerData::FindByController(HostController) : Player(3, 2, "h_alien");
    Hero* enemy = HeroAt(record, base + c.offset);
    StepFor(0.2f);
    ASSERT_TRUE(tower->DamageEmissionTween().IsActive()) << "the flash is built when the tower first stands";

    // The feedback is called directly with the aggressor's controller id, so no real blow is
    // needed and the tower's health is not involved.
    tower->DamageReceivedFX(record->ControllerID());
    EXPECT_TRUE(tower->DamageTween().IsPlaying() || tower->DamageTween().IsActive());
    EXPECT_TRUE(match.slowMotions.empty()) << "no mode runs here, so there is no slow motion";
    // No frame passes between the call and this read, so the chest is still where the feedback
    // found it.
    const Engine::Transform* chest = RenderBone(enemy, Character::HeroRenderBones::Breast);
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(looks.sounds.size(), 1u);
    EXPECT_EQ(looks.sounds[0].set, "punch");
    // Blows by the player at this machine sound at full volume, those of others at 0.55.
    EXPECT_FLOAT_EQ(looks.sounds[0].volume, c.controlledHere ? 1.0f : 0.55f);
    ASSERT_EQ(looks.particles.size(), 1u);
    const Testing::PlayedParticle& spark = looks.particles[0];
    EXPECT_EQ(spark.pool, "blueHit") << "the aggressor is on the local team";
    EXPECT_EQ(spark.parent, enemy->Character()->transform());
    const Vector3 at = chest->position();
    EXPECT_FLOAT_EQ(spark.at.y, at.y);
    // The direction to the chest includes its height, so the sideways shift is usually under half
    // a metre. With the chest at (0, 0.9, 1.2) from the tower, the distance is 1.5, the z share
    // 0.8, and the spark sits 0.4 metres out at height 0.9.
    if ((at - base).SqrMagnitude() > 0.25f) {
        // Half a metre from the tower's origin toward the chest, at the chest's height.
        const Vector3 toward = Vector3::Normalize(at - base);
        EXPECT_NEAR(spark.at.x, base.x + toward.x * 0.5f, 1e-4f);
        EXPECT_NEAR(spark.at.z, base.z + toward.z * 0.5f, 1e-4f);
        EXPECT_LT(std::hypot(spark.at.x - base.x, spark.at.z - base.z), 0.5f + 1e-4f);
    } else {
        EXPECT_TRUE(Vector3::Distance(spark.at, at) < 1e-4f) << "a chest this close is the spark itself";
    }
}

INSTANTIATE_TEST_SUITE_P(, HealTowerHit,
                         ::testing::Values(HitCase{"RemoteAhead", false, {0, 0, 1.2f}},
                                           HitCase{"RemoteToTheSide", false, {-1.5f, 0, 0.4f}},
                                           HitCase{"OwnHeroAhead", true, {0.8f, 0, 0.8f}}),
                         CaseName<HitCase>);

TEST_F(HealTowerLookTest, AHitOnAReusedTowerLeavesItFacingItsNewPlacement) {
    Hero* turtle = HeroAt(1, 1, "h_turtle", {0, 0, 0});
    Hero* enemy = HeroAt(2, 2, "h_alien", {-2, 0, 0});
    HealTowerController* tower = Plant(turtle);
    ASSERT_NE(tower, nullptr);
    const std::uint8_t aggressor = RecordOf(enemy)->ControllerID();
    // This first hit, before the tower folds, is what the test depends on: a shake that remembered
    // the rotation of that moment would turn the tower back to it after the new placement.
    tower->DamageReceivedFX(aggressor);
    StepFor(0.5f);
    tower->SetHealth(0.0f);
    StepFor(0.6f);
    ASSERT_EQ(Plant(turtle), tower);
    const Engine::Quaternion placed = tower->transform()->rotation();
    // Hit twice, because the first blow may build the shake and the second replay it; both have to
    // end at the new rotation.
    for (int hit = 0; hit < 2; ++hit) {
        tower->DamageReceivedFX(aggressor);
        StepFor(0.5f);
        // The root must not turn at all, as it holds the placement. The shake belongs to the body
        // below it, which may end up to half a degree off.
        EXPECT_LT(Engine::Quaternion::Angle(tower->transform()->rotation(), placed), 0.01f) << "hit " << hit;
        EXPECT_LT(Engine::Quaternion::Angle(Body(tower)->transform()->localRotation(),
                                            Engine::Quaternion::identity),
                  0.5f)
            << "the shake settles back";
    }
}

TEST_F(HealTowerLookTest, TheStickHangsInTheHandAndShowsOnlyWhilePlanting) {
    Hero* turtle = HeroAt(1, 1, "h_turtle", {0, 0, 0});
    HealTower* super = TowerSuperOf(turtle);
    ASSERT_NE(super, nullptr);
    // One frame lets the Super hang the stick on the hero before it is looked at.
    Step();
    Character::SkinElement* stick = super->shamanStick.Get();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->transform()->parent(), RenderBone(turtle, Character::HeroRenderBones::RightHand));
    EXPECT_FALSE(stick->gameObject()->activeSelf());
    ASSERT_NE(Plant(turtle), nullptr);
    // Read after the planting frame, so the measured time may be short by that frame; the
    // tolerance of a tenth of a second allows for it.
    const float planted = Engine::Time::time();
    EXPECT_TRUE(stick->gameObject()->activeSelf());
    EXPECT_TRUE(StepUntil([&] { return !stick->gameObject()->activeSelf(); }, 60));
    // The stick shows for as long as the planting pose holds back punches and grabs, 1.5 seconds.
    EXPECT_NEAR(Engine::Time::time() - planted, 1.5f, 0.1f);
}

TEST_F(HealTowerLookTest, AHeadlessServerHasNoBodyBarStickOrHitFeedback) {
    Testing::RecordingSuperLooks looks;
    // Switched off before any hero is made, because the visuals are removed as the hero and the
    // tower start.
    Engine::Application::SetGraphicsDeviceAvailable(false);
    Hero* turtle = HeroAt(1, 1, "h_turtle", {0, 0, 0});
    Hero* enemy = HeroAt(2, 2, "h_alien", {-2, 0, 0});
    StepFor(0.2f);
    // The test never sets this switch itself: it has to follow from the missing graphics device.
    ASSERT_TRUE(Character::Superpower::IsHeadless);
    EXPECT_EQ(TowerSuperOf(turtle)->shamanStick.Get(), nullptr) << "the stick is removed";
    HealTowerController* tower = Plant(turtle);
    ASSERT_NE(tower, nullptr);
    Step();
    EXPECT_EQ(tower->transform()->childCount(), 0) << "the visible body is removed";
    EXPECT_EQ(tower->HealthSlider(), nullptr);
    EXPECT_GE(looks.optimised, 1);
    // The call must do nothing here and must cope without a body, a bar or tweens to work on.
    tower->DamageReceivedFX(RecordOf(enemy)->ControllerID());
    EXPECT_TRUE(looks.sounds.empty());
    EXPECT_TRUE(looks.particles.empty());
    EXPECT_FALSE(tower->DamageTween().IsActive());
    EXPECT_TRUE(tower->IsActive()) << "the tower itself still works";
}

} // namespace
} // namespace Vorn::Gameplay::Super
