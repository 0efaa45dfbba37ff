// The networked paint weapon: its synchronised bytes, the request guards, the ink's packing, the order
// and guarding of its controllers' calls, its start-up under a catalog hero, and the client copy
// following the authority over loopback.

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkCharacter.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponController.h"
#include "paint/weapons/WeaponsRegistration.h"
#include "paint/weapons/tests/WeaponWorld.h"
#include "supers/IPaintWeapon.h"
#include "supers/tests/SuperWorld.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Testing::Calls;
using Testing::Journal;
using Testing::RecordingController;

// Uses a fresh writer per call, so the bytes are those of this one message. With initial set the
// full state is written, otherwise only what is dirty.
Bytes Serialized(Netcode::NetworkBehaviour& behaviour, bool initial) {
    Netcode::NetworkWriter writer;
    behaviour.OnSerialize(writer, initial);
    return writer.ToArray();
}

// Adds nothing to WeaponWorld; it gives these tests a suite name of their own.
class WeaponTest : public Testing::WeaponWorld {};

// The weapon is a bare copy of the template, with no hero and no start-up, so nothing but the test
// changes its fields. The dirty bits are cleared before each change, which leaves that change
// alone in the next message.
TEST_F(WeaponTest, TheSynchronisedFieldsWriteTheirBytes) {
    auto* weapon = Engine::Instantiate(weaponTemplate)->GetComponent<PaintWeapon>();
    weapon->SetCharacterNetId(5);
    EXPECT_EQ(Serialized(*weapon, true), (Bytes{0x05, 0x01, 0x00, 0xfe})) << "id 5, Active, ink 100";

    weapon->ClearAllDirtyBits();
    // The ink travels as one byte with 254 standing for 100, so 50 becomes 50 * 254 / 100 = 127,
    // the 0x7f at the end of the message.
    weapon->SetInk(50.0f);
    EXPECT_EQ(Serialized(*weapon, false), (Bytes{0x00, 0x04, 0x04, 0x7f})) << "the ink alone";

    weapon->ClearAllDirtyBits();
    weapon->SetState(PaintWeapon::Swim);
    EXPECT_EQ(Serialized(*weapon, false), (Bytes{0x00, 0x02, 0x02, 0x00, 0x02})) << "the state alone";

    weapon->ClearAllDirtyBits();
    // 50.1 * 2.54 is about 127.25, which packs to the same 127 as before. The field stays unmarked
    // and no message is due, while the authority still keeps the exact 50.1.
    weapon->SetInk(50.1f);
    EXPECT_EQ(weapon->syncVarDirtyBits(), 0U) << "an ink that packs to the same byte sends nothing";
    EXPECT_FLOAT_EQ(weapon->Ink(), 50.1f);
}

TEST_F(WeaponTest, TheInkIsClampedAndPacked) {
    struct Case {
        float set;
        float ink;
        std::uint8_t byte;
    };
    auto* weapon = Engine::Instantiate(weaponTemplate)->GetComponent<PaintWeapon>();
    // Values are clamped to 0..100 before they are packed: 150 gives 100 and byte 254, and -5
    // gives 0 and byte 0. A full tank is 254, not 255.
    for (const Case& c : {Case{150.0f, 100.0f, 254}, Case{-5.0f, 0.0f, 0}, Case{50.0f, 50.0f, 127},
                          Case{100.0f, 100.0f, 254}, Case{0.0f, 0.0f, 0}}) {
        SCOPED_TRACE(c.set);
        weapon->SetInk(c.set);
        EXPECT_FLOAT_EQ(weapon->Ink(), c.ink);
        EXPECT_EQ(weapon->InkByte(), c.byte);
    }
}

