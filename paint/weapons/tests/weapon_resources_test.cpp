/*
 * Checks that a controller resource loads from its template's path and gives the same object on a
 * second read, that an unknown path yields null, and that a default-built resource counts as not
 * set.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Testing.h"
#include "paint/weapons/WeaponResources.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Weapons {
namespace {

class WeaponResourcesTest : public Testing::WeaponWorld {};

TEST_F(WeaponResourcesTest, AControllerTemplateLoadsByItsPathAndAMissingOneIsLoggedOnce) {
    WeaponControllerResource ink("Prefabs/Paint/Weapons/pw_roller");
    ASSERT_NE(ink.Value(), nullptr) << "a weapon template's first controller";
    EXPECT_EQ(ink.Value(), ink.Value()) << "loaded once";

    WeaponControllerResource missing("Prefabs/Paint/Weapons/pw_none");
    // Opened only after the good path was read, so the one expected error belongs to the missing
    // path.
    Engine::Testing::LogCapture log;
    EXPECT_EQ(missing.Value(), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"Resource path is not found: Prefabs/Paint/Weapons/pw_none"});
    EXPECT_FALSE(WeaponControllerResource{}.IsSet());
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
