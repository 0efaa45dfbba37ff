#include "engine/core/Testing.h"
#include "engine/math/Random.h"
#include "foundation/core/EngineSeams.h"
#include "models/utility/Logger.h"
#include "models/utility/RandomGenerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SharedUtility {
namespace {

using ::testing::ElementsAre;

class EngineSeamsTest : public ::testing::Test {
protected:
    EngineSeamsTest() { InstallEngineSeams(); }
    ~EngineSeamsTest() override { RemoveEngineSeams(); }
    Engine::Testing::LogCapture log;
};

TEST_F(EngineSeamsTest, UtilityLogLinesReachTheEngineLogWithTheirLevel) {
    Lumio::Utility::Logger::Info("info line");
    Lumio::Utility::Logger::Warning("warning line");
    Lumio::Utility::Logger::Error("error line");
    EXPECT_THAT(log.Lines(), ElementsAre("Log: info line", "Warning: warning line", "Error: error line"));
}

TEST_F(EngineSeamsTest, UtilityDrawsComeFromTheEngineGenerator) {
    const auto saved = Engine::Random::GetState();
    Engine::Random::InitState(42);
    const int fromEngine = Engine::Random::Range(0, 1000);
    Engine::Random::InitState(42);
    EXPECT_EQ(Lumio::Utility::RandomGenerator::Range(0, 1000), fromEngine);
    Engine::Random::SetState(saved);
}

} // namespace
} // namespace SharedUtility
