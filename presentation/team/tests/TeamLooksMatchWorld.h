#pragma once
// A brawl match on its arena for the team looks: the authority hosts, its own client `a` plays the local
// player "a" on team 1, player "b" on team 2 is the other; both heroes stand ready under the arena's team
// graphics and team colour managers. Run from the repository root.

#include "engine/core/GameObject.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkPlayer.h"
#include "presentation/team/TeamColorManager.h"
#include "presentation/team/TeamGraphicsManager.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Testing {

class TeamLooksMatchWorld : public ModeMatchWorld {
protected:
    void RegisterModeSpawnables() override { RegisterBrawlSpawnables(); }

    void StartMatch() {
        LoadArena("BrawlArena");
        Step();
        ASSERT_TRUE(SceneData::HasInstanceCheck());
        ASSERT_TRUE(TeamColorManager::HasInstanceCheck()) << "the arena holds one";
        const GameMode* found = FindMode(*SceneData::Inst()->gameplaySettings, GameplayMode::Brawl);
        ASSERT_NE(found, nullptr);
        manager = Spawn<ModeManagerBase>(found->modeManagerPrefab.Get());
        ASSERT_NE(manager, nullptr);
        local = Player("a", 1, 1);
        other = Player("b", 2, 2);
        const auto ready = [](PlayerData* record) {
            Character::Hero* hero = HeroOf(record);
            return hero != nullptr && hero->IsReady();
        };
        ASSERT_TRUE(StepUntil(
            [&] { return manager->GetMatchStatus() == MatchStatus::Active && ready(local) && ready(other); },
            300));
        JoinAsHostsOwnClient(local);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(other->IsControlledLocally());
        Step();
    }

    /// The active preset's items, as the looks read them.
    static const TeamGraphicsPreset& Preset() { return *TeamGraphicsManager::Inst()->Preset(); }

    ModeManagerBase* manager = nullptr;
    PlayerData* local = nullptr;
    PlayerData* other = nullptr;
};

} // namespace Vorn::Gameplay::Testing
