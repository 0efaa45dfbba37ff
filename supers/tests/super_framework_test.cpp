// The Super base and its consumers: the wire state of the three synchronised fields, the configuration
// and its tuning, readiness across the owner's life, the usage controllers' veto, and the energy tests of
// each way of paying.

#include "engine/core/Testing.h"
#include "hero/ISuperpowerUsageController.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "supers/EnergyConsumers.h"
#include "supers/SuperpowerBase.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A plain-data properties type in the shape ReadProperties expects. The defaults are odd enough to
// tell apart: a reach of 3 in a test means the default stood, since the tuned case writes 7.
struct TestProperties {
    float reach = 3.0f;
    int count = 2;

    // Repairs a value that was read but can't be used. A reach of -1 goes back to 3, and so does
    // zero or a non-finite one; count has no check.
    void Sanitise() {
        if (!std::isfinite(reach) || reach <= 0.0f) {
            reach = TestProperties{}.reach;
        }
    }
    // Self is a template parameter, so one list can serve both a const and a mutable object. The
    // strings are the JSON keys the cases below write.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("reach", self.reach);
        visit("count", self.count);
    }
    LUMIO_VISIT_FIELDS
};

/// A Super that only starts up: its tuning read, a consumer of the kind the test asks for.
class TestSuper : public SuperpowerBase {
    ENGINE_TYPE("Tests.TestSuper")
public:
    enum class Kind { PerUsage, PerSecond, Springpunch };
    // StartUp reads this only once, so it has to be set before the object wakes; Equip does that
    // while the object is inactive.
    Kind kind = Kind::PerUsage;
    TestProperties props;
    // Counts the runs of StartUp that got past BaseStartUp and the consumer choice, so a second
    // start would show as 2.
    int readies = 0;

protected:
    // The base start comes first because the properties are read from the configuration it waits
    // for. OnReady comes last, so whoever reacts to readiness finds the tuning and the consumer in
    // place.
    Engine::Routine StartUp() override {
        co_await BaseStartUp();
        props = ReadProperties<TestProperties>();
        switch (kind) {
        case Kind::PerUsage:
            SetEnergyConsumer(std::make_unique<EnergyPerUsageConsumer>(*this));
            break;
        case Kind::PerSecond:
            SetEnergyConsumer(std::make_unique<EnergyPerSecondConsumer>(*this));
            break;
        case Kind::Springpunch:
            SetEnergyConsumer(std::make_unique<SpringpunchEnergyConsumer>(*this));
            break;
        }
        ++readies;
        OnReady();
    }
};

// A controller whose answer the test sets and whose questions it counts. It refuses until allow is
// raised, and asked shows whether the Super consulted it at all.
class Refuser : public Engine::Behaviour, public Character::ISuperpowerUsageController {
    ENGINE_TYPE("Tests.Refuser")
public:
    bool allow = false;
    int asked = 0;
    bool CanActivateSuperpower() override {
        ++asked;
        return allow;
    }
};

// Builds a configuration around one cost. The properties argument is itself a JSON string literal,
// with its quotes and escapes, because the properties travel as text inside the outer JSON. An
// empty argument leaves out the whole data object, which is the "no properties" case.
std::string Config(const std::string& properties, float cost = 5.0f) {
    std::string json = R"({"id":"test_super","energy":{"energyConsumption":)" + std::to_string(cost) + "}";
    if (!properties.empty()) {
        json += R"(,"data":{"properties":)" + properties + "}";
    }
    return json + "}";
}

class SuperFrameworkTest : public Testing::SuperWorld {
protected:
    void SetUp() override {
        SuperWorld::SetUp();
        // Names both types to the engine before any test adds or looks them up as components.
        Engine::ComponentType::Of<TestSuper>();
        Engine::ComponentType::Of<Refuser>();
    }

