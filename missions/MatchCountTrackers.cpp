// Kinds that count what the local player does during a match into the match's count, settled at the
// result: in total, or as one per match whose count reaches "number".

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "hero/ChickenObject.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "match/modes/brawl/BrawlModeEvents.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/Goalpost.h"
#include "missions/MatchView.h"
#include "missions/TrackMission.h"
#include "missions/TrackerKinds.h"
#include "netplay/NetworkCharacter.h"

#include <cmath>

namespace Vorn::Gameplay::Missions {

namespace {

using Character::DamageFlags;
using Character::DamageType;

// Events carry their flags as a raw byte, and a scoped enum does not convert by itself; this makes
// the mask to test them with.
constexpr std::uint8_t Bit(DamageFlags flag) {
    return static_cast<std::uint8_t>(flag);
}

// For handlers on events that are not bound to one mode, so that they count only in the mode the
// mission is about.
bool ModeIs(GameplayMode mode) {
    return MatchView::RunningMode() == mode;
}

// Looks through the spawned crowns at the moment of asking instead of remembering owner changes,
// so it does not depend on the order in which events arrive. A null player holds nothing, which
// lets callers pass an aggressor unchecked.
bool HoldsACrown(PlayerData* player) {
    if (player == nullptr) {
        return false;
    }
    for (CrownObject* crown : CrownObject::Spawned) {
        if (crown != nullptr && crown->OwnerId() == player->netId()) {
            return true;
        }
    }
    return false;
}

/// The in-one-match twin of a kind: the same counting, settled per match against "number".
template <class Base>
class InOneMatch : public Base {
public:
    // Only the algorithm differs. The subscriptions and the counting into current come from the
    // base, so a change to a kind alters both of its missions.
    SumAlgorithm Algorithm() const override { return SumAlgorithm::InOneMatch; }
};

// The event names the point but not who took it, so the local hero's distance decides.
class TrackPickUpXStars : public TrackMatchProgress {
protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(BrawlModeEvents::OnPointActivityChanged, [this](BrawlPointObject* point) {
            // Without a hero, or without a pelvis position, this stays empty and the event counts
            // nothing.
            const auto pelvis = MatchView::HeroOf(MatchView::LocalPlayer()) != nullptr
                                    ? MatchView::HeroOf(MatchView::LocalPlayer())->PelvisPosition()
                                    : std::nullopt;
            // Squared distance against 1.5 squared: at 1.4 away 1.96 counts, at 1.6 away 2.56 does
            // not.
            if (point != nullptr && pelvis && (*pelvis - point->WorldPosition()).SqrMagnitude() <= 2.25f) {
                ++current;
            }
        });
    }
};

// A steal takes two events: the local player leaves another team's base with a chicken, then
// enters a base of the own team with the same one in time. Only the latest chicken taken is
// remembered, so taking a second one gives up the first.
class TrackStealXChickens : public TrackMatchProgress {
public:
    Engine::Ref<ChickenObject> lastStolenChicken;
    float lastStealTimestamp = 0;

protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(ChickenModeEvents::OnChickenLeftBase,
               [this](PlayerData* player, ChickenObject* chicken, ChickenArenaBase* base) {
                   // A base counts as foreign when its owner id differs from the player's team id;
                   // leaving the own base changes nothing.
                   if (MatchView::IsLocal(player) && base != nullptr && base->ownerId != player->TeamID()) {
                       lastStolenChicken = chicken;
                       lastStealTimestamp = MatchView::RealTime();
                   }
               });
        Listen(ChickenModeEvents::OnChickenEnteredBase,
               [this](PlayerData* player, ChickenObject* chicken, ChickenArenaBase* base) {
                   // The chicken is tested for null before the comparison, because an empty
                   // reference would otherwise match a null chicken. Taken at 100 s, it counts
                   // when brought in at 119 s but not at 120 s.
                   if (MatchView::IsLocal(player) && base != nullptr && base->ownerId == player->TeamID() &&
                       chicken != nullptr && lastStolenChicken.Get() == chicken &&
                       MatchView::RealTime() - lastStealTimestamp < 20.0f) {
                       ++current;
                       // Forgetting the chicken keeps it from counting again when it is carried
                       // out of the own base and back in.
                       lastStolenChicken = nullptr;
                       lastStealTimestamp = 0;
                   }
               });
    }
};

