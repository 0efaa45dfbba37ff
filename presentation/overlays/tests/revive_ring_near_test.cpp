// The revive ring over a knocked-out hero built in code: a healthy enemy within 1.5 m of its breast keeps
// the ring hidden, a farther one lets it fade in; while a revive is under way the pop sounds every 0.16 s
// on the phones of the hero and of the teammate nearest to it only.

#include "engine/assets/Resources.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/ModeManagerBase.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "presentation/overlays/PlayerReviveIndicator.h"
#include "presentation/particles/tests/PresentedHeroes.h"
#include "ui/UITypes.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Testing {
namespace {

using Engine::Vector3;

// Hangs hand-built rings over heroes from HeroOn; whose phone is being tested is decided by the
// record given to MakeLocal before the ring is made.
class ReviveRingNearby : public PresentedHeroesWorld {
protected:
    void SetUp() override {
        PresentedHeroesWorld::SetUp();
        RegisterModeTestTypes();
        UI::RegisterUITypes();
        UI::RegisterSoundTypes();
        Engine::GameObject::Create("manager")->AddComponent<ModeManagerBase>();
        const auto* authored = Engine::Resources::Load<Engine::GameObject>("Prefabs/Sounds/SoundManager");
        // A fatal failure here leaves SetUp before Instantiate is given a null prefab, and gtest
        // then skips the test body.
        ASSERT_NE(authored, nullptr);
        Engine::Instantiate(authored);
    }

    /// The ring over the hero, started; the pop is the authored match identity.
    PlayerReviveIndicator* Ring(const Presented& over) {
        Engine::GameObject* object = Engine::GameObject::Create("overlay", over.hero->transform());
        object->AddComponent<Engine::UI::RectTransform>();
        // Neither test hands the indicator its canvas group, so it has to find it by itself; the
        // children therefore stand complete before the component is added.
        Engine::GameObject* group = Engine::GameObject::Create("group_unhealthy", object->transform());
        group->AddComponent<Engine::UI::RectTransform>();
        group->AddComponent<Engine::UI::CanvasGroup>();
        Engine::GameObject* ring = Engine::GameObject::Create("revive_slider", group->transform());
        ring->AddComponent<Engine::UI::RectTransform>();
        ring->AddComponent<Engine::UI::Image>();
        auto* indicator = object->AddComponent<PlayerReviveIndicator>();
        // Set before the Step, so the pair is in place when the indicator runs its first frame.
        // Pops() counts on it being logged as RevivePop.
        indicator->revivePopSfx.groupId = 3;
        indicator->revivePopSfx.identityId = 329;
        Step();
        return indicator;
    }

    // Calls the ring's handler directly instead of relying on an event to reach it. The character
    // takes the state first, so a ring that reads it back already finds Unconscious.
    static void KnockOut(const Presented& presented, PlayerReviveIndicator* ring) {
        presented.hero->Character()->SetHealthState(Character::HealthState::Unconscious);
        ring->OnHealthStateChanged(Character::HealthState::Unconscious);
    }

    static int Pops() {
        int n = 0;
        for (const auto& line : Engine::NullAudioLog::Events()) {
            // rfind limited to position 0 can match only at the start of the line, which makes
            // this a prefix test; the space after the name keeps longer names that begin the same
            // way out of the count.
            n += line.rfind("play RevivePop ", 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ReviveRingNearby, AHealthyEnemyWithinOneAndAHalfMetresHidesTheRing) {
    const struct {
        const char* name;
        float enemyAt;
        bool enemyHealthy;
        bool shown;
    } rows[] = {
        {"enemy at 1.4 m", 1.4f, true, false},
        {"enemy at 1.6 m", 1.6f, true, true},
        {"knocked-out enemy at 1.4 m", 1.4f, false, true},
    };
    // Nothing clears away the heroes of earlier rows, so the ids run on and each row gets its own
    // ground: with two ids a row the spots lie at x = 20, 60 and 100, far outside 1.5 m of one
    // another.
    std::uint8_t controller = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Vector3 spot(20.0f * controller, 0.0f, 0.0f);
        const Presented victim = HeroOn(controller++, 1, spot);
        const Presented enemy = HeroOn(controller++, 2, spot + Vector3(0.0f, 0.0f, row.enemyAt));
        if (!row.enemyHealthy) {
            enemy.hero->Character()->SetHealthState(Character::HealthState::Unconscious);
        }
        PlayerReviveIndicator* ring = Ring(victim);
        KnockOut(victim, ring);
        // Ends 0.1 s short of the first enemy check, while the ring must still be invisible; the
        // second that follows has to hold both the check and the whole fade.
        StepFor(PlayerReviveIndicator::FirstEnemyCheck - 0.1f);
        EXPECT_LT(ring->unhealthyCanvasGroup->alpha(), 0.005f) << "no ring before the first check";
        StepFor(1.0f);
        if (row.shown) {
            EXPECT_GT(ring->unhealthyCanvasGroup->alpha(), 0.99f);
        } else {
            EXPECT_LT(ring->unhealthyCanvasGroup->alpha(), 0.005f);
        }
    }
}

TEST_F(ReviveRingNearby, ThePopSoundsOnlyOnThePhonesOfTheHeroAndItsNearestTeammate) {
    const struct {
        const char* name;
        int local; // 0 victim, 1 the nearest teammate, 2 a farther one
        bool heard;
    } rows[] = {
        {"the revived hero's phone", 0, true},
        {"the nearest teammate's phone", 1, true},
        {"a farther teammate's phone", 2, false},
    };
    std::uint8_t controller = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Vector3 spot(20.0f * controller, 0.0f, 0.0f);
        const Presented victim = HeroOn(controller++, 1, spot);
        // The teammates stand 1 m and 3 m from the victim, so there is no tie over which of them
        // is nearest.
        const Presented near = HeroOn(controller++, 1, spot + Vector3(1.0f, 0.0f, 0.0f));
        const Presented far = HeroOn(controller++, 1, spot + Vector3(3.0f, 0.0f, 0.0f));
        const Presented* heroes[] = {&victim, &near, &far};
        MakeLocal(heroes[row.local]->record);
        PlayerReviveIndicator* ring = Ring(victim);
        KnockOut(victim, ring);
        victim.hero->Character()->SetIsBeingRevived(true);
        // Drops whatever the setup played, so the count covers just the second stepped next.
        Engine::NullAudioLog::Clear();
        StepFor(1.0f);
        // At 0.05 s a frame the first frame 0.16 s after a pop is the fourth: five pops a second.
        EXPECT_EQ(Pops(), row.heard ? 5 : 0);
        victim.hero->Character()->SetIsBeingRevived(false);
        Engine::NullAudioLog::Clear();
        // At a pop every four frames half a second has room for two, so a timer that ran on after
        // the revive would show.
        StepFor(0.5f);
        EXPECT_EQ(Pops(), 0) << "no revive, no pop";
    }
}

} // namespace
} // namespace Vorn::Gameplay::Testing
