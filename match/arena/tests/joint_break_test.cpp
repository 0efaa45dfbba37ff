// The joint break reactions: a prop on a hinge broken by a push makes one networked break sound at its
// position and frees its interaction flags, once, in the frame the joint goes; missing parts are logged
// and the components leave; a joint that holds leaves both idle.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsTesting.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroTypes.h"
#include "hero/InteractableObject.h"
#include "hero/NetworkedSFX.h"
#include "match/arena/ArenaTypes.h"
#include "match/arena/JointBrakeSFX.h"
#include "match/arena/JointBrakeUpdateIO.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Property = Vorn::PhysicsUtility::InteractableObject::Property;

// One recorded call to the sound seam. The position is held by value, so it can still be compared
// after the door has moved on or been destroyed.
struct Played {
    std::int32_t identityId;
    Engine::Vector3 position;
};

// Drives both reactions through real physics steps. The order is fixed: Door() builds everything
// inactive, the test then edits the component fields it cares about, Open() starts the door, and
// PushUntilBroken() loads the hinge. Sounds end up in played instead of going out.
class JointBreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback captures this fixture and lives in a shared instance, so TearDown() has to
        // reset it; otherwise a later test could call into a fixture that is gone.
        Vorn::Character::NetworkedSFX::Inst().play = [this](std::int32_t id, const Engine::Vector3& at) {
            played.push_back({id, at});
        };
    }
    void TearDown() override {
        // The engine shuts down while the recorder is still in place, so a sound asked for during
        // shutdown would land in played, which is still alive here.
        Engine::Application::Shutdown();
        Vorn::Character::NetworkedSFX::Reset();
    }

    /// A door on a hinge at the given break force, with both reactions; inactive until Open().
    Engine::GameObject* Door(float breakForce, bool withJoint = true, bool withInteractable = true) {
        door = Engine::GameObject::Create("Door");
        // Deactivated before the first component is added, so that sfx and update start with the
        // fields the test has set and not with the defaults.
        door->SetActive(false);
        door->transform()->SetPosition({2, 1, 0});
        door->AddComponent<Engine::BoxCollider>();
        body = door->AddComponent<Engine::Rigidbody>();
        // With gravity on, the door's weight alone would load a hinge that breaks at 1, and it
        // could go before the push.
        body->SetUseGravity(false);
        if (withJoint) {
            auto* hinge = door->AddComponent<Engine::HingeJoint>();
            hinge->SetAxis({0, 1, 0});
            hinge->SetAnchor({-0.5f, 0, 0});
            hinge->SetBreakForce(breakForce);
            // When a part is left out, joint and io keep what an earlier Door() call gave them, so
            // a test that omits a part must not draw conclusions from that reference.
            joint = hinge;
        }
        if (withInteractable) {
            io = door->AddComponent<Vorn::PhysicsUtility::InteractableObject>();
            io->property = Property::CantGrab;
        }
        sfx = door->AddComponent<JointBrakeSFX>();
        Vorn::UI::SoundIdentityReference crack;
        crack.identityId = 31;
        // With a single entry the played identity has to be 31, however the entry is chosen.
        sfx->sounds.sounds = {crack};
        update = door->AddComponent<JointBrakeUpdateIO>();
        return door;
    }
    void Open() { door->SetActive(true); }

    /// Steps until the joint is gone; false if it held.
    bool PushUntilBroken(int frames = 50) {
        // One impulse before the loop, not a force per frame: 400 is far beyond a break force of 1
        // and far below 1e9. The default 50 frames of 0.02 s allow one second for the break.
        body->AddForce({0, 0, 400}, Engine::ForceMode::Impulse);
        for (int i = 0; i < frames; ++i) {
            Engine::Application::Step(0.02f);
            // Tested straight after the step, so a true result returns in the very frame the joint
            // went. The checks that a component left in that same frame depend on this.
            if (!joint) {
                return true;
            }
        }
        return false;
    }

    Engine::Testing::PhysicsScope physics;
    std::vector<Played> played;
    Engine::GameObject* door = nullptr;
    Engine::Rigidbody* body = nullptr;
    // These are references and not raw pointers because the objects behind them may be destroyed
    // during a step; they then read as false, which the tests check directly.
    Engine::Ref<Engine::Joint> joint;
    Engine::Ref<Vorn::PhysicsUtility::InteractableObject> io;
    Engine::Ref<JointBrakeSFX> sfx;
    Engine::Ref<JointBrakeUpdateIO> update;
};