// Carrying is judged by place: a spawned chicken less than 1 unit from the victim's left hand
// counts as carried.
class TrackStunXOpponentsCarryingChicken : public TrackMatchProgress {
protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(ModeEventsBase::OnLocalPlayerTookDamage, [this](PlayerData*, PlayerData* victim, std::uint16_t,
                                                               std::uint8_t, std::uint8_t) {
            // An empty result means there is no hand to measure from, and the hit is passed over.
            const auto hand = MatchView::BonePosition(MatchView::HeroOf(victim), "left_hand_bone");
            if (!hand) {
                return;
            }
            for (ChickenObject* chicken : ChickenObject::Spawned) {
                if (chicken != nullptr && (*hand - chicken->transform()->position()).SqrMagnitude() < 1.0f) {
                    ++current;
                    // Stops at the first chicken found, so one hit adds at most one even with two
                    // chickens near the hand.
                    return;
                }
            }
        });
    }
};

// Adds up damage points, not hits: events of 30 and 45 bring current to 75.
class TrackDealXDamage : public TrackMatchProgress {
public:
    virtual void OnLocalPlayerTookDamage(PlayerData*, PlayerData*, std::uint16_t damage, std::uint8_t,
                                         std::uint8_t) {
        current += damage;
    }

protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        // Subscribes once and goes through the virtual method, so a derived kind replaces the
        // counting by overriding it. A Listen of its own for the same event would make each hit
        // count twice.
        Listen(
            ModeEventsBase::OnLocalPlayerTookDamage,
            [this](PlayerData* aggressor, PlayerData* victim, std::uint16_t damage, std::uint8_t type,
                   std::uint8_t flags) { OnLocalPlayerTookDamage(aggressor, victim, damage, type, flags); });
    }
};

// Replaces the base's sum: a critical hit of 40 adds 1 instead of 40, and a hit without the flag
// adds nothing.
class TrackDealCritDamageXTimes : public TrackDealXDamage {
public:
    void OnLocalPlayerTookDamage(PlayerData*, PlayerData*, std::uint16_t, std::uint8_t,
                                 std::uint8_t flags) override {
        if ((flags & Bit(DamageFlags::Critical)) != 0) {
            ++current;
        }
    }
};

class TrackHealXHitpoints : public TrackMatchProgress {
protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(ModeEventsBase::OnHealthChanged,
               [this](Networking::NetworkCharacter* character, std::uint16_t, int delta) {
                   // Losses have a negative delta and are left out. Health gained in any state
                   // other than Healthy does not count either, nor does that of characters
                   // controlled elsewhere.
                   if (delta > 0 && character != nullptr && character->IsControlledLocally() &&
                       character->GetHealthState() == Character::HealthState::Healthy) {
                       current += delta;
                   }
               });
    }
};

class TrackKillXOpponents : public TrackMatchProgress {
protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(ModeEventsBase::OnPlayerKilled,
               [this](PlayerData* aggressor, PlayerData*, std::uint8_t, std::uint8_t) {
                   if (MatchView::IsLocal(aggressor)) {
                       ++current;
                   }
               });
    }
};

// The handler is virtual for the same reason as in TrackDealXDamage: the ability kind below
// overrides it and keeps this subscription.
class TrackKnockOutXOpponents : public TrackMatchProgress {
public:
    virtual void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData*, std::uint8_t, std::uint8_t) {
        if (MatchView::IsLocal(aggressor)) {
            ++current;
        }
    }

protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(ModeEventsBase::OnPlayerKnockedOut,
               [this](PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags) {
                   OnPlayerKnockedOut(aggressor, victim, type, flags);
               });
    }
};

// Narrows the knock-outs to those made by a kick, a thrown object or a power punch. The first two
// are damage types, the last is a flag that can come with another type, so both bytes are looked
// at. The base handler is not called, which keeps it at one per knock-out.
class TrackKnockOutXOpponentsUsingAbility : public TrackKnockOutXOpponents {
public:
    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData*, std::uint8_t type,
                            std::uint8_t flags) override {
        const auto damage = static_cast<DamageType>(type);
        const bool ability = damage == DamageType::LeftKick || damage == DamageType::RightKick ||
                             damage == DamageType::ThrownObject ||
                             (flags & Bit(DamageFlags::PowerPunch)) != 0;
        if (ability && MatchView::IsLocal(aggressor)) {
            ++current;
        }
    }
};

class TrackReviveXTeammates : public TrackMatchProgress {
protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(ModeEventsBase::OnTeammateRevived, [this](Character::Hero* reviver, Character::Hero*) {
            // The reviver is a hero here, not a PlayerData, so locality is asked of its character;
            // a missing reviver or character counts nothing.
            Networking::NetworkCharacter* character = reviver != nullptr ? reviver->Character() : nullptr;
            if (character != nullptr && character->IsControlledLocally()) {
                ++current;
            }
        });
    }
};

