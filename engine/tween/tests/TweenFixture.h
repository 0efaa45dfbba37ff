#pragma once
// A fresh engine per test, frames driven one by one, and a journal that callbacks write to.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine::Testing {

class TweenFixture : public ::testing::Test {
protected:
    /// Runs `count` frames of `delta` seconds (0.25 and its halves add up exactly).
    static void Frames(int count, float delta = 0.25f) {
        for (int i = 0; i < count; ++i) {
            Application::Step(delta);
        }
    }
    /// A callback that writes `text` to the journal.
    Action<> Note(std::string text) {
        return Action<>([this, text = std::move(text)] { journal.push_back(text); });
    }
    static Transform* NewTransform(const char* name = "Target") {
        return GameObject::Create(name)->transform();
    }

    EngineScope engine;
    std::vector<std::string> journal;
};

/// A float that tweens read and write.
struct Box {
    float value = 0.0f;
    Func<float> Getter() {
        return Func<float>([this] { return value; });
    }
    Action<float> Setter() {
        return Action<float>([this](float v) { value = v; });
    }
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace Engine::Testing
