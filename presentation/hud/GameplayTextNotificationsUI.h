#pragma once
// The in-match HUD's texts in fixed places: the waiting and starting messages, the local player's own
// score gains (a quick series replaces its text with the running total), the seconds-left warning (once
// per HUD), the leading team, the target-score countdown, another player's goal, the football save and
// the respawn hourglass. Client only; it follows the match events and decides nothing. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "hero/TeamGraphics.h"
#include "match/MatchTypes.h"
#include "presentation/hud/UIModule.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/sound/SoundGroupReference.h"

#include <cstdint>
#include <string>

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::UI {
class UINotification;
class UITimerText;
} // namespace Vorn::UI

namespace Vorn::Gameplay {
class PlayerData;
class Team;
enum class FootballEventType : std::uint8_t;
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Hud {

class ExtendedUINotification;
class GameplayUI;

/// One team text of the active team-graphics preset (a name key, a colour as hexadecimal HTML text).
struct TeamTextReference {
    std::string text;
    Character::TeamGraphics::ReferenceType referenceType = Character::TeamGraphics::ReferenceType::Localized;

    /// The preset's text for the team; empty without a preset.
    std::string Get(std::uint8_t teamId) const;

    static const Engine::FieldTable& DesignerFields();
};

class GameplayTextNotificationsUI : public UIModule<GameplayUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.GameplayTextNotificationsUI")
public:
    static const UI::LocalizedKey WaitingForPlayers;
    static const UI::LocalizedKey StartingSoon;
    static const UI::LocalizedKey GoalScoredKey;
    static const UI::LocalizedKey GoalSaveKey;
    static const UI::LocalizedKey ScoredAGoalKey;
    static const UI::LocalizedKey XIsLeading;
    static const UI::LocalizedKey XSecondsLeft;
    static constexpr const char* WinningHoldPoints = "Winning, hold points!";
    static constexpr const char* LosingHurryUp = "We are losing, hurry up!";
    /// Gains closer together than this add up.
    static constexpr float ScoreSeriesWindow = 1.5f;

    Engine::Ref<UI::UINotification> topTextNotification;
    Engine::Ref<ExtendedUINotification> topNotification;
    Engine::Ref<ExtendedUINotification> middleNotification;
    Engine::Ref<UI::UINotification> hourglassNotification;
    Engine::Ref<UI::UITimerText> hourglassTimer;
    UI::SoundIdentityReference timeLeftSfx;
    TeamTextReference teamText;
    TeamTextReference teamTextColorHtml;

    GameplayTextNotificationsUI() = default;
    GameplayTextNotificationsUI& operator=(const GameplayTextNotificationsUI& other);

    void OnDispose(GameplayUI& manager) override;

    /// Shows a score text on the top place: after `delay`, queued behind another text, or in place of
    /// the last score text.
    void ShowScoredNotification(const std::string& text, float duration, float delay);
    static std::string SetRichColor(const std::string& target, const std::string& colorPrefix);

    // Handlers, public for the events and tests.
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    void OnTeamScoreChange(Team* team, float score, float oldScore);
    void OnPlayerScoreChange(PlayerData* player, float score, float oldScore);
    void OnTargetScoreCountdownChange(double countdownTimestamp);
    void OnGameplayModeChanged(GameplayMode mode);
    void OnCharacterDestroyed(Networking::NetworkCharacter* character);
    void FootballEvent(FootballEventType eventType, PlayerData* player);
    /// The seconds-left check (every 60th frame from Update).
    void CheckSecondsLeft();

    bool TimeLeftNotified() const { return timeLeftNotified_; }
    std::uint8_t WinningTeam() const { return winningTeam_; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void Update() override;

private:
    void Bind(bool add);
    void ShowTopText(const std::string& text, float duration, bool clear);
    void ShowHourglass();
    bool TopTextVisible() const;
    /// The behaviour whose routines run the delayed texts.
    Engine::Behaviour& Host();

    std::uint8_t winningTeam_ = 0;
    bool timeLeftNotified_ = false;
    float lastScoredValue_ = 0.0f;
    float lastScoredTime_ = 0.0f;
    std::string lastScoredTextValue_;
    GameplayTextNotification textNotifications_ = GameplayTextNotification::None;
    bool bound_ = false;
};

} // namespace Vorn::Gameplay::Hud