TEST_F(JointBreakTest, ABrokenHingePlaysOneSoundAtTheDoorAndLeavesInThatFrame) {
    Door(1.0f);
    Open();
    // A step without a push shows that the hinge holds at rest, so the break that follows comes
    // from the impulse.
    Engine::Application::Step(0.02f);
    ASSERT_TRUE(joint);
    ASSERT_TRUE(PushUntilBroken());
    EXPECT_FALSE(sfx) << "gone in the frame the joint went";
    EXPECT_FALSE(update);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].identityId, 31);
    const Engine::Vector3 at = door->transform()->position();
    EXPECT_NEAR(played[0].position.x, at.x, 0.05f);
    EXPECT_NEAR(played[0].position.z, at.z, 0.05f);
    // Ten more frames would reveal a sound that repeats after the break.
    for (int i = 0; i < 10; ++i) {
        Engine::Application::Step(0.02f);
    }
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(JointBreakTest, ThePropertyChangesOnlyWhenAsked) {
    struct Case {
        bool setProperty;
        Property expected;
    };
    // Both rows set the target value to Harmfull and differ in the switch alone, so the first row
    // shows that a configured value does nothing while the switch is off.
    for (const Case c : {Case{false, Property::CantGrab}, Case{true, Property::Harmfull}}) {
        SCOPED_TRACE(c.setProperty);
        Door(1.0f);
        update->setProperty = c.setProperty;
        update->property = Property::Harmfull;
        Open();
        ASSERT_TRUE(PushUntilBroken());
        EXPECT_FALSE(update);
        ASSERT_TRUE(io);
        EXPECT_EQ(io->property, c.expected);
        Engine::Object::Destroy(door);
        // Gives the destroyed door a frame to go before the next one is built at the same
        // position, where two colliders would push each other apart.
        Engine::Application::Step(0.02f);
    }
}

TEST_F(JointBreakTest, AJointThatHoldsLeavesBothIdle) {
    Door(1e9f);
    Open();
    EXPECT_FALSE(PushUntilBroken(30));
    EXPECT_TRUE(sfx);
    EXPECT_TRUE(update);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(io->property, Property::CantGrab);
}

TEST_F(JointBreakTest, MissingPartsAreLoggedAndTheComponentsLeave) {
    struct Case {
        const char* name;
        bool joint;
        bool interactable;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"no joint",
         false,
         true,
         {"JointBrakeSFX: Joint is not found", "JointBrakeUpdateIO: Joint is not found"}},
        {"no interactable", true, false, {"JointBrakeUpdateIO: InteractableObject is not found"}},
        {"neither",
         false,
         false,
         {"JointBrakeSFX: Joint is not found", "JointBrakeUpdateIO: Joint is not found",
          "JointBrakeUpdateIO: InteractableObject is not found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing starts before the door is built, so errors raised as it wakes are included.
        // The lists are compared in order, and the sound component, which Door() adds first,
        // reports first.
        Engine::Testing::LogCapture log;
        Door(1.0f, c.joint, c.interactable);
        Open();
        Engine::Application::Step(0.02f);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
        EXPECT_FALSE(update);
        // The sound reaction needs a joint and nothing else, so it stays when just the
        // interactable is missing. The property reaction needs both and leaves in all three rows.
        EXPECT_EQ(static_cast<bool>(sfx), c.joint);
        EXPECT_TRUE(played.empty());
        Engine::Object::Destroy(door);
        Engine::Application::Step(0.02f);
    }
}

TEST_F(JointBreakTest, AnEmptySoundListStaysSilentButStillLeaves) {
    Door(1.0f);
    sfx->sounds.sounds.clear();
    Open();
    // Capturing starts after Open(), so the one expected error belongs to the break and not to the
    // start.
    Engine::Testing::LogCapture log;
    ASSERT_TRUE(PushUntilBroken());
    EXPECT_FALSE(sfx);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"JointBrakeSFX: sounds is empty"});
}

TEST(ArenaTypesTest, ADoorTemplateCarriesItsBreakSoundsAndChoice) {
    Engine::Testing::EngineScope engine;
    // The types are registered before the load, because the template's components are created from
    // them.
    Engine::RegisterEngineTypes();
    Vorn::Character::RegisterHeroTypes();
    Vorn::Gameplay::RegisterArenaTypes();
    Engine::Resources::SetRoot("match/arena/tests/data/Resources");
    const auto* door = Engine::Resources::Load<Engine::GameObject>("Prefabs/Door");
    // The root is put back before the first assertion, so a failed check cannot leave later tests
    // loading from the test data.
    Engine::Resources::SetRoot("assets/Resources");
    ASSERT_NE(door, nullptr);
    const auto* sfx = door->GetComponent<JointBrakeSFX>();
    ASSERT_NE(sfx, nullptr);
    ASSERT_EQ(sfx->sounds.sounds.size(), 2u);
    EXPECT_EQ(sfx->sounds.sounds[1].identityId, 32);
    ASSERT_NE(door->GetComponent<JointBrakeUpdateIO>(), nullptr);
    EXPECT_TRUE(door->GetComponent<JointBrakeUpdateIO>()->setProperty);
}

} // namespace
