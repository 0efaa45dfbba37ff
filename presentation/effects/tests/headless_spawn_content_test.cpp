// Every networked template of the game, and the per-target controllers the Supers make on the authority,
// made on a headless server: none plays a particle in its first frames, neither on its own (a system that
// starts on creation) nor from its code. Run from the repository root.

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/NullRenderLog.h"
#include "hero/Superpower.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkServer.h"
#include "supers/SuperpowerSpawner.h"
#include "supers/held/HeldRegistration.h"
#include "supers/saucer/SaucerRegistration.h"
#include "supers/spawning/SpawningRegistration.h"
#include "supers/springpunch/SpringpunchRegistration.h"
#include "supers/targeted/TargetedRegistration.h"
#include "supers/turret/TurretRegistration.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Relative to the working directory. Resource paths are what remains after removing this prefix
// and the extension: assets/Resources/Prefabs/A/B.json becomes Prefabs/A/B.
constexpr const char* PrefabRoot = "assets/Resources/";

/// Resource paths of the templates whose root is networked, plus the Supers' per-target controllers.
std::vector<std::string> ServerMadeTemplates() {
    // These two are listed by hand and skip the NetworkIdentity check applied to the files below.
    std::vector<std::string> paths = {"Prefabs/Superpowers/IceBall/TargetController",
                                      "Prefabs/Superpowers/BalloonPull/TargetController"};
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(PrefabRoot) + "Prefabs")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path());
        // With exceptions turned off, a malformed file gives a discarded value, which is skipped
        // below together with files that have no template.
        const auto file = nlohmann::json::parse(in, nullptr, false);
        if (file.is_discarded() || !file.contains("template")) {
            continue;
        }
        const auto& components = file["template"].value("components", nlohmann::json::array());
        // Looks only at the components of the template's root; an identity on a child does not
        // make the template count.
        const bool networked = std::any_of(components.begin(), components.end(), [](const auto& component) {
            return component.value("type", "") == "Netcode.NetworkIdentity";
        });
        if (networked) {
            auto path =
                std::filesystem::relative(entry.path(), PrefabRoot).replace_extension().generic_string();
            paths.push_back(std::move(path));
        }
    }
    // The order of directory iteration is unspecified, so sorting keeps the sequence of templates
    // the same between runs.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Picks the particle events out of the render log by their first word; the space in the prefix
// keeps longer words from matching.
std::vector<std::string> ParticlePlays() {
    std::vector<std::string> plays;
    for (const std::string& line : Engine::NullRenderLog::Events()) {
        if (line.starts_with("play ") || line.starts_with("emit ")) {
            plays.push_back(line);
        }
    }
    return plays;
}

// Puts the match world into headless mode and registers the component types and Supers before
// templates are loaded. The command line and IsHeadless are global, so TearDown restores both.
class HeadlessSpawnContent : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        Engine::Application::SetCommandLine({"-batchmode"});
        Testing::RegisterModeTestTypes();
        Super::RegisterTargetedSuperTypes();
        Super::RegisterSpawningSuperTypes();
        Super::RegisterTurretSuperTypes();
        Super::RegisterHeldSuperTypes();
        Super::RegisterSaucerSuperTypes();
        Super::RegisterSpringpunchSuperTypes();
        Super::RegisterSuperSpawnables();
        Character::Superpower::IsHeadless = true;
    }
    void TearDown() override {
        MatchWorld::TearDown();
        Character::Superpower::IsHeadless = false;
        Engine::Application::SetCommandLine({});
    }
};

TEST_F(HeadlessSpawnContent, NoTemplateTheServerMakesPlaysAParticle) {
    Listen();
    // Without a headless server the result would say nothing about one, so the test stops here.
    ASSERT_TRUE(Netcode::NetworkServer::IsHeadless());
    const std::vector<std::string> paths = ServerMadeTemplates();
    // Guards against a nearly empty list, with which the loop would pass having checked next to
    // nothing.
    ASSERT_GT(paths.size(), 20u) << "the templates are read from the repository root";
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto* original = Engine::Resources::Load<Engine::GameObject>(path);
        ASSERT_NE(original, nullptr);
        // Cleared before the copy is made, so that particles started by the creation itself are
        // counted too.
        Engine::NullRenderLog::Clear();
        Engine::GameObject* copy = Engine::Instantiate(original);
        for (int frame = 0; frame < 3; ++frame) {
            Step();
        }
        const std::vector<std::string> plays = ParticlePlays();
        // GoogleTest evaluates the streamed message only on failure, so front() is reached only
        // when there is at least one play.
        EXPECT_TRUE(plays.empty()) << plays.size() << " plays, the first: " << plays.front();
        // Removes the copy at once, so it cannot add events to the log of the next template.
        Engine::Object::DestroyImmediate(copy);
    }
}

} // namespace
} // namespace Vorn::Gameplay
