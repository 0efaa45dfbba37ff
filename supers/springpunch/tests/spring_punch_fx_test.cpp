// The spring punch's gloves on a host: shown on the hands while armed, a punch flying out and back, a
// second punch cutting the first, disarming during a punch, a punch at a player that left, the hold at
// the head, and the Super and Lift buttons kept apart on the rider's phone.

#include "engine/core/ScriptableObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "hero/AimDriver.h"
#include "hero/AnchoringPreset.h"
#include "hero/HeroRenderBones.h"
#include "hero/SkinElement.h"
#include "match/GameplaySettings.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "presentation/effects/EffectTypes.h"
#include "presentation/effects/PathRenderer.h"
#include "supers/held/SpringPunch.h"
#include "supers/springpunch/SpringPunchFX.h"
#include "supers/tests/RecordingSuperPresentation.h"
#include "supers/tests/SuperWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Testing::CaseName;

// Builds on SuperWorld with a kangaroo as the puncher and an alien as its target. Tests call Arm
// for a ready and aimed Super, then step frames and read the gloves through the helpers below,
// which need fx to be set.
class SpringPunchFXTest : public Testing::SuperWorld {
protected:
    void SetUp() override {
        SuperWorld::SetUp();
        // The client's spring renderer, as the game registers it where it draws.
        RegisterEffectTypes();
        // A host: its heroes are dressed, so the gloves have hands to sit on.
        BecomeHost();
    }
    // The command line, the headless flag and the ignored heroes are global. They are reset here
    // because a failed ASSERT leaves a test early and would otherwise pass its settings on to the
    // next one.
    void TearDown() override {
        Engine::Application::SetCommandLine({});
        Character::Superpower::IsHeadless = false;
        Character::AimDriver::IgnoredHeroes.clear();
        SuperWorld::TearDown();
    }

    /// A kangaroo armed and aiming at an enemy 3 m ahead.
    void Arm() {
        kangaroo = HeroAt(1, 1, "h_kangaroo", {0, 0, 0});
        enemy = HeroAt(2, 2, "h_alien", {0, 0, 3.0f});
        spring = dynamic_cast<SpringPunch*>(SuperOf(kangaroo));
        ASSERT_NE(spring, nullptr);
        fx = spring->GetComponent<SpringPunchFX>();
        // On a headless run the component has destroyed itself, so a null fx is the expected
        // result there.
        if (!Character::Superpower::IsHeadless) {
            ASSERT_NE(fx, nullptr);
        }
        Charge(kangaroo);
        kangaroo->Input().Super.Set(true);
        // Being armed is not enough: a punch needs a target id, and the aim may name the enemy
        // some frames later. Id 2 is the enemy's controller.
        ASSERT_TRUE(StepUntil([&] { return spring->IsActive() && spring->TargetControllerId() == 2; }, 45));
    }
    Character::SkinElement* Glove(bool right) const { return (right ? fx->rightGlove : fx->leftGlove).Get(); }
    Engine::Transform* SpringOf(bool right) const { return (right ? fx->rightSpring : fx->leftSpring).Get(); }
    bool Shown(bool right) const { return Glove(right)->gameObject()->activeSelf(); }
    bool SpringShown(bool right) const { return SpringOf(right)->gameObject()->activeSelf(); }
    /// The glove sits at its kangaroo preset on its hand.
    bool AtRest(bool right) const {
        const Character::SkinElement* glove = Glove(right);
        for (const Character::AnchoringPreset& preset : glove->presets) {
            if (preset.targetId == "h_kangaroo") {
                return Vector3::Distance(glove->transform()->localPosition(), preset.localPosition) < 1e-4f;
            }
        }
        return false;
    }
    Vector3 EnemyHead() const {
        return (*Character::HeroRenderBones::Of(*enemy))[Character::HeroRenderBones::Head]->position();
    }
    float GloveToHead(bool right) const {
        return Vector3::Distance(Glove(right)->transform()->position(), EnemyHead());
    }