    /// A Super object for the hero, set up as the spawner does, with `prepare` run before it wakes.
    TestSuper* Equip(Character::Hero* hero, const std::string& config,
                     TestSuper::Kind kind = TestSuper::Kind::PerUsage, bool withRefuser = false) {
        Engine::GameObject* object = Engine::GameObject::Create("test_super");
        // Kept inactive while it is assembled, so that the identity, the veto child and the kind
        // are all there when the Super wakes.
        object->SetActive(false);
        object->AddComponent<Netcode::NetworkIdentity>();
        if (withRefuser) {
            // The refuser sits on a child rather than on the Super's own object, so the veto test
            // also shows that controllers are gathered from below.
            Engine::GameObject::Create("veto", object->transform())->AddComponent<Refuser>();
        }
        auto* super = object->AddComponent<TestSuper>();
        super->kind = kind;
        object->SetActive(true);
        object->transform()->SetParent(hero->transform(), false);
        // The owner's id and the configuration are set before the spawn, so they are part of the
        // state the Super is spawned with.
        super->SetCharacterNetId(hero->Character()->netId());
        super->SetConfigJson(config);
        server.Spawn(object);
        // The result is not checked: a configuration that does not read leaves the Super unready
        // after the ten tries, and the caller gets it back to assert just that.
        StepUntil([&] { return super->IsReady(); }, 10);
        return super;
    }

    // A hero for whom the catalog grants no Super of its own, so the one from Equip has no rival.
    Character::Hero* Alien(std::uint8_t controller = 1, const Engine::Vector3& feet = {}) {
        return HeroAt(controller, 1, "h_alien", feet);
    }
};

TEST_F(SuperFrameworkTest, TheStateGoesOutAsTheThreeFieldsInOrder) {
    Engine::GameObject* object = Engine::GameObject::Create("wire");
    object->AddComponent<Netcode::NetworkIdentity>();
    auto* super = object->AddComponent<TestSuper>();
    // An id above 240 takes more than one byte when packed. 300 is 240 + 60, which gives 0xF1
    // followed by 0x3C, the 60.
    super->SetCharacterNetId(300);
    super->SetConfigJson("{}");

    Netcode::NetworkWriter full;
    EXPECT_TRUE(super->OnSerialize(full, true));
    // The owner id comes first, then the text, whose last two bytes 0x7B 0x7D are the braces, then
    // 0x01 for the usable switch, which starts out true.
    EXPECT_EQ(full.ToArray(), (Bytes{0xF1, 0x3C, 0x01, 0x02, 0x7B, 0x7D, 0x01}));

    // Clears what the setters above raised; otherwise the next check would see the bits of the id
    // and the configuration.
    super->ClearAllDirtyBits();
    super->SetCanBeUsed(true);
    EXPECT_EQ(super->syncVarDirtyBits(), 0u) << "an unchanged value raises no bit";
    Netcode::NetworkWriter nothing;
    EXPECT_FALSE(super->OnSerialize(nothing, false));
    // An empty delta still writes its two zero bytes, so the reader can step over it.
    EXPECT_EQ(nothing.ToArray(), (Bytes{0x00, 0x00}));

    super->SetCanBeUsed(false);
    Netcode::NetworkWriter delta;
    EXPECT_TRUE(super->OnSerialize(delta, false));
    // The mask 0x04 is the third field's bit, 1 << 2, and the last byte is the new value, false.
    EXPECT_EQ(delta.ToArray(), (Bytes{0x00, 0x04, 0x00}));

    // A client's copy takes the full state and parses the configuration.
    Engine::GameObject* other = Engine::GameObject::Create("copy");
    other->AddComponent<Netcode::NetworkIdentity>();
    auto* copy = other->AddComponent<TestSuper>();
    const Bytes bytes = full.ToArray();
    Netcode::NetworkReader reader(bytes);
    // Reading the full state must also parse the text: Config() is expected to be set without
    // SetConfigJson being called on the copy.
    copy->OnDeserialize(reader, true);
    EXPECT_EQ(copy->CharacterNetId(), 300u);
    EXPECT_EQ(copy->ConfigJson(), "{}");
    ASSERT_NE(copy->Config(), nullptr);
    EXPECT_TRUE(copy->CanBeUsed());
}

