#pragma once
// A brawl match on its arena for the hero overlays: the authority hosts, its own client `a` plays the
// local player "a" on team 1, player "b" on team 2 is the other, both of 100 hit points; both heroes stand
// ready, each with the over-head status overlay template under an event trigger, bound by the overlay's first
// frames. Hits are dealt through the victim's status handler, as heroes deal them. The phone's stored counts
// live in a folder of the test's own. Run from the repository root.

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/storage/tests/TempFolder.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/StatusHandler.h"
#include "match/ModeManagerBase.h"
#include "match/SceneData.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "presentation/overlays/PlayerStatusUI.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Testing {

class OverlayMatchWorld : public ModeMatchWorld {
protected:
    void SetUp() override {
        ModeMatchWorld::SetUp();
        Engine::Application::SetPersistentDataPath(folder.Path());
    }
    void TearDown() override {
        ModeMatchWorld::TearDown();
        Character::SuperCoolEffect::isPlaying = nullptr;
    }
    void RegisterModeSpawnables() override { RegisterBrawlSpawnables(); }

    /// Loads the arena, starts the brawl with the two players, lets client `a` join as the host's own and
    /// hangs an overlay over each hero; `setUp` sees each overlay before its first frame.
    void StartMatch(const std::function<void(PlayerData&, PlayerStatusUI&)>& setUp = {}) {
        LoadArena("BrawlArena");
        Step();
        ASSERT_TRUE(SceneData::HasInstanceCheck());
        const GameMode* found = FindMode(*SceneData::Inst()->gameplaySettings, GameplayMode::Brawl);
        ASSERT_NE(found, nullptr);
        manager = Spawn<ModeManagerBase>(found->modeManagerPrefab.Get());
        ASSERT_NE(manager, nullptr);
        local = Player("a", 1, 1);
        other = Player("b", 2, 2);
        for (PlayerData* record : {local, other}) {
            record->SetHitpoints(MaxHitpoints);
        }
        ASSERT_TRUE(StepUntil(
            [&] { return manager->GetMatchStatus() == MatchStatus::Active && Ready(local) && Ready(other); },
            300));
        JoinAsHostsOwnClient(local);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(other->IsControlledLocally());
        for (PlayerData* record : {local, other}) {
            PlayerStatusUI* overlay = HangOverlay(record);
            ASSERT_NE(overlay, nullptr);
            if (setUp) {
                setUp(*record, *overlay);
            }
            (record == local ? localOverlay : otherOverlay) = overlay;
        }
        Step();
        Step();
    }

    /// A fresh over-head overlay under a fresh event trigger on the record's hero; it binds in its first
    /// frames.
    static PlayerStatusUI* HangOverlay(PlayerData* record) {
        auto* overlayTemplate =
            Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Overlays/PlayerStatus");
        if (overlayTemplate == nullptr) {
            return nullptr;
        }
        Engine::GameObject* relay = Engine::GameObject::Create("events");
        relay->transform()->SetParent(HeroOf(record)->transform());
        relay->AddComponent<Networking::NetworkPlayerEventTrigger>();
        return Engine::Instantiate(overlayTemplate, relay->transform())->GetComponent<PlayerStatusUI>();
    }

    static bool Ready(PlayerData* record) {
        Character::Hero* hero = HeroOf(record);
        return hero != nullptr && hero->IsReady();
    }

    /// A hit of `amount` on `victim` by `aggressor`'s hero, through the victim's status handler.
    void Hit(PlayerData* aggressor, PlayerData* victim, float amount,
             Character::DamageType type = Character::DamageType::RightPunch,
             Character::DamageFlags flags = Character::DamageFlags::None) {
        HeroOf(victim)->Status()->AddDamage(Character::DamageInfo(HeroOf(aggressor), type, flags, amount));
        Step();
    }

    PlayerStatusUI* OverlayOf(PlayerData* record) const {
        return record == local ? localOverlay : otherOverlay;
    }

    static constexpr std::uint16_t MaxHitpoints = 100;

    Engine::Testing::TempFolder folder;
    ModeManagerBase* manager = nullptr;
    PlayerData* local = nullptr;
    PlayerData* other = nullptr;
    PlayerStatusUI* localOverlay = nullptr;
    PlayerStatusUI* otherOverlay = nullptr;
};

} // namespace Vorn::Gameplay::Testing
