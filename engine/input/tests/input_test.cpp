#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Input.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

/// Runs a probe in its Update, the way game code reads input.
class InputProbe : public Behaviour {
    ENGINE_TYPE("Tests.InputProbe")
public:
    std::function<void()> onUpdate;
    std::function<void()> onFixedUpdate;

protected:
    void FixedUpdate() override {
        if (onFixedUpdate) {
            onFixedUpdate();
        }
    }
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

class InputTest : public ::testing::Test {
protected:
    InputTest() { Input::ResetState(); }
    ~InputTest() override { Input::ResetState(); }

    /// One frame; returns what `read` saw during its Update.
    template <class T>
    T StepAndRead(std::function<T()> read) {
        T seen{};
        probe->onUpdate = [&] { seen = read(); };
        Application::Step(0.016f);
        probe->onUpdate = nullptr;
        return seen;
    }

    Testing::EngineScope engine;
    InputProbe* probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
};

std::string Phases() {
    std::string text;
    for (const Touch& t : Input::touches()) {
        text += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + " ";
    }
    return text;
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    const std::function<std::string()> read = Phases;
    Input::SimulateTouch(3, Vector2(10, 10), TouchPhase::Began);
    EXPECT_EQ(StepAndRead(read), "3:0 ");
    EXPECT_EQ(StepAndRead(read), "3:2 ") << "a finger that stays still is stationary";
    Input::SimulateTouch(3, Vector2(15, 12), TouchPhase::Moved);
    Input::SimulateTouch(4, Vector2(50, 50), TouchPhase::Began);
    EXPECT_EQ(StepAndRead(read), "3:1 4:0 ");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2));
    EXPECT_EQ(StepAndRead(read), "3:2 4:2 ");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
    Input::SimulateTouch(3, Vector2(15, 12), TouchPhase::Ended);
    Input::SimulateTouch(4, Vector2(50, 50), TouchPhase::Canceled);
    EXPECT_EQ(StepAndRead(read), "3:3 4:4 ");
    EXPECT_EQ(StepAndRead(read), "") << "lifted fingers are gone the frame after";
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeysAndButtonsAreDownAndUpInExactlyOneFrame) {
    struct Read {
        bool held, down, up;
        bool operator==(const Read&) const = default;
    };
    struct Case {
        const char* what;
        std::function<void(bool)> set;
        std::function<Read()> read;
    };
    const Case cases[] = {
        {"escape", [](bool d) { Input::SimulateKey(KeyCode::Escape, d); },
         [] {
             return Read{Input::GetKey(KeyCode::Escape), Input::GetKeyDown(KeyCode::Escape),
                         Input::GetKeyUp(KeyCode::Escape)};
         }},
        {"left mouse", [](bool d) { Input::SimulateMouseButton(0, d); },
         [] {
             return Read{Input::GetMouseButton(0), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)};
         }},
        {"right mouse as key", [](bool d) { Input::SimulateKey(KeyCode::Mouse1, d); },
         [] {
             return Read{Input::GetMouseButton(1), Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1)};
         }},
    };
    for (const auto& c : cases) {
        const std::function<Read()> read = c.read;
        c.set(true);
        EXPECT_EQ(StepAndRead(read), (Read{true, true, false})) << c.what;
        EXPECT_EQ(StepAndRead(read), (Read{true, false, false})) << c.what;
        c.set(false);
        EXPECT_EQ(StepAndRead(read), (Read{false, false, true})) << c.what;
        EXPECT_EQ(StepAndRead(read), (Read{false, false, false})) << c.what;
        // A tap within one frame: down and up in the same frame.
        c.set(true);
        c.set(false);
        EXPECT_EQ(StepAndRead(read), (Read{false, true, true})) << c.what;
    }
}

TEST_F(InputTest, APressMadeDuringAFrameCountsForThatFrame) {
    bool downLate = false;
    bool downNext = true;
    probe->onUpdate = [] { Input::SimulateKey(KeyCode::R, true); };
    auto* reader = GameObject::Create("Reader")->AddComponent<InputProbe>();
    reader->onUpdate = [&] { downLate = Input::GetKeyDown(KeyCode::R); };
    Application::Step(0.016f);
    EXPECT_TRUE(downLate);
    probe->onUpdate = nullptr;
    reader->onUpdate = [&] { downNext = Input::GetKeyDown(KeyCode::R); };
    Application::Step(0.016f);
    EXPECT_FALSE(downNext);
    EXPECT_TRUE(Input::GetKey(KeyCode::R));
}

/// Reads and writes input in its Start, which runs before the frame's fixed steps and updates.
class StartProbe : public Behaviour {
    ENGINE_TYPE("Tests.StartProbe")
public:
    std::string phases;
    bool escapeDown = false;

protected:
    void Start() override {
        phases = Phases();
        escapeDown = Input::GetKeyDown(KeyCode::Escape);
        Input::SimulateKey(KeyCode::Alpha1, true);
    }
};

TEST_F(InputTest, StartSeesTheFramesInputAndItsChangesCountForThatFrame) {
    Input::SimulateTouch(0, Vector2(1, 1), TouchPhase::Began);
    Application::Step(0.016f);
    Input::SimulateKey(KeyCode::Escape, true);
    auto* starter = GameObject::Create("Starter")->AddComponent<StartProbe>();
    const std::function<bool()> read = [] { return Input::GetKeyDown(KeyCode::Alpha1); };
    EXPECT_TRUE(StepAndRead(read));
    EXPECT_EQ(starter->phases, "0:2 ") << "aged before Start reads it";
    EXPECT_TRUE(starter->escapeDown);
}

TEST_F(InputTest, DownFlagsHoldForFixedUpdateAndUpdateOfTheSameFrame) {
    // A frame long enough for fixed steps: both begin points of the frame see one fresh input frame.
    Input::SimulateKey(KeyCode::F1, true);
    std::vector<bool> seen;
    probe->onFixedUpdate = [&] { seen.push_back(Input::GetKeyDown(KeyCode::F1)); };
    probe->onUpdate = [&] { seen.push_back(Input::GetKeyDown(KeyCode::F1)); };
    Application::Step(0.05f);
    EXPECT_THAT(seen, ::testing::ElementsAre(true, true, true));
    seen.clear();
    Application::Step(0.05f);
    EXPECT_THAT(seen, ::testing::Each(false));
}

TEST_F(InputTest, MousePositionPresenceAndPerFrameAxes) {
    EXPECT_FALSE(Input::mousePresent());
    Input::SetMousePresent(true);
    Input::SimulateMousePosition(Vector2(100, 200));
    Input::SimulateMouseDelta(Vector2(3, -2));
    const std::function<Vector2()> read = [] {
        return Vector2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"));
    };
    EXPECT_EQ(StepAndRead(read), Vector2(3, -2));
    EXPECT_EQ(StepAndRead(read), Vector2::zero);
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    Input::SetAxis("Horizontal", 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Unknown"), 0.0f);
}

TEST_F(InputTest, AnEngineResetVoidsHeldInput) {
    Input::SimulateKey(KeyCode::LeftArrow, true);
    Input::SimulateTouch(1, Vector2(1, 1), TouchPhase::Began);
    Application::Step(0.016f);
    Application::Step(0.016f);
    Application::Shutdown();
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_EQ(Input::touchCount(), 0);
}

} // namespace
} // namespace Engine