TEST_F(WeaponTest, ARequestWaitsAQuarterSecondAfterAChange) {
    struct Case {
        const char* name;
        float after;
        bool accepted;
    };
    // Each row takes the next controller number and so a new hero and weapon, with no change time
    // carried over.
    std::uint8_t controller = 1;
    for (const Case& c : {Case{"0.2 s after", 0.2f, false}, Case{"0.25 s after", 0.25f, true},
                          Case{"0.3 s after", 0.3f, true}}) {
        SCOPED_TRACE(c.name);
        PaintWeapon* weapon = ReadyWeapon(Dragon(controller++));
        // Start-up itself changes the state to Active. Waiting a second keeps that change from
        // blocking the Swim request, which is then the change the row measures from.
        StepToSinceChange(weapon, 1.0f);
        ASSERT_TRUE(weapon->TrySetState(PaintWeapon::Swim));
        StepToSinceChange(weapon, c.after);
        // The limit is inclusive: 0.25 s is accepted and 0.2 s is not. A refused request must
        // leave the previous state alone as well as the current one.
        EXPECT_EQ(weapon->TrySetState(Weapon::Active), c.accepted);
        EXPECT_EQ(weapon->State(), c.accepted ? Weapon::Active : PaintWeapon::Swim);
        EXPECT_EQ(weapon->PrevState(), c.accepted ? PaintWeapon::Swim : Weapon::Active);
    }
}

TEST_F(WeaponTest, TheSwitchOffTimeHoldsTheWeaponIdle) {
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    StepToSinceChange(weapon, 1.0f);
    ASSERT_TRUE(weapon->TrySetState(PaintWeapon::Swim));
    StepToSinceChange(weapon, 1.0f);

    // The weapon is swimming, not Idle, so a time in the past that wrongly switched it off would
    // show here.
    weapon->SetDisableUntil(Engine::Time::time() - 0.5f);
    EXPECT_EQ(weapon->State(), PaintWeapon::Swim) << "a time gone by changes nothing";

    weapon->SetDisableUntil(Engine::Time::time() + 2.0f);
    EXPECT_EQ(weapon->State(), Weapon::Idle) << "a time ahead turns a swimmer Idle at once";
    EXPECT_EQ(weapon->PrevState(), PaintWeapon::Swim);

    // Half a second is past the quarter-second wait, so the refusals that follow come from the
    // switch-off time alone.
    StepToSinceChange(weapon, 0.5f);
    EXPECT_FALSE(weapon->TrySetState(Weapon::Active)) << "no leaving Idle before the time";
    EXPECT_FALSE(weapon->TrySetState(PaintWeapon::Swim));
    EXPECT_TRUE(weapon->TrySetState(Weapon::Idle)) << "Idle is accepted, already Idle or not";
    EXPECT_EQ(weapon->State(), Weapon::Idle);

    // Steps until the clock reaches the time. From then on leaving Idle is allowed again, though
    // nothing does it unless asked.
    while (Engine::Time::time() < weapon->DisableUntil()) {
        Step();
    }
    EXPECT_TRUE(weapon->TrySetState(Weapon::Active));
}

TEST_F(WeaponTest, TheWeaponStartsUpUnderItsHeroAfterItsSuper) {
    // Registered before the weapon is armed, so both are present through its whole start-up and
    // hear the ready call.
    Controller("low", -3);
    Controller("high", 5);
    std::vector<Weapon*> readied;
    Weapon::OnWeaponReady.Add([&](Weapon* weapon) { readied.push_back(weapon); });
    Character::Hero* dragon = Dragon();
    PaintWeapon* weapon = Arm(dragon);
    EXPECT_EQ(weapon->transform()->parent(), dragon->transform());
    EXPECT_EQ(weapon->CharacterNetId(), dragon->Character()->netId());
    EXPECT_FALSE(weapon->IsReady()) << "the start-up takes frames";

    // Start-up spans several frames, so the test allows up to 30 instead of counting on an exact
    // number.
    ASSERT_TRUE(StepUntil([&] { return weapon->IsReady(); }, 30));
    EXPECT_EQ(dragon->Status()->weapon.Get(), weapon);
    EXPECT_EQ(readied, std::vector<Weapon*>{weapon});
    // The controller list is sorted with the highest Order first, but calls go out lowest first:
    // -3 hears each one before 5. The state and update checks below rely on the same order.
    EXPECT_EQ(Calls(journal, "ready"), (Journal{"low ready", "high ready"})) << "the lowest Order first";

    StepToSinceChange(weapon, 1.0f);
    journal.clear();
    ASSERT_TRUE(weapon->TrySetState(PaintWeapon::Swim));
    // Compared with no frame in between, so the broadcast has to happen inside TrySetState.
    EXPECT_EQ(journal, (Journal{"low state 2", "high state 2"}));
    journal.clear();
    Step();
    EXPECT_EQ(Calls(journal, "update"), (Journal{"low update", "high update"}));

    Engine::Testing::LogCapture log;
    // A second set-up is refused with an error and the weapon keeps its first hero. The log
    // capture has to exist before this call to catch the message.
    weapon->SetUp(*Dragon(2));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), Journal{"Already have a hero set up."});
    EXPECT_EQ(weapon->Hero(), dragon);
}

