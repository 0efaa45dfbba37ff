// The banana gun's presentation: the bananas in the hands while drawn, the pooled visual bananas with
// their flight, linger and burst, their stop at an obstacle, a headless server without any of it, and the
// HUD's Super and Lift holds kept exclusive on the controlling device.

#include "engine/core/Testing.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroRenderBones.h"
#include "hero/SkinElement.h"
#include "match/IMatchPresentation.h"
#include "match/ModeManagerBase.h"
#include "netplay/NetworkPlayer.h"
#include "supers/spawning/Bananagun.h"
#include "supers/spawning/BananagunFX.h"
#include "supers/spawning/BananagunProjectile.h"
#include "supers/tests/SuperWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;
using Testing::CaseName;

// Stands in for the match presentation while it exists and keeps a list of particle requests
// instead of showing them, so a test can count bursts and read their pool. Copying is deleted
// because the constructor hands out `this`.
class RecordingParticles : public NoMatchPresentation {
public:
    // Installed for the object's lifetime: declare it before the code that plays particles, and
    // let it go out of scope to put the presentation back.
    RecordingParticles() { Install(this); }
    ~RecordingParticles() override { Reset(); }
    RecordingParticles(const RecordingParticles&) = delete;
    RecordingParticles& operator=(const RecordingParticles&) = delete;
    void PlayParticle(const std::string& pool, const Vector3& at) override { played.push_back({pool, at}); }

    struct Played {
        std::string pool;
        Vector3 at;
    };
    std::vector<Played> played;
};

class BananagunFXTest : public Testing::SuperWorld {
protected:
    // These settings are static and would leak into the next test. The headless test takes the
    // graphics device away and then finds IsHeadless true, so both are put back, and the virtual
    // buttons are let go, before the world itself is torn down.
    void TearDown() override {
        Engine::Application::SetGraphicsDeviceAvailable(true);
        Character::Superpower::IsHeadless = false;
        Engine::VirtualInput::Reset();
        SuperWorld::TearDown();
    }

    static Bananagun* GunOf(const Hero* hero) { return dynamic_cast<Bananagun*>(SuperOf(hero)); }
    // Null in two cases: the hero's Super is not a banana gun, or the gun carries no effects
    // component, as on a headless server.
    static BananagunFX* FXOf(const Hero* hero) {
        Bananagun* gun = GunOf(hero);
        return gun != nullptr ? gun->GetComponent<BananagunFX>() : nullptr;
    }
    static Engine::Transform* RenderBone(const Hero* hero, Character::HeroRenderBones::Bone bone) {
        const auto bones = Character::HeroRenderBones::Of(*hero);
        return bones ? (*bones)[bone] : nullptr;
    }
    // The body is made kinematic before it is placed, so gravity and joints do not drag the part
    // away from `at` during later steps.
    static void Pin(Character::BodyPart& part, const Vector3& at) {
        part.rigid->SetIsKinematic(true);
        part.trans->SetPosition(at);
    }
    /// A gunner and an enemy `distance` ahead, chest to chest, the gun drawn and aimed.
    void Aimed(float distance) {
        gunner = HeroAt(1, 1, "h_bulldog", {0, 0, 0});
        target = HeroAt(2, 2, "h_alien", {0, 0, distance});
        Pin(gunner->Body.Breast, {0, 1.2f, 0});
        Pin(target->Body.Breast, {0, 1.2f, distance});
        Charge(gunner);
        gunner->Input().Super.Set(true);
        // A failed ASSERT in a helper leaves only the helper, so callers wrap Aimed in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(StepUntil([&] { return GunOf(gunner)->IsActive(); }, 5));
        // Searches for a target run at intervals of several frames, so the aim may come well after
        // the draw.
        ASSERT_TRUE(StepUntil([&] { return GunOf(gunner)->AimTarget() == target; }, 25));
    }
    // Refills the energy first, so a repeated punch is not refused for lack of it. The press lasts
    // one and a half frames, long enough for the single step to see it.
    void Punch() {
        Charge(gunner);
        gunner->Input().Hit.Press(Frame * 1.5f);
        Step();
    }
    // Finished bananas stay in the pool switched off, so the size of `projectiles` says how many
    // were created and this list says how many are in use now.
    static std::vector<BananagunProjectile*> Flying(const BananagunFX* fx) {
        std::vector<BananagunProjectile*> flying;
        for (const auto& banana : fx->projectiles) {
            if (banana && banana->gameObject()->activeSelf()) {
                flying.push_back(banana.Get());
            }
        }
        return flying;
    }

    // Set by Aimed; both stay null in tests that place their own heroes.
    Hero* gunner = nullptr;
    Hero* target = nullptr;
};

