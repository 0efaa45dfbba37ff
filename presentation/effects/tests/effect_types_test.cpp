// The client's effects as the scene readers know them: the names a dedicated server leaves out are exactly
// the types the client registers, so an arena holds no effect that the server would fail to read.

#include "engine/core/ComponentType.h"
#include "presentation/effects/ClientEffectTypeNames.h"
#include "presentation/effects/EffectTypes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace Vorn::Gameplay {
namespace {

TEST(EffectTypesTest, TheNamesTheServerLeavesOutAreExactlyTheEffectsTheClientRegisters) {
    std::set<std::string> registered;
    for (const Engine::ComponentType* type : RegisterEffectTypes()) {
        registered.insert(type->fullName);
    }
    const std::set<std::string> listed(ClientEffectTypeNames.begin(), ClientEffectTypeNames.end());
    EXPECT_EQ(listed.size(), ClientEffectTypeNames.size()) << "a name listed twice";
    EXPECT_EQ(registered, listed);
}

} // namespace
} // namespace Vorn::Gameplay
