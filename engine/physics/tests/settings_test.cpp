// The project's layer table and its loader.

#include "engine/core/Testing.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    ~SettingsTest() override { Physics::ResetForTests(); }
};

TEST_F(SettingsTest, TheProjectFileNamesTheGameLayers) {
    Physics::ResetForTests();
    const int ignoreAll = PhysicsSettings::LayerByName("Ignore All");
    const int hero = PhysicsSettings::LayerByName("Hero");
    const int ignoreHero = PhysicsSettings::LayerByName("Ignore Hero");
    for (int layer = 0; layer < PhysicsSettings::LayerCount; ++layer) {
        EXPECT_FALSE(PhysicsSettings::LayersCollide(ignoreAll, layer)) << layer;
    }
    EXPECT_FALSE(PhysicsSettings::LayersCollide(hero, ignoreHero));
    EXPECT_TRUE(PhysicsSettings::LayersCollide(hero, hero));
    EXPECT_TRUE(PhysicsSettings::LayersCollide(ignoreHero, PhysicsSettings::LayerByName("Environment")));
}

TEST_F(SettingsTest, TextSettingsReplaceTheTable) {
    ASSERT_TRUE(PhysicsSettings::LoadFromText(
        R"({"layers": ["Default", "A", "B"], "ignoredCollisions": [["A", "B"]]})", "test"));
    EXPECT_EQ(PhysicsSettings::LayerByName("B"), 2);
    EXPECT_EQ(PhysicsSettings::LayerByName("Water"), -1);
    EXPECT_FALSE(PhysicsSettings::LayersCollide(1, 2));
    EXPECT_FALSE(PhysicsSettings::LayersCollide(2, 1));
    EXPECT_TRUE(PhysicsSettings::LayersCollide(1, 1));
}

TEST_F(SettingsTest, BadSettingsAreLoggedAndKeepTheTable) {
    Testing::LogCapture capture;
    ASSERT_TRUE(PhysicsSettings::LoadFromText(R"({"layers": ["Default", "A"]})", "first"));
    const char* bad[] = {
        "not json",
        R"({"nolayers": []})",
        R"({"layers": [1]})",
        R"({"layers": ["A"], "ignoredCollisions": [["A", "Missing"]]})",
        R"({"layers": ["A"], "ignoredCollisions": [["A"]]})",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(PhysicsSettings::LoadFromText(text, "bad")) << text;
    }
    EXPECT_EQ(capture.Messages(LogType::Error).size(), std::size(bad));
    EXPECT_EQ(PhysicsSettings::LayerByName("A"), 1);
    EXPECT_FALSE(PhysicsSettings::Load("/nonexistent/ProjectSettings.json"));
}

} // namespace
} // namespace Engine