// Ownership changes drive the stopwatch: it starts when the crown comes to the local player and
// stops when it goes to anyone else or to nobody.
class TrackHoldTheCrownForXSeconds : public TrackMatchProgressXSeconds {
protected:
    void OnInit() override {
        TrackMatchProgressXSeconds::OnInit();
        Listen(CrownModeEvents::OnCrownOwnerChanged, [this](PlayerData* owner, PlayerData*, CrownObject*) {
            if (MatchView::IsLocal(owner)) {
                StartStopwatch();
            } else {
                // Also reached when the crown passes between two other players, so StopStopwatch
                // has to cope with a watch that was never started.
                StopStopwatch(true);
            }
        });
    }
};

class TrackStealTheCrownXTimes : public TrackMatchProgress {
protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(CrownModeEvents::OnCrownOwnerChanged, [this](PlayerData* owner, PlayerData* oldOwner,
                                                            CrownObject* crown) {
            // A crown without a former owner was picked up, not stolen, and one from a teammate
            // does not count. The old owner may have lost it a little earlier: lost at 30 s and
            // taken at 35 s still counts. This age is measured on Engine::Time::time(), while the
            // other windows in these kinds use MatchView::RealTime, so the two must not be mixed.
            if (MatchView::IsLocal(owner) && oldOwner != nullptr && oldOwner->TeamID() != owner->TeamID() &&
                crown != nullptr && Engine::Time::time() - crown->prevOwnerLostTime <= 5.0f) {
                ++current;
            }
        });
    }
};

class TrackKnockOutXOpponentsWhileHoldingCrown : public TrackMatchProgress {
protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(ModeEventsBase::OnPlayerKnockedOut, [this](PlayerData* aggressor, PlayerData*, std::uint8_t,
                                                          std::uint8_t) {
            // The crown must be held when the knock-out is reported; having held it earlier in the
            // match is not enough.
            if (ModeIs(GameplayMode::Crown) && MatchView::IsLocal(aggressor) && HoldsACrown(aggressor)) {
                ++current;
            }
        });
    }
};

class TrackDealXDamageWhileHoldingCrown : public TrackMatchProgress {
protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(ModeEventsBase::OnLocalPlayerTookDamage,
               [this](PlayerData* aggressor, PlayerData*, std::uint16_t damage, std::uint8_t, std::uint8_t) {
                   // Sums damage points like TrackDealXDamage, but asks for the crown at each hit,
                   // so damage dealt before taking it or after losing it is left out.
                   if (ModeIs(GameplayMode::Crown) && HoldsACrown(aggressor)) {
                       current += damage;
                   }
               });
    }
};

class TrackScoreXGoalsFromYourHalfOfTheField : public TrackMatchProgress {
protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(ModeEventsBase::OnPlayerScoreChange, [this](PlayerData* player, float score, float oldScore) {
            ModeManagerBase* manager = ModeManagerBase::Inst();
            // A goal is a rise of the local player's score in a running football match. A score of
            // about zero, a lowered one or an unchanged one is no goal.
            if (manager == nullptr || manager->GetMatchStatus() != MatchStatus::Active ||
                manager->GetGameplayMode() != GameplayMode::Football || !MatchView::IsLocal(player) ||
                score < 0.01f || score <= oldScore) {
                return;
            }
            // Both goalposts are needed for the comparison, so with either missing the goal is
            // logged and not counted.
            Goalpost* own = Goalpost::Find(player->TeamID());
            Goalpost* opposing = Goalpost::FindOpposer(player->TeamID());
            if (own == nullptr || opposing == nullptr) {
                Engine::Debug::LogError("Unable to find goalposts");
                return;
            }
            const auto breast = MatchView::HeroOf(player) != nullptr
                                    ? MatchView::HeroOf(player)->BreastPosition()
                                    : std::nullopt;
            // Nearer to the own goal means the own half: 10 from it and 30 from the other gives
            // 100 < 900 and counts. On equal distances it does not. The hero's place is read when
            // the score changes, not when the ball was kicked.
            if (breast && (*breast - own->transform()->position()).SqrMagnitude() <
                              (*breast - opposing->transform()->position()).SqrMagnitude()) {
                ++current;
            }
        });
    }
};