TEST_F(BananagunFXTest, TheBananasHangInTheHandsAndShowExactlyWhileDrawn) {
    Hero* hero = HeroAt(1, 1, "h_bulldog", {0, 0, 0});
    BananagunFX* fx = FXOf(hero);
    ASSERT_NE(fx, nullptr);
    Step();
    // The same two pointers are checked through both rounds below, so drawing has to switch these
    // objects on and off rather than make new ones.
    Character::SkinElement* left = fx->leftBanana.Get();
    Character::SkinElement* right = fx->rightBanana.Get();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The parent is the rendered hand, not the physics body part, so the banana moves with what
    // the player sees.
    EXPECT_EQ(left->transform()->parent(), RenderBone(hero, Character::HeroRenderBones::LeftHand));
    EXPECT_EQ(right->transform()->parent(), RenderBone(hero, Character::HeroRenderBones::RightHand));
    EXPECT_FALSE(left->gameObject()->activeSelf());
    EXPECT_FALSE(right->gameObject()->activeSelf());

    // The second round catches state left over from the first, such as a twirl that would start
    // just once.
    for (int round = 0; round < 2; ++round) {
        Charge(hero);
        hero->Input().Super.Set(true);
        ASSERT_TRUE(StepUntil([&] { return GunOf(hero)->IsActive(); }, 5));
        Step();
        EXPECT_TRUE(left->gameObject()->activeSelf()) << "round " << round;
        EXPECT_TRUE(right->gameObject()->activeSelf()) << "round " << round;
        EXPECT_TRUE(fx->IsTwirling()) << "drawing twirls them, each time";
        hero->Input().Super.Set(false);
        Step();
        Step();
        EXPECT_FALSE(left->gameObject()->activeSelf()) << "round " << round;
        EXPECT_FALSE(right->gameObject()->activeSelf()) << "round " << round;
        // The condition is never true, so this simply runs 12 frames before the next round.
        StepUntil([] { return false; }, 12);
    }
}

// `linger` is the expected hold in seconds between the banana's arrival and its burst.
struct LingerCase {
    const char* name;
    bool runningMode;
    float linger;
};

class BananagunLingerTest : public BananagunFXTest, public ::testing::WithParamInterface<LingerCase> {};