TEST_F(WeaponTest, AControllerJoiningAReadyWeaponHearsTheStateUnlessIdle) {
    struct Case {
        const char* name;
        std::uint16_t state;
        Journal heard;
    };
    const std::vector<Case> cases = {
        {"Active", Weapon::Active, {"late ready", "late state 1"}},
        {"Swim", PaintWeapon::Swim, {"late ready", "late state 2"}},
        {"Idle", Weapon::Idle, {"late ready"}},
    };
    std::uint8_t controller = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintWeapon* weapon = ReadyWeapon(Dragon(controller++));
        // SetState, unlike TrySetState, is not held to the wait after the start-up change, so the
        // state can be set straight away.
        weapon->SetState(c.state);
        std::vector<IWeaponController*> added;
        weapon->OnControllerAdded.Add([&](IWeaponController* each) { added.push_back(each); });
        journal.clear();
        RecordingController* late = Controller("late", 0, weapon->gameObject());
        weapon->AddController(*late);
        // A latecomer hears ready first and then the current state, so it can prepare before it
        // acts on a state. Idle is not repeated to it.
        EXPECT_EQ(journal, c.heard);
        EXPECT_EQ(added, std::vector<IWeaponController*>{late});

        journal.clear();
        // Adding it again must neither notify it nor list it twice, or it would receive later
        // calls double.
        weapon->AddController(*late);
        EXPECT_TRUE(journal.empty()) << "a known controller is not added twice";
        EXPECT_EQ(weapon->Controllers().size(), 1U);
        // The listener captures this row's vector by reference, so it has to go before the vector
        // does.
        weapon->OnControllerAdded.Clear();
    }
}

TEST_F(WeaponTest, ControllersJoinAfterTheirEqualsAndBeforeLowerOrders) {
    Controller("t5", 5);
    Controller("t0", 0);
    Controller("t-3", -3);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    Engine::GameObject* object = weapon->gameObject();
    weapon->AddController(*Controller("j0", 0, object));
    weapon->AddController(*Controller("j9", 9, object));
    weapon->AddController(*Controller("j-5", -5, object));
    Journal order;
    for (const auto& entry : weapon->Controllers()) {
        order.push_back(static_cast<RecordingController*>(entry.Get())->name);
    }
    // The list falls from 9 to -5. Among equals the newcomer goes last: j0 joins behind t0, which
    // was there first, and ahead of t-3.
    EXPECT_EQ(order, (Journal{"j9", "t5", "t0", "j0", "t-3", "j-5"}));
    EXPECT_EQ(weapon->GetController<RecordingController>()->name, "j9") << "the first in list order";

    std::vector<IWeaponController*> removed;
    weapon->OnControllerRemoved.Add([&](IWeaponController* each) { removed.push_back(each); });
    // Index 3 is j0 in the order just checked. The cast holds because every controller in this
    // test is a RecordingController.
    auto* j0 = static_cast<RecordingController*>(weapon->Controllers()[3].Get());
    j0->Destroy();
    // Destroy takes the controller off the list at once, before any frame runs. The destroy hook
    // then raises the removal event again, so a listener must cope with hearing the same
    // controller twice.
    EXPECT_EQ(weapon->Controllers().size(), 5U);
    Step();
    EXPECT_EQ(removed, (std::vector<IWeaponController*>{j0, j0})) << "by Destroy, then by its destroy hook";
    weapon->OnControllerRemoved.Clear();
}