    Hero* kangaroo = nullptr;
    Hero* enemy = nullptr;
    SpringPunch* spring = nullptr;
    SpringPunchFX* fx = nullptr;
};

// Sets up the hero without Arm in order to see the unarmed state first. The steps in between give
// the component frames in which to finish its start-up and follow the Super's state.
TEST_F(SpringPunchFXTest, TheGlovesShowOnTheHandsOnlyWhileArmed) {
    kangaroo = HeroAt(1, 1, "h_kangaroo", {0, 0, 0});
    spring = dynamic_cast<SpringPunch*>(SuperOf(kangaroo));
    fx = spring->GetComponent<SpringPunchFX>();
    ASSERT_NE(fx, nullptr);
    Step();
    EXPECT_FALSE(Shown(false));
    EXPECT_FALSE(Shown(true));
    EXPECT_FALSE(SpringShown(false));
    EXPECT_FALSE(SpringShown(true));
    Charge(kangaroo);
    kangaroo->Input().Super.Set(true);
    ASSERT_TRUE(StepUntil([&] { return spring->IsActive(); }, 5));
    Step();
    for (bool right : {false, true}) {
        EXPECT_TRUE(Shown(right));
        // The parent is the glove's rest point in the punch animation, so it has to be the bone of
        // the matching hand.
        const Engine::Transform* hand = Glove(right)->transform()->parent();
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->gameObject()->name(), right ? "right_hand_bone" : "left_hand_bone");
    }
    kangaroo->Input().Super.Set(false);
    ASSERT_TRUE(StepUntil([&] { return !spring->IsActive(); }, 5));
    Step();
    EXPECT_FALSE(Shown(false));
    EXPECT_FALSE(Shown(true));
}

TEST_F(SpringPunchFXTest, APunchFliesTheGloveToTheHeadAndBack) {
    Arm();
    const float atRest = GloveToHead(true);
    spring->Punch(true);
    // Checked without a step in between: the coroutine runs to its first wait inside Punch, so the
    // flag and the spring are already set.
    EXPECT_TRUE(fx->IsAnimating());
    EXPECT_TRUE(SpringShown(true));
    EXPECT_FALSE(SpringShown(false));
    Step();
    // The coil runs from just off the rest point to the glove.
    auto* coil = SpringOf(true)->GetComponent<SpringRenderer>();
    ASSERT_NE(coil, nullptr);
    coil->UpdatePoints();
    EXPECT_LT(Vector3::Distance(coil->endPoint, Glove(true)->transform()->position()), 1e-3f);
    EXPECT_NEAR(Vector3::Distance(coil->startPoint, Glove(true)->transform()->parent()->position()),
                SpringPunchFX::springStartOffsetDistance, 1e-3f);
    // The nearest distance has to be gathered while stepping, because by the time the animation
    // ends the glove is back at the hand.
    float nearest = atRest;
    ASSERT_TRUE(StepUntil(
        [&] {
            nearest = std::min(nearest, GloveToHead(true));
            return !fx->IsAnimating();
        },
        40));
    // Out at 15 m/s over about 2.5 m, no hold without a running mode, and back.
    EXPECT_NEAR(nearest, SpringPunchFX::targetOffsetDistance, 0.3f);
    EXPECT_TRUE(AtRest(true));
    EXPECT_FALSE(SpringShown(true));
    EXPECT_TRUE(Shown(true)) << "still armed";
    EXPECT_TRUE(Shown(false));
}