/// The visual banana flies from the firing hand to the target's rendered head at the gun's speed, stays
/// for the running mode's slow-motion hold (none without a running mode), then bursts and is reused.
TEST_P(BananagunLingerTest, AVisualBananaFliesToTheHeadLingersAndIsReused) {
    const LingerCase& c = GetParam();
    RecordingParticles particles;
    if (c.runningMode) {
        // The mode has to exist before LingerTime is read and before the shot, since its presence
        // decides the hold.
        Engine::GameObject::Create("mode")->AddComponent<ModeManagerBase>();
    }
    EXPECT_FLOAT_EQ(BananagunProjectile::LingerTime(), c.linger);
    ASSERT_NO_FATAL_FAILURE(Aimed(4.0f));
    BananagunFX* fx = FXOf(gunner);
    Punch();
    const std::vector<BananagunProjectile*> flying = Flying(fx);
    ASSERT_EQ(flying.size(), 1u);
    BananagunProjectile* banana = flying.front();
    EXPECT_TRUE(banana->FollowsTarget());
    const Engine::Transform* head = RenderBone(target, Character::HeroRenderBones::Head);
    const float length = (banana->EndPosition() - head->position()).Magnitude();
    EXPECT_LT(length, 0.3f) << "the end follows the rendered head";
    const auto& timeline = banana->Timeline();
    // Hands and head are not pinned here, so the path is only roughly 4 m. 4 / 15 is about 0.27 s,
    // and the bounds of 0.2 s and 0.33 s allow for 3 to 5 m.
    EXPECT_GT(timeline.max - timeline.min, 3.0f / 15.0f) << "about 4 m at 15 m/s";
    EXPECT_LT(timeline.max - timeline.min, 5.0f / 15.0f);

    ASSERT_TRUE(StepUntil([&] { return !banana->gameObject()->activeSelf(); }, 40));
    const float finished = Engine::Time::time();
    // timeline.max is the arrival time. The banana must outlast arrival plus linger and be gone
    // within one frame of it: with a 0.5 s hold and a flight of about 0.27 s, it goes roughly 0.8
    // s after the shot.
    EXPECT_GT(finished, timeline.max + c.linger);
    EXPECT_LE(finished, timeline.max + c.linger + Frame + 1e-4f) << "in the first frame after the linger";
    ASSERT_EQ(particles.played.size(), 1u);
    EXPECT_EQ(particles.played.front().pool, "redHit") << "this machine is not on the shooter's team";

    StepUntil([] { return false; }, 5);
    Punch();
    // A size of one together with one active banana shows reuse; a newly created second banana
    // would make the size two.
    EXPECT_EQ(fx->projectiles.size(), 1u) << "the pooled banana flies again";
    EXPECT_EQ(Flying(fx).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, BananagunLingerTest,
                         ::testing::Values(LingerCase{"NoRunningMode", false, 0.0f},
                                           LingerCase{"RunningMode", true, 0.5f}),
                         CaseName<LingerCase>);

TEST_F(BananagunFXTest, AVisualBananaStopsAtAWall) {
    Engine::GameObject* wall = Engine::GameObject::Create("wall");
    wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    // Centred at z = 2 and 0.2 thick, the wall has its near face at 2.0 - 0.1 = 1.9. It is 6 m
    // wide and 3 m high, so it covers the path from either hand to the head at z = 4.
    wall->transform()->SetPosition({0.0f, 1.5f, 2.0f});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({6.0f, 3.0f, 0.2f});
    ASSERT_NO_FATAL_FAILURE(Aimed(4.0f));
    Punch();
    const std::vector<BananagunProjectile*> flying = Flying(FXOf(gunner));
    ASSERT_EQ(flying.size(), 1u);
    // A blocked banana ends at a fixed point on the obstacle instead of tracking the head.
    EXPECT_FALSE(flying.front()->FollowsTarget());
    EXPECT_NEAR(flying.front()->EndPosition().z, 1.9f, 0.01f) << "the wall's near face";
}

TEST_F(BananagunFXTest, AHeadlessServerHasNoBananasAndStillShoots) {
    // The device goes before the hero is made, because the gun's components are checked straight
    // after HeroAt with no step between.
    Engine::Application::SetGraphicsDeviceAvailable(false);
    Hero* hero = HeroAt(1, 1, "h_bulldog", {0, 0, 0});
    Hero* enemy = HeroAt(2, 2, "h_alien", {0, 0, 3});
    Bananagun* gun = GunOf(hero);
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(Character::Superpower::IsHeadless);
    EXPECT_EQ(gun->GetComponent<BananagunFX>(), nullptr);
    // Inactive elements are asked for too: holstered bananas are switched off, and a search for
    // active ones alone would miss them.
    EXPECT_TRUE(gun->gameObject()->GetComponentsInChildren<Character::SkinElement>(true).empty());
    const float health = enemy->Status()->Health();
    Charge(hero);
    hero->Input().Super.Set(true);
    ASSERT_TRUE(StepUntil([&] { return gun->IsActive(); }, 5));
    ASSERT_TRUE(StepUntil([&] { return gun->AimTarget() == enemy; }, 25));
    hero->Input().Hit.Press(Frame * 1.5f);
    Step();
    // With nothing to see, the loss of health is the proof of the shot. About 3 m at 15 m/s takes
    // 0.2 s, well inside the 20 steps.
    EXPECT_TRUE(StepUntil([&] { return enemy->Status()->Health() < health; }, 20));
}

// `heldFirst` is down alone for a frame before `pressedThen` joins it; `firstStillHeld` tells
// whether it survives that. `controlledHere` makes the hero's player the local one.
struct ButtonCase {
    const char* name;
    const char* heldFirst;
    const char* pressedThen;
    bool controlledHere;
    bool firstStillHeld;
};

class BananagunButtonTest : public BananagunFXTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(BananagunButtonTest, OnTheControllingDeviceOneHoldLetsGoOfTheOther) {
    const ButtonCase& c = GetParam();
    // The record comes before the hero so that the local player can carry its PlayerID by the time
    // the hero is created.
    PlayerData* record = Player(1, 1, "h_bulldog");
    if (c.controlledHere) {
        Engine::GameObject* object = Engine::GameObject::Create("local player");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* player = object->AddComponent<Networking::NetworkPlayer>();
        player->SetPlayerID(record->PlayerID());
        Networking::NetworkPlayer::SetLocal(player);
    }
    Hero* hero = HeroAt(record, {0, 0, 0});
    ASSERT_NE(FXOf(hero), nullptr);
    ASSERT_EQ(hero->Character()->IsControlledLocally(), c.controlledHere);
    Engine::VirtualInput::SetButtonDown(c.heldFirst);
    Step();
    // The first hold must last through a frame on its own, or its later release would say nothing
    // about the second button.
    ASSERT_TRUE(Engine::VirtualInput::GetButton(c.heldFirst));
    Engine::VirtualInput::SetButtonDown(c.pressedThen);
    Step();
    Step();
    EXPECT_EQ(Engine::VirtualInput::GetButton(c.heldFirst), c.firstStillHeld);
    EXPECT_TRUE(Engine::VirtualInput::GetButton(c.pressedThen));
}

// The first two cases show that the newer hold wins in either order; the third shows that a hero
// controlled elsewhere leaves this device's buttons alone.
INSTANTIATE_TEST_SUITE_P(Holds, BananagunButtonTest,
                         ::testing::Values(ButtonCase{"SuperReleasesLift", "lift", "super", true, false},
                                           ButtonCase{"LiftReleasesSuper", "super", "lift", true, false},
                                           ButtonCase{"OtherDevicesLeaveThem", "lift", "super", false, true}),
                         CaseName<ButtonCase>);

} // namespace
} // namespace Vorn::Gameplay::Super
