/*
 * Turns four match events into haptic patterns. Start adds static handlers to the ModeEventsBase
 * events and OnDestroy takes them off again; each handler first checks that a locally controlled
 * player is concerned, then picks a pattern. Knock-outs and kills share one helper, while damage
 * and score have rules of their own.
 */
#include "presentation/effects/FeedbackVibrations.h"

#include "engine/core/Delegate.h"
#include "hero/DamageInfo.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "ui/UIVibration.h"

namespace Vorn::Gameplay {
namespace {

using DamageHandler = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;
using ScoreHandler = Engine::Action<PlayerData*, float, float>;
using OutcomeHandler = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;

/// A knock-out and a kill feel the same: success for the dealer, failure for the one dealt it.
void VibrateOutcome(PlayerData* aggressor, PlayerData* victim) {
    // The aggressor is tested first, so when both sides are controlled locally, as when a player
    // downs himself, only Success plays. Either side may be null.
    if (aggressor != nullptr && aggressor->IsControlledLocally()) {
        UI::UIVibration::Vibrate(Game::HapticPattern::Success);
    } else if (victim != nullptr && victim->IsControlledLocally()) {
        UI::UIVibration::Vibrate(Game::HapticPattern::Failure);
    }
}

} // namespace

void FeedbackVibrations::OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                                            std::uint8_t damageType, std::uint8_t damageFlags) {
    if (victim != nullptr && victim->IsControlledLocally()) {
        OnLocalPlayerTookDamage(victim, aggressor, damage, damageType, damageFlags);
    }
}

void FeedbackVibrations::OnLocalPlayerTookDamage(PlayerData*, PlayerData*, std::uint16_t,
                                                 std::uint8_t damageType, std::uint8_t damageFlags) {
    using Character::DamageFlags;
    using Character::DamageType;
    const auto type = static_cast<DamageType>(damageType);
    const auto flags = static_cast<DamageFlags>(damageFlags);
    // Projectile and paint hits end here whatever their other flags: a headshot gives a medium
    // impact, any other hit nothing. A critical projectile hit without the headshot flag therefore
    // stays silent.
    if (type == DamageType::Projectile || type == DamageType::PaintProjectile ||
        type == DamageType::PaintMelee) {
        if (HasFlag(flags, DamageFlags::Headshot)) {
            UI::UIVibration::Vibrate(Game::HapticPattern::MediumImpact);
        }
        return;
    }
    // For the remaining damage types one of the three conditions is enough for the heavy pattern;
    // a plain punch gets the medium one.
    const bool heavy = HasFlag(flags, DamageFlags::Critical) || HasFlag(flags, DamageFlags::PowerPunch) ||
                       type == DamageType::ThrownObject;
    UI::UIVibration::Vibrate(heavy ? Game::HapticPattern::HeavyImpact : Game::HapticPattern::MediumImpact);
}

void FeedbackVibrations::OnPlayerScoreChange(PlayerData* player, float score, float oldScore) {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr || player == nullptr || !player->IsControlledLocally()) {
        return;
    }
    const GameplayMode mode = manager->GetGameplayMode();
    // In these three modes a score change never vibrates.
    if (mode == GameplayMode::Brawl || mode == GameplayMode::Race || mode == GameplayMode::Paint) {
        return;
    }
    // Only a gain of about a whole point counts, with slack for float rounding: 2 to 3 vibrates, 2
    // to 2.5 does not, and a loss gives a negative difference.
    if (score - oldScore > 0.99f) {
        UI::UIVibration::Vibrate(Game::HapticPattern::Success);
    }
}

void FeedbackVibrations::OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t,
                                        std::uint8_t) {
    VibrateOutcome(aggressor, victim);
}

void FeedbackVibrations::OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t,
                                            std::uint8_t) {
    VibrateOutcome(aggressor, victim);
}

void FeedbackVibrations::Start() {
    // The flag keeps a repeated Start from adding the handlers twice.
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    ModeEventsBase::OnPlayerTookDamage.Add(DamageHandler::Bind<&FeedbackVibrations::OnPlayerTookDamage>());
    ModeEventsBase::OnPlayerScoreChange.Add(ScoreHandler::Bind<&FeedbackVibrations::OnPlayerScoreChange>());
    ModeEventsBase::OnPlayerKilled.Add(OutcomeHandler::Bind<&FeedbackVibrations::OnPlayerKilled>());
    ModeEventsBase::OnPlayerKnockedOut.Add(OutcomeHandler::Bind<&FeedbackVibrations::OnPlayerKnockedOut>());
}

void FeedbackVibrations::OnDestroy() {
    // Without a Start there is nothing to remove. The Remove calls below must mirror the Add calls
    // in Start, or a handler stays on the event.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    ModeEventsBase::OnPlayerTookDamage.Remove(DamageHandler::Bind<&FeedbackVibrations::OnPlayerTookDamage>());
    ModeEventsBase::OnPlayerScoreChange.Remove(
        ScoreHandler::Bind<&FeedbackVibrations::OnPlayerScoreChange>());
    ModeEventsBase::OnPlayerKilled.Remove(OutcomeHandler::Bind<&FeedbackVibrations::OnPlayerKilled>());
    ModeEventsBase::OnPlayerKnockedOut.Remove(
        OutcomeHandler::Bind<&FeedbackVibrations::OnPlayerKnockedOut>());
}

} // namespace Vorn::Gameplay
