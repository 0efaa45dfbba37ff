// A teammate standing beside a knocked-out hero brings it back on its feet; away from it, nobody does.

#include "BodyWorld.h"
#include "hero/DamageInfo.h"
#include "hero/RagdollExtraActions.h"
#include "hero/RagdollState.h"
#include "hero/StatusHandler.h"
#include "netplay/MatchHooks.h"

#include <gtest/gtest.h>


namespace Vorn::Character {
namespace {

class ReviveSandboxTest : public Testing::BodyWorld {};

TEST_F(ReviveSandboxTest, ATeammateBesideAKnockedOutHeroRevivesIt) {
    struct Case {
        float reviverX;
        bool revived;
    };
    Networking::MatchHooks::Get().raiseOnHealthStateChange = [](Networking::NetworkCharacter& c,
                                                                HealthState state) {
        HeroMatchHooks::OnHealthStateChange.Invoke(&c, state);
    };
    rules.reviveTeammatesDuration = 2.0f;
    rules.reviveTeammatesFreaquency = 0.1f;
    std::uint8_t id = 1;
    for (const Case& row : {Case{0.7f, true}, Case{4.0f, false}}) {
        const float z = 8.0f * static_cast<float>(id);
        Hero* down = HeroAt(id++, 1, {0.0f, 0.0f, z});
        // The knocked-out hero falls forwards (along +z) by about 1.3 m: the reviver stands beside its breast.
        Hero* reviver = HeroAt(id++, 1, {row.reviverX, 0.0f, z + 1.3f});
        RagdollExtraActions::Create(*reviver, {"revive_teammates"});
        Run(1.0f);
        down->Status()->KnockOut(DamageInfo(nullptr, DamageType::KnockOutCollider, DamageFlags::None, 0.0f));
        ASSERT_EQ(StateOf(down), HeroState::Unconscious);
        Run(5.0f);
        EXPECT_EQ(StateOf(down) != HeroState::Unconscious, row.revived) << row.reviverX;
        EXPECT_NE(StateOf(reviver), HeroState::Unconscious);
    }
}

} // namespace
} // namespace Vorn::Character