// Separates two kinds of bad input. Broken properties cost only the tuning, and the Super starts
// with defaults and a warning; a broken configuration logs an error and the Super does not become
// ready. The -1 case logs nothing, because the text reads well and Sanitise quietly restores 3.
TEST_F(SuperFrameworkTest, TheConfigurationDecidesWhetherAndHowTheSuperStarts) {
    struct Case {
        const char* name;
        std::string config;
        bool ready;
        float reach;
        const char* logged; // the type of the one line the start-up logs, or none
    };
    const Case cases[] = {
        {"tuned", Config(R"("{\"reach\":7,\"count\":4}")"), true, 7.0f, nullptr},
        {"a missing key keeps its default", Config(R"("{\"count\":4}")"), true, 3.0f, nullptr},
        {"no properties", Config(""), true, 3.0f, "Warning"},
        {"properties that do not read", Config(R"("{\"reach\":")"), true, 3.0f, "Warning"},
        {"an unusable value", Config(R"("{\"reach\":-1}")"), true, 3.0f, nullptr},
        {"a number out of range does not read", Config(R"("{\"reach\":1e999}")"), true, 3.0f, "Warning"},
        {"a configuration that does not read", "{\"id\":", false, 3.0f, "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing starts before Equip, so the lines of the start-up itself are seen.
        Engine::Testing::LogCapture log;
        TestSuper* super = Equip(Alien(), c.config);
        EXPECT_EQ(super->IsReady(), c.ready);
        EXPECT_FLOAT_EQ(super->props.reach, c.reach);
        std::vector<std::string> expected;
        if (c.logged != nullptr) {
            expected.push_back(c.logged);
        }
        std::vector<std::string> types;
        for (const std::string& line : log.Lines()) {
            // Keeps only the part before the first colon, the log type, so the wording of a
            // message can change without breaking the test.
            types.push_back(line.substr(0, line.find(':')));
        }
        // Compares the whole list, so an additional line of any type fails the case too.
        EXPECT_EQ(types, expected);
    }
}

// Checks that ending another hero leaves the Super ready, that ending its own hero destroys it,
// and that the event is raised once in all that time.
TEST_F(SuperFrameworkTest, ReadinessFollowsTheOwnerAndTheEventRaisesOncePerSuper) {
    int raised = 0;
    auto count = [&](Character::Superpower*) { ++raised; };
    Character::Superpower::OnInitialized += count;
    Character::Hero* owner = Alien(1);
    Character::Hero* other = Alien(2, {3.0f, 0.0f, 0.0f});
    TestSuper* super = Equip(owner, Config(""));
    ASSERT_TRUE(super->IsReady());
    EXPECT_EQ(super->readies, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(SuperOf(owner), super);
    EXPECT_EQ(super->Hero(), owner);

    server.Destroy(other->gameObject());
    Step();
    EXPECT_TRUE(super->IsReady()) << "another hero's end";

    // A Ref reads null once its object is destroyed, where the raw pointer would dangle after the
    // next step.
    const Engine::Ref<TestSuper> held(super);
    server.Destroy(owner->gameObject());
    Step();
    EXPECT_EQ(held.Get(), nullptr) << "the Super goes with its hero";
    EXPECT_EQ(raised, 1);
}

TEST_F(SuperFrameworkTest, AUsageControllerVetoesTheUse) {
    TestSuper* super = Equip(Alien(), Config(""), TestSuper::Kind::PerUsage, true);
    // Gives the hero energy first, so that the refusals below can only come from the controller.
    Charge(super->Hero());
    ASSERT_EQ(super->UsageControllers.size(), 1u);
    auto* veto = dynamic_cast<Refuser*>(super->UsageControllers.front().Get());
    ASSERT_NE(veto, nullptr);
    EXPECT_FALSE(super->CanBeUsed());
    EXPECT_FALSE(super->UIReadyToUse());
    veto->allow = true;
    EXPECT_TRUE(super->CanBeUsed());
    EXPECT_TRUE(super->UIReadyToUse());
    super->SetCanBeUsed(false);
    // Remembers the count so that the next call can be shown not to have asked the controller
    // again.
    const int asked = veto->asked;
    EXPECT_FALSE(super->UIReadyToUse());
    EXPECT_EQ(veto->asked, asked) << "the switch is read before any controller";
}

TEST_F(SuperFrameworkTest, PerUsagePaysAboveTheCostAndNotTwiceWithinFiftyMilliseconds) {
    TestSuper* super = Equip(Alien(), Config("", 5.0f));
    Character::EnergyConsumer* consumer = super->GetEnergyConsumer();
    ASSERT_NE(consumer, nullptr);
    EXPECT_EQ(super->EnergyConsumerKinds(), EnergyConsumerKind::PerUsage);
    Character::StatusHandler* status = super->Hero()->Status();

    status->SetEnergy(5.0f);
    EXPECT_FALSE(consumer->CanConsume()) << "energy equal to the cost";
    // The cost must be exceeded, not just met: 5 is refused, 5.01 is allowed and leaves 0.01.
    status->SetEnergy(5.01f);
    ASSERT_TRUE(consumer->CanConsume());
    consumer->Consume();
    EXPECT_NEAR(status->Energy(), 0.01f, 1e-4f);

    // Refills the energy, so only the time since the last use can refuse. The steps add up to 0.04
    // s, still inside the window, and then 0.06 s, past it.
    status->SetEnergy(100.0f);
    Engine::Application::Step(0.04f);
    EXPECT_FALSE(consumer->CanConsume()) << "0.04 s after the last use";
    Engine::Application::Step(0.02f);
    EXPECT_TRUE(consumer->CanConsume());

    super->Hero()->Movement.disableUntil = Engine::Time::time() + 1.0f;
    EXPECT_FALSE(consumer->CanConsume()) << "movement disabled";
}

// The threshold is the ceiling of 0.3 times the cost and must be exceeded. A cost of 5 gives 1.5,
// so 2; 10 gives exactly 3; 11 gives 3.3, so 4.
TEST_F(SuperFrameworkTest, PerSecondNeedsThreeTenthsOfTheCostRoundedUp) {
    const struct {
        float cost;
        float refused;
        float allowed;
    } cases[] = {{5.0f, 2.0f, 2.01f}, {10.0f, 3.0f, 3.01f}, {11.0f, 4.0f, 4.01f}};
    std::uint8_t controller = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        // Each case takes the next controller number, so its hero and energy are separate from the
        // earlier ones.
        TestSuper* super = Equip(Alien(controller++), Config("", c.cost), TestSuper::Kind::PerSecond);
        Character::EnergyConsumer* consumer = super->GetEnergyConsumer();
        EXPECT_EQ(super->EnergyConsumerKinds(), EnergyConsumerKind::PerSecond);
        Character::StatusHandler* status = super->Hero()->Status();
        status->SetEnergy(c.refused);
        EXPECT_FALSE(consumer->CanConsume());
        status->SetEnergy(c.allowed);
        EXPECT_TRUE(consumer->CanConsume());
    }
}

TEST_F(SuperFrameworkTest, APerSecondDrainOfAThousandthChangesNothing) {
    // Cost 0.05 over a 0.02 s frame drains exactly 0.001.
    TestSuper* super = Equip(Alien(), Config("", 0.05f), TestSuper::Kind::PerSecond);
    Character::StatusHandler* status = super->Hero()->Status();
    status->SetEnergy(50.0f);
    // Sets the frame time that Consume multiplies the cost by.
    Engine::Application::Step(0.02f);
    super->GetEnergyConsumer()->Consume();
    // A drain that went through would leave 49.999, far outside the few rounding steps this
    // comparison tolerates near 50.
    EXPECT_FLOAT_EQ(status->Energy(), 50.0f);
}

// Full energy is given and shown to be enough first, so the later refusal comes from the health
// state alone.
TEST_F(SuperFrameworkTest, TheSpringPunchKindRefusesAHeroThatIsNotHealthy) {
    TestSuper* super = Equip(Alien(), Config("", 5.0f), TestSuper::Kind::Springpunch);
    EXPECT_EQ(super->EnergyConsumerKinds(),
              EnergyConsumerKind::PerUsage | EnergyConsumerKind::ActivatedPerUsage);
    Character::StatusHandler* status = super->Hero()->Status();
    status->SetEnergy(100.0f);
    EXPECT_TRUE(super->GetEnergyConsumer()->CanConsume());
    status->SetHealthState(Character::HealthState::Unconscious);
    EXPECT_FALSE(super->GetEnergyConsumer()->CanConsume());
}

} // namespace
} // namespace Vorn::Gameplay::Super
