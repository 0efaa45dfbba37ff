// Kinds that judge a whole match when its result arrives: played, won, won without something, won fast,
// most valuable player.

#include "engine/core/Time.h"
#include "foundation/core/GameEvents.h"
#include "match/GameplayUtility.h"
#include "match/MatchResultMessage.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "missions/MatchView.h"
#include "missions/MissionExtensions.h"
#include "missions/TrackMission.h"
#include "missions/TrackerKinds.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Missions {

// Declared ahead of the unnamed namespace because a kind inside it calls the function, which is
// defined after it with external linkage.
std::size_t CurrentTeamMemberCount();

namespace {

using Lumio::Shared::Models::MatchStatus;
using Lumio::Shared::Queries::MatchResult;

/// The team id of the first team of the result that won; 0 when none did.
std::uint8_t FirstWonTeam(const MatchResultMessage& message) {
    // Order matters when more than one team is marked as won: the first in the result's list is
    // taken. Since 0 stands for none, a team with id 0 cannot be told from no winner.
    for (const auto& team : message.result.teams) {
        if (team.status == MatchStatus::Won) {
            return team.id;
        }
    }
    return 0;
}

// True implies that a local player exists, which lets callers use MatchView::LocalPlayer()
// afterwards without a check.
bool LocalWon(const MatchResultMessage& message) {
    PlayerData* local = MatchView::LocalPlayer();
    return local != nullptr && GameplayUtility::IsWinner(message, *local);
}

// Not the same test as LocalWon: if teams 1 and 2 are both marked as won, in that order, a player
// of team 2 fails here. True again implies a local player.
bool LocalTeamWonFirst(const MatchResultMessage& message) {
    PlayerData* local = MatchView::LocalPlayer();
    return local != nullptr && FirstWonTeam(message) != 0 && FirstWonTeam(message) == local->TeamID();
}

/// One per counted match, when the match passes the kind's test.
class ResultKind : public TrackPlayMatches {
protected:
    virtual bool Counts(const MatchResultMessage& result) = 0;
    // Counts is asked only if MayProgress allows it, so a kind must not rely on Counts to reset
    // its state for the next match; that belongs in an override of this method.
    void OnMatchResultReceived(const MatchResultMessage& result) override {
        if (MayProgress() && Counts(result)) {
            ++m_mission->progress;
            Report();
        }
    }
};

class TrackPlayXMatches : public ResultKind {
protected:
    bool Counts(const MatchResultMessage&) override { return true; }
};

// The team meant is the online one from LumioManager, not the side played on in the match. Neither
// 0 members (no team) nor 1 (alone in it) counts.
class TrackPlayXMatchesInTeam : public ResultKind {
protected:
    bool Counts(const MatchResultMessage&) override {
        const std::size_t members = CurrentTeamMemberCount();
        return members != 0 && members != 1;
    }
};

class TrackPlayXMatchesWearingSkin : public ResultKind {
protected:
    bool Counts(const MatchResultMessage&) override {
        PlayerData* local = MatchView::LocalPlayer();
        std::vector<std::string> skins;
        // The "skin" data has to be there and list at least one entry; which skin it is makes no
        // difference.
        return local != nullptr && local->TryGetData<std::vector<std::string>>("skin", skins, {}) &&
               !skins.empty();
    }
};

class TrackMVPInXMatches : public ResultKind {
protected:
    bool Counts(const MatchResultMessage& message) override {
        PlayerData* local = MatchView::LocalPlayer();
        const MatchResult::Team* team = nullptr;
        const MatchResult::Player* player = nullptr;
        // Looks the local player up in the result by PlayerID; the team is filled in too but not
        // needed. The flag is tested as a bit, so other flags set beside it do no harm.
        return local != nullptr && message.result.TryFindPlayer(local->PlayerID(), team, player) &&
               player != nullptr &&
               (static_cast<std::uint8_t>(player->flags) &
                static_cast<std::uint8_t>(MatchResult::Player::Flags::Mvp)) != 0;
    }
};

// Adds a number of minutes instead of one per match, so it replaces the result handler rather than
// supplying Counts.
class TrackPlayXMinutes : public TrackPlayMatches {
protected:
    void OnMatchResultReceived(const MatchResultMessage&) override {
        if (!MayProgress()) {
            return;
        }
        // Rounded to the nearest minute, not cut off: 89 s gives 1, 100 s gives 2 and 29 s gives
        // 0.
        const auto minutes =
            static_cast<std::int64_t>(std::nearbyint(Engine::Time::timeSinceLevelLoad() / 60.0f));
        // The sum is made in 64 bits so that it cannot overflow before it is capped at the target:
        // progress 8 of 10 plus 5 minutes gives 10.
        const std::int64_t next = std::min<std::int64_t>(
            m_mission->progress + std::max<std::int64_t>(minutes, 0), m_mission->target);
        // The cap must not take progress away: if it already stands at 12 with a target of 10, it
        // stays 12.
        m_mission->progress = static_cast<std::int32_t>(std::max<std::int64_t>(next, m_mission->progress));
        Report();
    }
};

class TrackWinXMatches : public ResultKind {
protected:
    bool Counts(const MatchResultMessage& message) override { return LocalWon(message); }
};

/// Won, unless an event of the match spoiled it; every result starts the next match clean.
class TrackWinXMatchesWithout : public TrackWinXMatches {
public:
    // Cleared by the derived kinds during the match and read when the result arrives.
    bool isValid = true;

protected:
    void OnMatchResultReceived(const MatchResultMessage& result) override {
        if (isValid) {
            TrackWinXMatches::OnMatchResultReceived(result);
        }
        // Outside the condition, so that a spoiled match does not spoil the next one as well.
        isValid = true;
    }
};

class TrackWinWithoutGettingKO : public TrackWinXMatchesWithout {
public:
    // Virtual so that the derived kind can pick the other side of the same event while the
    // subscription below stays the only one.
    virtual void OnPlayerKnockedOut(PlayerData*, PlayerData* victim, std::uint8_t, std::uint8_t) {
        if (MatchView::IsLocal(victim)) {
            isValid = false;
        }
    }

protected:
    void OnInit() override {
        TrackWinXMatchesWithout::OnInit();
        Listen(ModeEventsBase::OnPlayerKnockedOut,
               [this](PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags) {
                   OnPlayerKnockedOut(aggressor, victim, type, flags);
               });
    }
};

class TrackWinWithoutKOSomeone : public TrackWinWithoutGettingKO {
public:
    // Replaces the base's test: here being knocked out is allowed and knocking someone out spoils
    // the win.
    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData*, std::uint8_t, std::uint8_t) override {
        if (MatchView::IsLocal(aggressor)) {
            isValid = false;
        }
    }
};