TEST_F(WeaponTest, AThrowingControllerIsLoggedEachFrameWhileTheOthersRun) {
    // With Order -1 this one runs before "second", so an exception that escaped the loop would
    // keep "second" from its update.
    Controller("first", -1)->throwsOnUpdate = true;
    Controller("second", 1);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    ASSERT_NE(weapon, nullptr);
    // The journal is cleared and the log capture opened only after start-up, so exactly the four
    // frames below are counted: four exceptions and four updates.
    journal.clear();
    Engine::Testing::LogCapture log;
    constexpr int Frames = 4;
    for (int i = 0; i < Frames; ++i) {
        Step();
    }
    EXPECT_EQ(log.Messages(Engine::LogType::Exception), Journal(Frames, "first fails"));
    EXPECT_EQ(Calls(journal, "second update").size(), static_cast<std::size_t>(Frames));
}

// The controllers must still be alive when the weapon tells them, lowest Order first. The
// destroyed weapon must also leave the static Spawned list, which outlives it.
TEST_F(WeaponTest, TheDestroyedWeaponTellsEveryLiveController) {
    Controller("a", 1);
    Controller("b", 2);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    journal.clear();
    Engine::Object::Destroy(weapon->gameObject());
    Step();
    EXPECT_EQ(Calls(journal, "destroy"), (Journal{"a destroy", "b destroy"}));
    EXPECT_TRUE(Weapon::Spawned.empty());
}

TEST_F(WeaponTest, AWeaponWhoseHeroIsGoneStopsItsFrameCalls) {
    Controller("c", 0);
    Character::Hero* dragon = Dragon();
    PaintWeapon* weapon = ReadyWeapon(dragon);
    // Detached first, because destroying the hero would otherwise take its child weapon along and
    // leave nothing to check.
    weapon->transform()->SetParent(nullptr, true);
    Engine::Object::Destroy(dragon->gameObject());
    Step();
    EXPECT_FALSE(weapon->IsReady());
    journal.clear();
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_TRUE(Calls(journal, "update").empty());
    EXPECT_TRUE(Calls(journal, "fixed").empty());
    // A weapon that lost its hero no longer passes on frame calls, but its controllers must still
    // hear of its destruction.
    Engine::Object::Destroy(weapon->gameObject());
    Step();
    EXPECT_EQ(Calls(journal, "destroy"), Journal{"c destroy"});
}

TEST_F(WeaponTest, AHeroWithoutASuperKeepsItsWeaponWaiting) {
    Character::Hero* dragon = Dragon();
    // The super has to be gone before the weapon is armed, hence the step in between; otherwise
    // start-up could still find it.
    Engine::Object::Destroy(SuperObjectOf(dragon)->gameObject());
    Step();
    PaintWeapon* weapon = Arm(dragon);
    // The same 30 frames that a normal start-up is allowed, so a weapon not ready by then is taken
    // to be waiting.
    for (int i = 0; i < 30; ++i) {
        Step();
    }
    EXPECT_EQ(dragon->Status()->weapon.Get(), weapon) << "the status knows the weapon before its Super";
    EXPECT_FALSE(weapon->IsReady());
}

/// A networked controller that journals what it gets.
class RecordingNetController : public WeaponNetController {
    ENGINE_TYPE("Tests.RecordingWeaponNetController")
public:
    // Journals before calling the base, so "setup" stands ahead of anything the base set-up
    // causes.
    void SetUp() override {
        journal->push_back("setup");
        WeaponNetController::SetUp();
    }
    void OnReady() override { journal->push_back("ready"); }
    void OnWeaponStateChange(std::uint16_t newState) override {
        journal->push_back("state " + std::to_string(newState));
    }
    // Has to be set between AddComponent and AddController, since every hook writes through it
    // without a null check.
    Journal* journal = nullptr;
};

TEST_F(WeaponTest, ANetworkedControllerIsSetUpOnTheAuthorityWhenItJoins) {
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    auto* controller = weapon->gameObject()->AddComponent<RecordingNetController>();
    controller->journal = &journal;
    journal.clear();
    weapon->AddController(*controller);
    // Unlike a plain controller, this one hears the state twice, once before ready and once after,
    // so its state handler must work before OnReady has run.
    EXPECT_EQ(journal, (Journal{"setup", "state 1", "ready", "state 1"}));
    EXPECT_EQ(weapon->GetController<RecordingNetController>(), controller);
    EXPECT_EQ(weapon->NetControllers().size(), 1U);
}

