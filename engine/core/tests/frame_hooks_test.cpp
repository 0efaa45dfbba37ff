// Which per-frame hooks a class has, and that the frame calls only those, in the engine's order, as
// behaviours come and go.

#include "engine/core/Application.h"
#include "engine/core/ComponentType.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/tests/Recorder.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

void NoteHook(const Behaviour& behaviour, const std::string& hook) {
    Journal().push_back(behaviour.name() + "." + hook);
}

class Quiet : public Behaviour {
    ENGINE_TYPE("Tests.Quiet")
};

class UpdateOnly : public Behaviour {
    ENGINE_TYPE("Tests.UpdateOnly")
public:
    void Update() override { NoteHook(*this, "Update"); }
};

class LateOnly : public Behaviour {
    ENGINE_TYPE("Tests.LateOnly")
protected:
    void LateUpdate() override { NoteHook(*this, "LateUpdate"); }
};

class FixedOnly : public Behaviour {
    ENGINE_TYPE("Tests.FixedOnly")
    void FixedUpdate() override { NoteHook(*this, "FixedUpdate@" + std::to_string(Time::frameCount())); }
};

/// Inherits its one hook from a class below Behaviour, and runs before the others.
class EarlyLate : public LateOnly {
    ENGINE_TYPE("Tests.EarlyLate")
public:
    static constexpr int ExecutionOrder = -5;
};

class QuietFinal final : public Behaviour {
    ENGINE_TYPE("Tests.QuietFinal")
};

class FrameHooksTest : public ::testing::Test {
protected:
    FrameHooksTest() { Journal().clear(); }
    ~FrameHooksTest() override { PlayerLoop::SetBehaviourProbe({}); }
    EngineScope engine;
};

TEST_F(FrameHooksTest, ATypeRecordsTheHooksItsClassOverridesAtAnyLevel) {
    constexpr std::uint8_t fixed = FrameHookBit(FrameHook::FixedUpdate);
    constexpr std::uint8_t update = FrameHookBit(FrameHook::Update);
    constexpr std::uint8_t late = FrameHookBit(FrameHook::LateUpdate);
    struct Case {
        const char* name;
        const ComponentType& type;
        std::uint8_t hooks;
    };
    const Case cases[] = {
        {"none", ComponentType::Of<Quiet>(), 0},
        {"none, final", ComponentType::Of<QuietFinal>(), 0},
        {"public override", ComponentType::Of<UpdateOnly>(), update},
        {"protected override", ComponentType::Of<LateOnly>(), late},
        {"private override", ComponentType::Of<FixedOnly>(), fixed},
        {"override in a base", ComponentType::Of<EarlyLate>(), late},
        {"all three", ComponentType::Of<Recorder>(), static_cast<std::uint8_t>(fixed | update | late)},
        {"not a behaviour", ComponentType::Of<Transform>(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type.frameHooks, c.hooks) << c.name;
    }
}

TEST_F(FrameHooksTest, TheFrameCallsOnlyOverriddenHooksInOrderAsBehavioursComeAndGo) {
    GameObject::Create("A")->AddComponent<UpdateOnly>();
    GameObject::Create("B")->AddComponent<Quiet>();
    GameObject* c = GameObject::Create("C");
    c->AddComponent<LateOnly>();
    GameObject::Create("D")->AddComponent<FixedOnly>();
    // Adds a behaviour in the middle of the first Update walk (it joins the walks when that one ends), and
    // destroys one in the middle of the second.
    GameObject::Create("E")->AddComponent<Recorder>()->onUpdate = [c](Recorder&) {
        if (Time::frameCount() == 1) {
            GameObject::Create("F")->AddComponent<EarlyLate>();
        } else if (Time::frameCount() == 2) {
            Object::DestroyImmediate(c);
        }
    };
    std::map<std::string, int> probed;
    PlayerLoop::SetBehaviourProbe(Action<const Behaviour&, bool>([&probed](const Behaviour& b, bool done) {
        if (!done) {
            ++probed[b.name()];
        }
    }));
    Journal().clear();
    for (int frame = 0; frame < 3; ++frame) {
        Application::Step(0.02f);
    }
    EXPECT_THAT(Journal(), ElementsAre("E.Start", "D.FixedUpdate@1", "E.FixedUpdate@1", "A.Update",
                                       "E.Update", "C.LateUpdate", "E.LateUpdate", // F starts in frame 2
                                       "D.FixedUpdate@2", "E.FixedUpdate@2", "A.Update", "E.Update",
                                       "F.LateUpdate", "E.LateUpdate", // C is gone
                                       "D.FixedUpdate@3", "E.FixedUpdate@3", "A.Update", "E.Update",
                                       "F.LateUpdate", "E.LateUpdate"));
    // Only the calls made are probed: none for B, one a frame for A and D, three a frame for E.
    EXPECT_THAT(probed, ElementsAre(Pair("A", 3), Pair("C", 1), Pair("D", 3), Pair("E", 9), Pair("F", 2)));
}

} // namespace
} // namespace Engine::Testing