class TrackWinWithoutDying : public TrackWinXMatchesWithout {
public:
    // Being killed spoils the win. As with the knock-outs, the derived kind overrides this to look
    // at the aggressor instead.
    virtual void OnPlayerKilled(PlayerData*, PlayerData* victim, std::uint8_t, std::uint8_t) {
        if (MatchView::IsLocal(victim)) {
            isValid = false;
        }
    }

protected:
    void OnInit() override {
        TrackWinXMatchesWithout::OnInit();
        Listen(ModeEventsBase::OnPlayerKilled,
               [this](PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags) {
                   OnPlayerKilled(aggressor, victim, type, flags);
               });
    }
};

class TrackWinWithoutKilling : public TrackWinWithoutDying {
public:
    void OnPlayerKilled(PlayerData* aggressor, PlayerData*, std::uint8_t, std::uint8_t) override {
        if (MatchView::IsLocal(aggressor)) {
            isValid = false;
        }
    }
};

class TrackWinWithoutDealingDamage : public TrackWinXMatchesWithout {
public:
    // The amount is not looked at, so a single hit by the local player is enough to spoil the win.
    virtual void OnPlayerTookDamage(PlayerData* aggressor, PlayerData*, std::uint16_t, std::uint8_t,
                                    std::uint8_t) {
        if (MatchView::IsLocal(aggressor)) {
            isValid = false;
        }
    }

protected:
    void OnInit() override {
        TrackWinXMatchesWithout::OnInit();
        Listen(ModeEventsBase::OnPlayerTookDamage,
               [this](PlayerData* aggressor, PlayerData* victim, std::uint16_t damage, std::uint8_t type,
                      std::uint8_t flags) { OnPlayerTookDamage(aggressor, victim, damage, type, flags); });
    }
};

