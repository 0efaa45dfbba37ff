#pragma once
// The chicken arena as designed, on an authority listening on loopback: the tests spawn the chicken
// mode's manager from the arena's gameplay settings and their player records, and step until the match
// is on.

#include "hero/Hero.h"
#include "match/GameplaySettings.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/tests/ModeTestWorld.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Testing {

class ChickenArenaWorld : public ModeMatchWorld {
protected:
    void SetUp() override {
        ModeMatchWorld::SetUp();
        ChickenModeEvents::ClearAll();
        LoadArena("ChickenArena");
    }
    void TearDown() override {
        ModeMatchWorld::TearDown();
        ChickenModeEvents::ClearAll();
    }
    /// The chicken mode's manager spawned from the loaded arena's settings; null (with a failure) when the
    /// arena or its settings are missing.
    ChickenModeManager* SpawnManager() {
        Step();
        EXPECT_TRUE(SceneData::HasInstanceCheck());
        if (!SceneData::HasInstanceCheck()) {
            return nullptr;
        }
        const GameMode* mode = FindMode(*SceneData::Inst()->gameplaySettings, GameplayMode::Chicken);
        EXPECT_NE(mode, nullptr);
        return mode != nullptr ? Spawn<ChickenModeManager>(mode->modeManager.Get()) : nullptr;
    }
    /// Steps until the match is active and both records' heroes are ready.
    bool StepUntilPlaying(const ChickenModeManager& manager, PlayerData* one, PlayerData* two, int frames) {
        const auto ready = [](PlayerData* record) {
            Character::Hero* hero = HeroOf(record);
            return hero != nullptr && hero->IsReady();
        };
        return StepUntil(
            [&] { return manager.GetMatchStatus() == MatchStatus::Active && ready(one) && ready(two); },
            frames);
    }
};

} // namespace Vorn::Gameplay::Testing
