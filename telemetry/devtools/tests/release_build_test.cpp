// A release build has no developer tools: scenes that name them load without them, saying so once per type.
// The types must be unknown to the process, so the check runs in a fresh run of this program (a death
// test's own process) that never registers them.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "telemetry/devtools/DevtoolsTypeNames.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Testing::Tests {
namespace {

/// Exits 0 when the scene loads without the tools and logs each skip once; else prints why and exits 1.
[[noreturn]] void LoadTheDeveloperSceneAsARelease() {
    const auto fail = [](const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::exit(1);
    };
    for (const std::string_view name : DevtoolsTypeNames) {
        if (Engine::ComponentType::Find(std::string(name)) != nullptr) {
            fail("registered already: " + std::string(name));
        }
    }
    Engine::RegisterEngineTypes();
    LeaveOutDevtoolsComponents();
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    Engine::SceneFiles::AddScene("DeveloperScene", "telemetry/devtools/tests/DeveloperScene.json");
    for (int load = 0; load < 2; ++load) {
        Engine::SceneManager::LoadScene("DeveloperScene");
        Engine::Application::Step(0.02f);
    }
    if (Engine::SceneManager::GetActiveScene().name() != "DeveloperScene") {
        fail("the scene did not load");
    }
    for (const char* name : {"Panel", "Tool", "Again", "Kept"}) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        if (object == nullptr || object->ComponentCount() != 1) {
            fail(std::string(name) + ": missing or with more than its transform");
        }
    }
    const std::vector<std::string> expected = {
        "Log: Component Vorn.Testing.ClientTestTool is left out of this build: skipped",
        "Log: Component Vorn.Testing.DebugTestTool is left out of this build: skipped",
        "Log: Component Vorn.Testing.GameplayTestTool is left out of this build: skipped",
        "Log: Component Vorn.Testing.TestRuntimeDisableAIs is left out of this build: skipped",
    };
    if (log.Lines() != expected) {
        std::string lines;
        for (const std::string& line : log.Lines()) {
            lines += line + "\n";
        }
        fail("logged:\n" + lines);
    }
    std::exit(0);
}

TEST(ReleaseBuild, ASceneNamingTheToolsLoadsWithoutThemAndSaysSoOncePerType) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LoadTheDeveloperSceneAsARelease(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Vorn::Testing::Tests
