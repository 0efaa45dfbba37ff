// Objects that follow the running mode and phase.

#include "engine/core/GameObject.h"
#include "match/ModeManagerBase.h"
#include "match/arena/ModeSpecificObjectList.h"
#include "match/tests/MatchWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Each list is made against the match state of that moment: a test sets up the manager and its
// phase first, then calls List(), whose activation triggers the check.
class ModeObjectsTest : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        Listen();
    }
    ModeSpecificObjectList* List(std::vector<GameplayMode> modes, MatchStatus statuses) {
        shown = Engine::GameObject::Create("shown");
        hidden = Engine::GameObject::Create("hidden");
        Engine::GameObject* object = Engine::GameObject::Create("list");
        // Inactive while the fields are filled in, since activation is what makes the list look at
        // its modes, phases and objects.
        object->SetActive(false);
        auto* list = object->AddComponent<ModeSpecificObjectList>();
        list->targetModes = std::move(modes);
        list->targetStatuses = statuses;
        // The null entry stands for an object that has gone missing; the list has to cope with it
        // and still switch the other one.
        list->activateObjects = {shown, nullptr};
        list->deactivateObjects = {hidden};
        object->SetActive(true);
        return list;
    }
    Engine::GameObject* shown = nullptr;
    Engine::GameObject* hidden = nullptr;
};

TEST_F(ModeObjectsTest, ObjectsFollowTheModeAndPhase) {
    struct Case {
        const char* name;
        std::vector<GameplayMode> modes;
        MatchStatus statuses;
        MatchStatus status;
        bool passed;
    };
    // Both conditions must hold: the running mode, which the passing rows take to be Brawl, is
    // among the listed modes, and the phase is among the listed ones. A phase value of None
    // matches every phase tried, but does not excuse a wrong mode, as the last row shows.
    const std::vector<Case> cases{
        {"no phase listed, idle", {GameplayMode::Brawl}, MatchStatus::None, MatchStatus::Idle, true},
        {"no phase listed, active", {GameplayMode::Brawl}, MatchStatus::None, MatchStatus::Active, true},
        {"no phase listed, finished", {GameplayMode::Brawl}, MatchStatus::None, MatchStatus::Finished, true},
        {"the listed phase",
         {GameplayMode::Crown, GameplayMode::Brawl},
         MatchStatus::Active,
         MatchStatus::Active,
         true},
        {"another phase", {GameplayMode::Brawl}, MatchStatus::Active, MatchStatus::Preparation, false},
        {"another mode", {GameplayMode::Crown}, MatchStatus::None, MatchStatus::Active, false},
    };
    auto* manager = Spawn<ModeManagerBase>(Template<ModeManagerBase>("manager"));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The phase is set before the list exists, so the check made on activation already sees
        // this row's phase. List() also makes fresh objects, so no row inherits an earlier result.
        manager->SetMatchStatus(row.status);
        ModeSpecificObjectList* list = List(row.modes, row.statuses);
        // A manager exists: the list checks as it is made, and drops the missing entry.
        EXPECT_EQ(list->activateObjects.size(), 1u);
        EXPECT_EQ(shown->activeSelf(), row.passed);
        EXPECT_EQ(hidden->activeSelf(), !row.passed);
    }
}

TEST_F(ModeObjectsTest, WithoutAModeManagerTheListIsNotPassed) {
    ModeSpecificObjectList* list = List({GameplayMode::Brawl}, MatchStatus::None);
    // Without a manager activation switches nothing, so the object keeps the active state it was
    // created with. The explicit check then counts as not passed and turns it off.
    EXPECT_TRUE(shown->activeSelf());
    list->Check();
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
}

} // namespace
} // namespace Vorn::Gameplay