TEST_F(SpringPunchFXTest, ASecondPunchCutsTheFirstAndBothGlovesSnapBack) {
    Arm();
    spring->Punch(false);
    Step();
    Step();
    // Guards the test itself: if the left glove had not left its hand, the check after the second
    // punch would prove nothing.
    ASSERT_FALSE(AtRest(false)) << "the left glove is out";
    spring->Punch(true);
    // No step is taken before this check, so the reset must happen within the second Punch call.
    EXPECT_TRUE(AtRest(false));
    // The new flight starts from the right glove's anchor.
    const Engine::Transform* right = Glove(true)->transform();
    // At the start of a flight the curve yields the rest point itself, so the glove sits on its
    // parent rather than at its preset offset.
    EXPECT_LT(Vector3::Distance(right->position(), right->parent()->position()), 1e-4f);
    EXPECT_FALSE(SpringShown(false));
    EXPECT_TRUE(SpringShown(true));
    Step();
    // A first coroutine that was still running would move the left glove away again in this frame.
    EXPECT_TRUE(AtRest(false)) << "the cut punch does not go on";
    EXPECT_FALSE(AtRest(true));
    ASSERT_TRUE(StepUntil([&] { return !fx->IsAnimating(); }, 40));
    EXPECT_TRUE(AtRest(true));
}

TEST_F(SpringPunchFXTest, DisarmingDuringAPunchHidesTheGlovesAtItsEnd) {
    Arm();
    spring->Punch(true);
    kangaroo->Input().Super.Set(false);
    ASSERT_TRUE(StepUntil([&] { return !spring->IsActive(); }, 5));
    // The Super must be disarmed while the glove is still out. Had the punch ended first, the
    // gloves would be hidden by the ordinary path and the test would miss its case.
    ASSERT_TRUE(fx->IsAnimating());
    EXPECT_TRUE(Shown(true));
    EXPECT_TRUE(Shown(false));
    ASSERT_TRUE(StepUntil([&] { return !fx->IsAnimating(); }, 40));
    EXPECT_FALSE(Shown(true));
    EXPECT_FALSE(Shown(false));
}

// The flag has to be true while the hero is created, as Awake reads it then and removes the parts.
// It is set back to false once the world is built, and the punch is then made through the hit
// input to show that the damage does not depend on the effects.
TEST_F(SpringPunchFXTest, HeadlessTheGlovesAndSpringsAreRemovedAndThePunchStillLands) {
    Engine::Application::SetCommandLine({"-batchmode"});
    Arm();
    Engine::Application::SetCommandLine({});
    EXPECT_TRUE(Character::Superpower::IsHeadless);
    Character::Superpower::IsHeadless = false;
    EXPECT_EQ(fx, nullptr);
    EXPECT_TRUE(spring->transform()->childCount() == 0) << "no glove or spring objects";
    const float before = enemy->Status()->LastHealthDamageTimestamp();
    kangaroo->Input().Hit.Press(Frame * 1.5f);
    // Any change of the timestamp counts as a landed punch, so the amount of damage plays no part.
    EXPECT_TRUE(StepUntil([&] { return enemy->Status()->LastHealthDamageTimestamp() != before; }, 20));
}

// Two ways in which the target can be gone, each ending OnPunch at a different null: with
// recordGone no player record answers to the aimed id, otherwise the record is found but its
// character is not.
struct LeftCase {
    const char* name;
    bool recordGone;
};

class SpringPunchFXLeftTest : public SpringPunchFXTest, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(SpringPunchFXLeftTest, APunchAtAPlayerThatLeftShowsNothing) {
    Arm();
    // Just past an aim refresh, so the aim still names the player when the punch comes.
    ASSERT_TRUE(
        StepUntil([&] { return Engine::Time::frameCount() % SpringPunch::AimFrameInterval == 1; }, 25));
    if (GetParam().recordGone) {
        // The aim still names 2 while the record now answers to 77, so the lookup by controller
        // finds no one.
        dynamic_cast<PlayerData*>(enemy->Character()->Data())->SetControllerID(77);
    } else {
        server.Destroy(enemy->gameObject());
        Step();
    }
    // The stale aim is what is being tested. If it had already dropped the player, the punch would
    // show nothing for another reason.
    ASSERT_EQ(spring->TargetControllerId(), 2);
    spring->Punch(true);
    EXPECT_FALSE(fx->IsAnimating());
    EXPECT_FALSE(SpringShown(true));
    Step();
    EXPECT_TRUE(AtRest(true));
    EXPECT_TRUE(AtRest(false));
}