TEST_F(WeaponTest, TheClientCopyFollowsTheAuthority) {
    // The authority's weapon and the client's copy both carry a controller named "c" writing to
    // one journal. Its entries do not say which copy spoke, so the journal is cleared between the
    // two phases.
    Controller("c", 0);
    Connect(a);
    Character::Hero* dragon = Dragon();
    PaintWeapon* weapon = ReadyWeapon(dragon);
    PaintWeapon* copy = nullptr;
    // The predicate also stores the copy it finds, so the pointer is valid once the wait succeeds.
    ASSERT_TRUE(StepUntil([&] { return (copy = CopyOn<PaintWeapon>(a, weapon->netId())) != nullptr; }));
    EXPECT_EQ(copy->CharacterNetId(), weapon->CharacterNetId());
    EXPECT_EQ(copy->State(), Weapon::Active);
    EXPECT_EQ(copy->InkByte(), 254);

    StepToSinceChange(weapon, 1.0f);
    journal.clear();
    ASSERT_TRUE(weapon->TrySetState(PaintWeapon::Swim));
    weapon->SetInk(50.0f);
    // No frame has run since the change, so the client cannot have heard yet and the single entry
    // is the authority's.
    EXPECT_EQ(journal, Journal{"c state 2"}) << "the authority's change is broadcast once, by its setter";
    journal.clear();
    ASSERT_TRUE(StepUntil([&] { return copy->State() == PaintWeapon::Swim && copy->InkByte() == 127; }));
    EXPECT_EQ(copy->PrevState(), Weapon::Active);
    // One step of the byte is 100 / 254, about 0.39, so rounding can shift the ink by up to about
    // 0.2.
    EXPECT_NEAR(copy->Ink(), 50.0f, 0.2f);
    EXPECT_EQ(Calls(journal, "state 2"), Journal{"c state 2"}) << "the client copy's broadcast";
    EXPECT_EQ(weapon->State(), PaintWeapon::Swim);

    Engine::Testing::LogCapture log;
    // Both calls are refused with an error, and the copy stays in Swim.
    EXPECT_FALSE(copy->TrySetState(Weapon::Idle));
    copy->SetUp(*dragon);
    EXPECT_EQ(copy->State(), PaintWeapon::Swim) << "a client copy's request changes nothing";
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (Journal{"TrySetState should be called on Server only",
                       "Weapon SetUp can be called on Server side only"}));
}

// On a host one object is both server and client. If the client hook also broadcast, "state 2"
// would appear twice, and the five frames leave time for that to show.
TEST_F(WeaponTest, AHostsChangeIsBroadcastOnceAndItsHooksDoNothing) {
    BecomeHost();
    Controller("c", 0);
    PaintWeapon* weapon = ReadyWeapon(Dragon());
    ASSERT_TRUE(weapon->isServer() && weapon->isClient()) << "one shared copy";
    StepToSinceChange(weapon, 1.0f);
    journal.clear();
    ASSERT_TRUE(weapon->TrySetState(PaintWeapon::Swim));
    weapon->SetInk(-5.0f);
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_EQ(Calls(journal, "state 2"), Journal{"c state 2"});
    EXPECT_EQ(weapon->PrevState(), Weapon::Active);
    EXPECT_EQ(weapon->InkByte(), 0);
    EXPECT_FLOAT_EQ(weapon->Ink(), 0.0f);
}

TEST_F(WeaponTest, TheSupersFindThePaintWeaponOfTheirHero) {
    Character::Hero* dragon = Dragon();
    PaintWeapon* weapon = ReadyWeapon(dragon);
    const auto found = Engine::FindObjectsOfType<Super::IPaintWeapon>(true);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found.front()->WeaponHero(), dragon);
    EXPECT_EQ(found.front()->State(), Super::IPaintWeapon::Active);
    // Goes through the interface but must reach the same weapon, which turns Idle at once and
    // reports the same time.
    found.front()->SetDisableUntil(Engine::Time::time() + 1.0f);
    EXPECT_EQ(weapon->State(), Weapon::Idle);
    EXPECT_EQ(found.front()->DisableUntil(), weapon->DisableUntil());
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