class TrackWinWithoutTakingDamage : public TrackWinWithoutDealingDamage {
public:
    // Possible with the inherited subscription because the event passes both aggressor and victim;
    // only the victim matters here, so dealing damage is allowed.
    void OnPlayerTookDamage(PlayerData*, PlayerData* victim, std::uint16_t, std::uint8_t,
                            std::uint8_t) override {
        if (MatchView::IsLocal(victim)) {
            isValid = false;
        }
    }
};

class TrackWinWithoutScoring : public ResultKind {
protected:
    bool Counts(const MatchResultMessage& message) override {
        PlayerData* local = MatchView::LocalPlayer();
        // The score is a float and the limit is one whole point, so 0.5 still passes. The win is
        // tested first because it guarantees the local player used after it.
        return LocalTeamWonFirst(message) && local->Score() < 1.0f;
    }
};

/// A result kind that reads "number"; missing or unparsable counts nothing.
class NumberResultKind : public ResultKind {
protected:
    bool Number(std::int32_t& number) const {
        return m_mission != nullptr &&
               MissionExtensions::TryGetNumberParameter(*m_mission, number, "number", true);
    }
};

// Time runs from the loading of the level. With a "number" of 120, a win at 120 s counts and one
// at 121 s does not.
class TrackWinInLessThanNSeconds : public NumberResultKind {
protected:
    bool Counts(const MatchResultMessage& message) override {
        std::int32_t seconds = 0;
        return LocalTeamWonFirst(message) && Number(seconds) &&
               Engine::Time::timeSinceLevelLoad() <= static_cast<float>(seconds);
    }
};

class TrackWinWithMoreThanNScore : public NumberResultKind {
protected:
    bool Counts(const MatchResultMessage& message) override {
        std::int32_t score = 0;
        // A score equal to "number" is enough. LocalPlayer is used unchecked because
        // LocalTeamWonFirst has already been true.
        return LocalTeamWonFirst(message) && Number(score) &&
               MatchView::LocalPlayer()->Score() >= static_cast<float>(score);
    }
};

class TrackWinWithOpponentsHavingZeroScore : public ResultKind {
protected:
    bool Counts(const MatchResultMessage& message) override {
        if (!LocalWon(message)) {
            return false;
        }
        const std::uint8_t team = MatchView::LocalPlayer()->TeamID();
        // Looks at the players spawned when the result arrives and skips empty entries and the own
        // team. One opponent above 0 fails the test; with no opponents left it passes.
        return std::none_of(PlayerData::Spawned.begin(), PlayerData::Spawned.end(),
                            [team](PlayerData* player) {
                                return player != nullptr && player->TeamID() != team && player->Score() > 0;
                            });
    }
};

