#pragma once
// A match on an arena over loopback for the client's match effects: the authority hosts, its own client
// `a` plays the local player "a" on team 1, player "b" on team 2 is the other; both heroes stand ready
// with the hero slow-motion effect the arena gave them. Knock-outs and kills go through the victim's status
// handler, as in a match. Run from the repository root.

#include "engine/core/GameObject.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/IMatchPresentation.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/football/BallTransform.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkPlayer.h"
#include "presentation/effects/GameplaySlowMotion.h"
#include "presentation/effects/SlowMotionHeroEffect.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Testing {

class EffectsMatchWorld : public ModeMatchWorld {
protected:
    void TearDown() override {
        ModeMatchWorld::TearDown();
        IMatchPresentation::Reset();
        BallTransform::FindSlowMotion = nullptr;
    }
    void RegisterModeSpawnables() override { RegisterBrawlSpawnables(); }

    /// Loads `scene`, starts `mode` there with the two players and lets client `a` join as the host's own.
    void StartMatch(const std::string& scene, GameplayMode mode) {
        LoadArena(scene);
        InstallSlowMotionHooks();
        Step();
        ASSERT_TRUE(SceneData::HasInstanceCheck());
        const GameMode* found = FindMode(*SceneData::Inst()->gameplaySettings, mode);
        ASSERT_NE(found, nullptr);
        manager = Spawn<ModeManagerBase>(found->modeManagerPrefab.Get());
        ASSERT_NE(manager, nullptr);
        local = Player("a", 1, 1);
        other = Player("b", 2, 2);
        const auto ready = [](PlayerData* record) {
            Character::Hero* hero = HeroOf(record);
            return hero != nullptr && hero->IsReady() && hero->BreastPosition().has_value();
        };
        ASSERT_TRUE(StepUntil(
            [&] { return manager->GetMatchStatus() == MatchStatus::Active && ready(local) && ready(other); },
            300));
        JoinAsHostsOwnClient(local);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(other->IsControlledLocally());
        // The arena's slow-motion triggers gave each hero its effect as it became ready; its first frame
        // takes the bones.
        Step();
        for (PlayerData* record : {local, other}) {
            SlowMotionHeroEffect* effect = HeroOf(record)->GetComponentInChildren<SlowMotionHeroEffect>();
            ASSERT_NE(effect, nullptr);
            ASSERT_EQ(effect->targets.size(), 15u) << "fourteen bones and the root";
            effects[record == local ? 0 : 1] = effect;
        }
    }

    /// Through the victim's status handler, as the match would; the host's client hears of it within a
    /// frame.
    void KnockOut(PlayerData* aggressor, PlayerData* victim, Character::DamageType type) {
        HeroOf(victim)->Status()->KnockOut(Blow(aggressor, type));
        Step();
    }
    void Kill(PlayerData* aggressor, PlayerData* victim, Character::DamageType type) {
        HeroOf(victim)->Status()->Kill(Blow(aggressor, type));
        Step();
    }
    static Character::DamageInfo Blow(PlayerData* aggressor, Character::DamageType type) {
        return Character::DamageInfo(aggressor != nullptr ? HeroOf(aggressor) : nullptr, type,
                                     Character::DamageFlags::None, 100.0f);
    }

    SlowMotionHeroEffect* LocalEffect() const { return effects[0]; }
    SlowMotionHeroEffect* OtherEffect() const { return effects[1]; }

    ModeManagerBase* manager = nullptr;
    PlayerData* local = nullptr;
    PlayerData* other = nullptr;
    SlowMotionHeroEffect* effects[2] = {nullptr, nullptr};
};

} // namespace Vorn::Gameplay::Testing
