/*
 * Checks which heroes still have a revive ring once the indicator has had its 30 frames to decide.
 * One match serves all rows: each row writes the ragdoll_actions lists, hangs a fresh overlay on
 * the local player and on an opponent, and steps past the decision to see which indicators still
 * exist. The lists stay in the player records from one row to the next, so the order of the rows
 * matters.
 */
#include "presentation/overlays/PlayerReviveIndicator.h"
#include "presentation/overlays/tests/OverlayMatchWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

class ReviveRingTest : public OverlayMatchWorld {};

TEST_F(ReviveRingTest, ThirtyFramesAfterItsHeroIsReadyTheRingLeavesHeroesItCanNeverConcern) {
    const struct {
        const char* name;
        std::vector<std::string> localActions; // empty: no entry
        std::vector<std::string> mateActions;
        // Every teammate's.
        bool onLocal;
        bool onOther;
    } rows[] = {
        {"nobody can revive", {}, {"punch"}, false, false},
        {"a teammate can revive the local player", {}, {"revive_teammates"}, true, false},
        {"the local player's actions lack reviving", {"punch"}, {"revive_teammates"}, false, false},
    };
    StartMatch();
    // The match seats bots beside the two players.
    std::vector<PlayerData*> mates;
    for (PlayerData* record : PlayerData::Created) {
        if (record != local && record->TeamID() == local->TeamID()) {
            mates.push_back(record);
        }
    }
    ASSERT_FALSE(mates.empty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty list writes nothing, which leaves the entry missing as the first two rows need.
        // Nothing here removes an entry again, so the row that writes one for the local player has
        // to come last.
        if (!row.localActions.empty()) {
            local->SetData<std::vector<std::string>>("ragdoll_actions", row.localActions);
        }
        for (PlayerData* mate : mates) {
            mate->SetData<std::vector<std::string>>("ragdoll_actions", row.mateActions);
        }
        PlayerStatusUI* overlays[2] = {HangOverlay(local), HangOverlay(other)};
        // The indicator may remove itself during the steps below; a Ref then tests false, where a
        // raw pointer would dangle.
        const Engine::Ref<PlayerReviveIndicator> rings[2] = {
            Engine::Ref<PlayerReviveIndicator>(overlays[0]->GetComponent<PlayerReviveIndicator>()),
            Engine::Ref<PlayerReviveIndicator>(overlays[1]->GetComponent<PlayerReviveIndicator>())};
        ASSERT_TRUE(rings[0] && rings[1]);
        // 25 frames stay under the limit and 10 more make 35, which leaves a few frames of slack
        // on both sides of 30.
        for (int frame = 0; frame < 25; ++frame) {
            Step();
        }
        EXPECT_TRUE(rings[0] && rings[1]) << "no decision before 30 frames";
        for (int frame = 0; frame < 10; ++frame) {
            Step();
        }
        EXPECT_EQ(static_cast<bool>(rings[0]), row.onLocal);
        EXPECT_EQ(static_cast<bool>(rings[1]), row.onOther) << "an opponent's ring is never shown";
    }
}

} // namespace
} // namespace Vorn::Gameplay::Testing
