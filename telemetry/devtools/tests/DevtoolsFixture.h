#pragma once
// A fresh engine for each developer-tool test, with its log captured, the build's scene list empty and the
// key-value store cleared.

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "telemetry/devtools/DevtoolsRegistration.h"

#include <gtest/gtest.h>

namespace Vorn::Testing::Tests {

class DevtoolsFixture : public ::testing::Test {
protected:
    DevtoolsFixture() {
        RegisterDevtoolsComponents();
        Engine::SceneManager::ClearBuild();
        Engine::Input::ResetState();
        Engine::PlayerPrefs::DeleteAll();
    }
    ~DevtoolsFixture() override {
        Engine::Input::ResetState();
        Engine::SceneManager::ClearBuild();
        Engine::PlayerPrefs::DeleteAll();
    }

    static void Frame(float seconds = 0.02f) { Engine::Application::Step(seconds); }

    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
};

} // namespace Vorn::Testing::Tests