INSTANTIATE_TEST_SUITE_P(Departures, SpringPunchFXLeftTest,
                         ::testing::Values(LeftCase{"NoRecordForTheController", true},
                                           LeftCase{"NoCharacter", false}),
                         CaseName<LeftCase>);

// The first check must come before a manager exists, as HoldTime returns 0 only then. The settings
// are filled and hung on the scene before the manager is added, and the two ASSERTs confirm that
// it is the running one and uses this mode, so 0.7 can only come from the entry made here.
TEST_F(SpringPunchFXTest, TheHoldAtTheHeadIsTheRunningModesSustainAndNoneWithoutAMode) {
    EXPECT_FLOAT_EQ(SpringPunchFX::HoldTime(), 0.0f);
    auto* settings = Engine::ScriptableObject::CreateInstance<GameplaySettings>();
    GameMode mode;
    mode.m_Settings.slowMoTookDamage.sustainTime = 0.7f;
    settings->allModes.push_back(mode);
    auto* scene = Engine::GameObject::Create("scene")->AddComponent<SceneData>();
    scene->gameplaySettings = settings;
    auto* manager = Engine::GameObject::Create("mode")->AddComponent<ModeManagerBase>();
    ASSERT_EQ(ModeManagerBase::Inst(), manager);
    ASSERT_EQ(manager->GetGameplayMode(), mode.m_Settings.mode);
    EXPECT_FLOAT_EQ(SpringPunchFX::HoldTime(), 0.7f);
}

// The expected releases are a list, not a set, so a button released twice in the frame fails the
// case.
struct ButtonCase {
    const char* name;
    std::set<std::string> down;
    bool ridersPhone;
    std::vector<std::string> released;
};

class SpringPunchFXButtonTest : public SpringPunchFXTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SpringPunchFXButtonTest, OnTheRidersPhoneEachButtonReleasesTheOther) {
    const ButtonCase& c = GetParam();
    Testing::RecordingSuperPresentation hud;
    kangaroo = HeroAt(1, 1, "h_kangaroo", {0, 0, 0});
    // A hero counts as controlled on this phone when the local network player carries the same
    // player id as the hero's record. Without this block the hero belongs to another phone and no
    // button may be released.
    if (c.ridersPhone) {
        Engine::GameObject* object = Engine::GameObject::Create("rider player");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* player = object->AddComponent<Networking::NetworkPlayer>();
        player->SetPlayerID(dynamic_cast<PlayerData*>(kangaroo->Character()->Data())->PlayerID());
        Networking::NetworkPlayer::SetLocal(player);
        ASSERT_TRUE(kangaroo->Character()->IsControlledLocally());
    }
    // Set just before the single step, so the buttons count as pressed in that one frame.
    hud.buttonsDown = c.down;
    Step();
    std::vector<std::string> released;
    // The recorder keeps all calls as text, so only the releases are picked out and cut down to
    // the button: "ReleaseHudButton lift" becomes "lift".
    for (const auto& call : hud.calls) {
        if (call.name.starts_with("ReleaseHudButton ")) {
            released.push_back(call.name.substr(std::string("ReleaseHudButton ").size()));
        }
    }
    // One frame: a button that went down releases the other once.
    EXPECT_EQ(released, c.released);
}

// The case with both buttons down pins the order of the branches in ExcludeHudButtons: Super is
// looked at first, so Lift alone is released.
INSTANTIATE_TEST_SUITE_P(Buttons, SpringPunchFXButtonTest,
                         ::testing::Values(ButtonCase{"SuperReleasesLift", {"super"}, true, {"lift"}},
                                           ButtonCase{"LiftReleasesSuper", {"lift"}, true, {"super"}},
                                           ButtonCase{
                                               "BothAtOnceKeepSuper", {"super", "lift"}, true, {"lift"}},
                                           ButtonCase{"NeitherReleasesNothing", {}, true, {}},
                                           ButtonCase{"AnotherPhoneLeavesTheButtons", {"super"}, false, {}}),
                         CaseName<ButtonCase>);

} // namespace
} // namespace Vorn::Gameplay::Super
