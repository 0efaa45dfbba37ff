// Every arena of the build list carries the match camera's rig, one shaker whose sources are the rig's, the
// target group, the match's particles with their one-shot hit and kick effects and the power-punch relay, and
// loads them without a word.

#include "engine/camera/ImpulseSource.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Testing.h"
#include "engine/render/ParticleSystem.h"
#include "match/modes/football/CameraOrbit.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "presentation/camera/CameraOrbitController.h"
#include "presentation/camera/CameraShaker.h"
#include "presentation/camera/CameraTargetManager.h"
#include "presentation/camera/LocalPlayerCameraOrbitInitialization.h"
#include "presentation/particles/GameplayParticles.h"
#include "presentation/particles/NetworkedVFX.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Parsing runs with exceptions off, so a missing or malformed file yields a value that isn't an
// object and the list comes back empty. The path is relative, so the working directory must
// contain assets.
std::vector<std::string> Arenas() {
    std::ifstream file("assets/Scenes/build.json");
    const auto list = nlohmann::json::parse(file, nullptr, false);
    return list.is_object() ? list.value("scenes", std::vector<std::string>{}) : std::vector<std::string>{};
}

class ArenaCameraContentTest : public ::testing::TestWithParam<std::string> {
protected:
    // Types must be registered before the test body loads a scene that uses them.
    void SetUp() override { Testing::RegisterModeTestTypes(); }
    Engine::Testing::EngineScope engine;
};

TEST_P(ArenaCameraContentTest, TheArenaCarriesTheCameraRigTheShakerTheParticlesAndTheRelay) {
    const std::string& scene = GetParam();
    // Capture starts before the load so that messages logged while loading are included in the
    // final check.
    Engine::Testing::LogCapture log;
    Engine::SceneFiles::AddScene(scene, "assets/Scenes/" + scene + ".json");
    Engine::SceneManager::LoadScene(scene);
    // The checks look at the scene after one frame of 0.02 s, not straight after the load.
    Engine::Application::Step(0.02f);

    ASSERT_EQ(Engine::FindObjectsOfType<Engine::OrbitalFollow>(true).size(), 1u)
        << ::testing::PrintToString(log.Lines());
    // The hook itself is asserted first, because the next line calls it.
    ASSERT_TRUE(CameraOrbitHook::Find);
    EXPECT_NE(CameraOrbitHook::Find(), nullptr);
    const auto starts = Engine::FindObjectsOfType<LocalPlayerCameraOrbitInitialization>(true);
    ASSERT_EQ(starts.size(), 1u);
    // Team ids are widened to int so that a failure prints numbers, not characters. The comparison
    // also fixes the order: entries for 1, 0, 2 would fail.
    std::vector<int> teams;
    for (const auto& entry : starts.front()->settings) {
        teams.push_back(entry.teamId);
    }
    EXPECT_EQ(teams, (std::vector<int>{0, 1, 2}));

    const auto shakers = Engine::FindObjectsOfType<CameraShaker>(true);
    // Asserted, not merely expected, because front() on an empty list would be undefined.
    ASSERT_EQ(shakers.size(), 1u);
    const CameraShaker& shaker = *shakers.front();
    ASSERT_EQ(shaker.punchSources.size(), 1u);
    // All five sources must be set and sit directly under an object named CameraRig, so a source
    // nested one level deeper fails. The null assertion stops the test before the parent chain is
    // followed.
    for (const Engine::ImpulseSource* source :
         {shaker.punchSources.front().Get(), shaker.headbuttSource.Get(), shaker.jumpStartSource.Get(),
          shaker.jumpEndSource.Get(), shaker.contentiousSource.Get()}) {
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->transform()->parent()->gameObject()->name(), "CameraRig");
    }

    CameraTargetManager* targets = CameraTargetManager::Inst();
    ASSERT_NE(targets, nullptr);
    EXPECT_NE(targets->Group(), nullptr);
    const auto particles = Engine::FindObjectsOfType<Other::GameplayParticles>(true);
    ASSERT_EQ(particles.size(), 1u);
    // The hit sparks and ball kicks are one-shot systems the pools play and hand out again.
    for (auto* pools : {&particles.front()->blueHit, &particles.front()->redHit,
                        &particles.front()->blueBallKick, &particles.front()->redBallKick}) {
        // Each colour's pool list must hold exactly one entry, and that entry needs a template to
        // inspect. A looping template would never finish, and one that plays on awake would start
        // before it was asked to.
        ASSERT_EQ(pools->size(), 1u);
        Engine::ParticleSystem* spark = pools->front().Template();
        ASSERT_NE(spark, nullptr);
        EXPECT_FALSE(spark->main().loop);
        EXPECT_FALSE(spark->main().playOnAwake);
    }
    EXPECT_EQ(Engine::FindObjectsOfType<NetworkedVFX>(true).size(), 1u);
    // Only messages of type Error fail the test. The captured log lines are printed with the
    // failure to show what was reported.
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << ::testing::PrintToString(log.Lines());
}

// The scene name becomes the test's name suffix, so each must be unique and use only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Arenas, ArenaCameraContentTest, ::testing::ValuesIn(Arenas()),
                         [](const ::testing::TestParamInfo<std::string>& row) { return row.param; });

} // namespace
} // namespace Vorn::Gameplay