class TrackMakeComebackWhileLosingNPoints : public NumberResultKind {
public:
    // The largest gap to the leading team so far in the match.
    float disadvantageScore = 0;

protected:
    void OnInit() override {
        NumberResultKind::OnInit();
        // Worked out anew at any score change, whoever scored, since each one can widen the gap.
        Listen(ModeEventsBase::OnPlayerScoreChange, [this](PlayerData*, float, float) {
            PlayerData* local = MatchView::LocalPlayer();
            if (local == nullptr || local->TeamID() == 0) {
                return;
            }
            float highest = 0;
            Team* leader = Teams::GetHighestScoredTeam(highest);
            // While the own team leads there is no gap to record.
            if (leader == nullptr || leader->Id == local->TeamID()) {
                return;
            }
            Team* own = Teams::GetTeam(local->TeamID());
            const float ownScore = own != nullptr ? own->GetTotalScore() : 0.0f;
            // Keeps the maximum, so catching up does not erase it: 5 to 2 records 3, and 5 to 4
            // later leaves it at 3, enough for a "number" of 3.
            disadvantageScore = std::max(disadvantageScore, highest - ownScore);
        });
    }
    bool Counts(const MatchResultMessage& message) override {
        std::int32_t points = 0;
        return LocalWon(message) && Number(points) && disadvantageScore >= static_cast<float>(points);
    }
    void OnMatchResultReceived(const MatchResultMessage& result) override {
        // The base has to judge the match before the gap is reset, or the test would compare with
        // 0. The reset follows for matches that did not count too.
        NumberResultKind::OnMatchResultReceived(result);
        disadvantageScore = 0;
    }
};

class TrackScoreTheLastPoint : public ResultKind {
public:
    bool localPlayerScoredTheLastPoint = false;

protected:
    void OnInit() override {
        ResultKind::OnInit();
        Listen(ModeEventsBase::OnPlayerScoreChange, [this](PlayerData* player, float score, float oldScore) {
            // A lowered score is no point and leaves the last scorer as it was.
            if (score >= oldScore) {
                // Assigned rather than only set, so a later point by someone else takes it away
                // from the local player.
                localPlayerScoredTheLastPoint = MatchView::IsLocal(player);
            }
        });
    }
    bool Counts(const MatchResultMessage&) override { return localPlayerScoredTheLastPoint; }
};

} // namespace

// No manager and no current team both give 0, which the caller treats as not playing in a team.
std::size_t CurrentTeamMemberCount() {
    auto* lumio = Networking::LumioManager::Inst();
    if (lumio == nullptr || !lumio->Teams.Current) {
        return 0;
    }
    return lumio->Teams.Current->Members.Count();
}

// Ties each tracker id to its kind. ResultKind, NumberResultKind and TrackWinXMatchesWithout serve
// only as bases and get no id.
void AddMatchResultTrackers(MissionTrackTable::FactoryMap& factories) {
    AddFactory<TrackPlayXMatches>(factories, "play_x_matches");
    AddFactory<TrackPlayXMatchesInTeam>(factories, "play_x_matches_in_team");
    AddFactory<TrackPlayXMatchesWearingSkin>(factories, "play_x_matches_wearing_skin");
    AddFactory<TrackMVPInXMatches>(factories, "mvp_in_x_matches");
    AddFactory<TrackPlayXMinutes>(factories, "play_x_minutes");
    AddFactory<TrackWinXMatches>(factories, "win_x_matches");
    AddFactory<TrackWinWithoutGettingKO>(factories, "win_without_getting_ko");
    AddFactory<TrackWinWithoutKOSomeone>(factories, "win_without_ko_someone");
    AddFactory<TrackWinWithoutDying>(factories, "win_without_dying");
    AddFactory<TrackWinWithoutKilling>(factories, "win_without_killing");
    AddFactory<TrackWinWithoutDealingDamage>(factories, "win_without_dealing_damage");
    AddFactory<TrackWinWithoutTakingDamage>(factories, "win_without_taking_damage");
    AddFactory<TrackWinWithoutScoring>(factories, "win_without_scoring");
    AddFactory<TrackWinInLessThanNSeconds>(factories, "win_in_less_than_n_seconds");
    AddFactory<TrackWinWithMoreThanNScore>(factories, "win_with_more_than_n_score");
    AddFactory<TrackWinWithOpponentsHavingZeroScore>(factories, "win_with_opponents_having_zero_score");
    AddFactory<TrackMakeComebackWhileLosingNPoints>(factories, "make_comeback_while_losing_n_points");
    AddFactory<TrackScoreTheLastPoint>(factories, "score_the_last_point");
}

} // namespace Vorn::Gameplay::Missions