class TrackScoreXCrossbarGoals : public TrackMatchProgress {
public:
    // Real time of the latest crossbar hit, by whichever player; 0 means none yet.
    float lastCrossbarHitTime = 0;

protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(FootballModeEvents::OnBallHitCrossbar,
               [this](BallController*, LocalTeamGoalpost*) { lastCrossbarHitTime = MatchView::RealTime(); });
        Listen(ModeEventsBase::OnPlayerScoreChange, [this](PlayerData* player, float score, float oldScore) {
            // The goal must follow the hit within a second: hit at 80.0 s, a goal at 80.9 s counts
            // and one at 81.0 s does not. The test for 0 keeps "no hit yet" from passing as a
            // recent hit while the clock itself is still below 1.
            if (ModeIs(GameplayMode::Football) && MatchView::IsLocal(player) && score > oldScore &&
                lastCrossbarHitTime > 0 && MatchView::RealTime() - lastCrossbarHitTime < 1.0f) {
                ++current;
            }
        });
    }
};

class TrackStayAsGoalkeeperXSeconds : public TrackMatchProgressXSeconds {
protected:
    void OnInit() override {
        TrackMatchProgressXSeconds::OnInit();
        Listen(FootballModeEvents::OnGoalkeeperChanged,
               [this](int teamId, PlayerData*, PlayerData* goalkeeper) {
                   PlayerData* local = MatchView::LocalPlayer();
                   // A change of the other team's goalkeeper must not stop the watch, so it is
                   // dropped before the goalkeeper is looked at.
                   if (local == nullptr || teamId != local->TeamID()) {
                       return;
                   }
                   if (MatchView::IsLocal(goalkeeper)) {
                       StartStopwatch();
                   } else {
                       StopStopwatch(true);
                   }
               });
    }
};

class TrackSaveXGoals : public TrackMatchProgress {
protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(FootballModeEvents::OnFootballEvent, [this](FootballEventType type, PlayerData* player) {
            if (type == FootballEventType::GoalInterception && MatchView::IsLocal(player)) {
                ++current;
            }
        });
    }
};

/// The local player's last shot or strike opens a window for a teammate to take the ball or score.
class ShotWindow : public TrackMatchProgress {
public:
    // Zero is the closed state. A new shot overwrites the time and starts the window afresh; the
    // derived kinds set it back to 0 once the shot is used up.
    float lastShootTimestamp = 0;

protected:
    void OnInit() override {
        TrackMatchProgress::OnInit();
        Listen(FootballModeEvents::OnFootballEvent, [this](FootballEventType type, PlayerData* player) {
            if ((type == FootballEventType::Shoot || type == FootballEventType::Strike) &&
                MatchView::IsLocal(player)) {
                lastShootTimestamp = MatchView::RealTime();
            }
        });
    }
    /// An open window younger than `seconds`; no shot yet opens none.
    bool WithinWindow(float seconds) const {
        return lastShootTimestamp > 0 && MatchView::RealTime() - lastShootTimestamp < seconds;
    }
    // The local player is left out, so taking back one's own ball is no pass and scoring oneself
    // is no assist.
    static bool IsLocalTeammate(PlayerData* player) {
        return player != nullptr && !MatchView::IsLocal(player) && player->TeamID() == Teams::LocalTeam();
    }
};

class TrackPassTheBallXTimes : public ShotWindow {
protected:
    void OnInit() override {
        // The base subscribes to the shots; without this call the window would never open and no
        // pass could count.
        ShotWindow::OnInit();
        Listen(FootballModeEvents::OnBallOwnerChanged, [this](PlayerData*, PlayerData* owner) {
            // A ball nobody owns may still be on its way to a teammate, so the window stays open.
            if (owner == nullptr) {
                return;
            }
            if (IsLocalTeammate(owner) && WithinWindow(4.0f)) {
                ++current;
            }
            // The first new owner closes the window, whoever it is. After a shot at 50 s, a
            // teammate taking the ball at 53 s counts, but not if an opponent had it at 51 s.
            lastShootTimestamp = 0;
        });
    }
};

class TrackAssistXGoals : public ShotWindow {
protected:
    void OnInit() override {
        ShotWindow::OnInit();
        Listen(ModeEventsBase::OnPlayerScoreChange, [this](PlayerData* player, float score, float oldScore) {
            // The window is 10 s here against 4 s for a pass. Another score change in between uses
            // up the shot, as the line after this test closes the window whatever the outcome.
            if (ModeIs(GameplayMode::Football) && IsLocalTeammate(player) && score > oldScore &&
                WithinWindow(10.0f)) {
                ++current;
            }
            lastShootTimestamp = 0;
        });
    }
};

class TrackScoreXPoints : public TrackMatchProgress {
protected:
    // Nothing is counted during the match: the final score is taken once, before the base settles
    // current, so the order matters. A score of 2.5 becomes 2 and 3.5 becomes 4. Without a local
    // player current is left as it was.
    void OnMatchResultReceived(const MatchResultMessage& result) override {
        if (PlayerData* local = MatchView::LocalPlayer()) {
            // Halves go to the even integer.
            current = static_cast<std::int32_t>(std::nearbyint(local->Score()));
        }
        TrackMatchProgress::OnMatchResultReceived(result);
    }
};

} // namespace

void AddMatchCountTrackers(MissionTrackTable::FactoryMap& factories) {
// Registers a kind under two ids, plain and wrapped in InOneMatch. Both ids are written out
// because the second cannot be derived from the first: some end in "_in_one_match", others in
// "_in_match". It expands to two statements, so it must not be the body of an if without braces.
#define VORN_PAIR(Kind, totalId, oneMatchId)                                                                 \
    AddFactory<Kind>(factories, totalId);                                                                    \
    AddFactory<InOneMatch<Kind>>(factories, oneMatchId)
    VORN_PAIR(TrackPickUpXStars, "pick_up_x_stars", "pick_up_n_stars_in_one_match");
    VORN_PAIR(TrackStealXChickens, "steal_x_chickens", "steal_n_chickens_in_one_match");
    VORN_PAIR(TrackStunXOpponentsCarryingChicken, "stun_x_opponents_carrying_chicken",
              "stun_n_opponents_carrying_chicken_in_one_match");
    VORN_PAIR(TrackDealXDamage, "deal_x_damage", "deal_n_damage_in_one_match");
    VORN_PAIR(TrackDealCritDamageXTimes, "deal_crit_damage_x_times", "deal_crit_damage_n_times_in_one_match");
    VORN_PAIR(TrackHealXHitpoints, "heal_x_hitpoints", "heal_n_hitpoints_in_match");
    VORN_PAIR(TrackKillXOpponents, "kill_x_opponents", "kill_n_opponents_in_one_match");
    VORN_PAIR(TrackKnockOutXOpponents, "knock_out_x_opponents", "knock_out_n_opponents_in_one_match");
    VORN_PAIR(TrackKnockOutXOpponentsUsingAbility, "knock_out_x_opponents_using_ability",
              "knock_out_n_opponents_in_match_using_ability");
    VORN_PAIR(TrackReviveXTeammates, "revive_x_teammates", "revive_n_teammates_in_one_match");
    VORN_PAIR(TrackHoldTheCrownForXSeconds, "hold_the_crown_for_x_seconds",
              "hold_the_crown_for_n_seconds_in_one_match");
    // The in-one-match steal counts the same steals: without them it could never be finished.
    VORN_PAIR(TrackStealTheCrownXTimes, "steal_the_crown_x_times", "steal_the_crown_n_times_in_one_match");
    VORN_PAIR(TrackKnockOutXOpponentsWhileHoldingCrown, "knock_out_x_opponents_while_holding_crown",
              "knock_out_n_opponents_while_holding_crown_in_one_match");
    VORN_PAIR(TrackDealXDamageWhileHoldingCrown, "deal_x_damage_while_holding_crown",
              "deal_n_damage_while_holding_crown_in_match");
    VORN_PAIR(TrackScoreXGoalsFromYourHalfOfTheField, "score_x_goals_from_your_half_of_the_field",
              "score_n_goals_from_your_half_of_the_field_in_one_match");
    VORN_PAIR(TrackScoreXCrossbarGoals, "score_x_crossbar_goals", "score_n_crossbar_goals_in_one_match");
    VORN_PAIR(TrackStayAsGoalkeeperXSeconds, "stay_as_goalkeeper_x_seconds",
              "stay_as_goalkeeper_n_seconds_in_one_match");
    VORN_PAIR(TrackSaveXGoals, "save_x_goals", "save_n_goals_in_one_match");
    VORN_PAIR(TrackPassTheBallXTimes, "pass_the_ball_x_times", "pass_the_ball_n_times_in_one_match");
    VORN_PAIR(TrackAssistXGoals, "assist_x_goals", "assist_n_goals_in_one_match");
    VORN_PAIR(TrackScoreXPoints, "score_x_points", "score_n_points_in_one_match");
#undef VORN_PAIR
}

} // namespace Vorn::Gameplay::Missions
