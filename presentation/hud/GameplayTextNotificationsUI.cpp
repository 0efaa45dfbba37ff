/*
 * Turns match events and a periodic look at the match clock into on-screen texts. Bind attaches
 * the handlers at the start and detaches them at disposal. Most texts go through ShowTopText to
 * one shared top notification, so a newer text replaces an older one, while goal saves and the
 * respawn hourglass use their own. Texts that would clash with the highlight effect are put off
 * with RunAfter on Host, holding a Ref back to this object. The last leader, the running score
 * series and the one-time notice of the time left are remembered between events.
 */
#include "presentation/hud/GameplayTextNotificationsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RichText.h"
#include "hero/HeroPresentation.h"
#include "match/EnumExtensions.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "match/modes/football/FootballEventType.h"
#include "match/modes/football/FootballModeEvents.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/hud/ExtendedUINotification.h"
#include "presentation/hud/GameplayTimerUI.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/HudTools.h"
#include "presentation/sound/GameplaySfxManager.h"
#include "presentation/team/TeamGraphicsManager.h"
#include "ui/UINotification.h"
#include "ui/UITimerText.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/LocalizedText.h"

#include <cmath>
#include <limits>

namespace Vorn::Gameplay {
const Engine::EnumTable& DescribeEnum(GameplayMode);
}

namespace Vorn::Gameplay::Hud {
namespace {

using Networking::NetworkCharacter;

constexpr float SecondsLeftDuration = 1.5f;
constexpr float LeadingDuration = 2.0f;
constexpr float CountdownTextDuration = 3.0f;
constexpr float SaveDuration = 1.5f;
// Long enough to stand until something replaces it: OnMatchStatusChange takes the status texts
// down, not the clock.
constexpr float StatusTextDuration = 999.0f;
constexpr float HighlightMargin = 0.15f;

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

// Changes the ASCII letters a to z alone. The bytes of multi-byte UTF-8 letters pass through
// intact, so an accented letter stays in lower case.
std::string ToUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string Translate(const std::string& key) {
    return UI::TextTranslation(key).Value();
}

// Adds the margin to the effect's duration, so a delayed text comes up just after the effect and
// not on its last frame. A duration of 1 s gives 1.15 s.
float HighlightDelay() {
    return Character::SuperCoolEffect::Duration() + HighlightMargin;
}

} // namespace

// OnMatchStatusChange looks for this key and the next on the label to recognise its own texts.
const UI::LocalizedKey GameplayTextNotificationsUI::WaitingForPlayers{"Waiting for players"};
const UI::LocalizedKey GameplayTextNotificationsUI::StartingSoon{"Match will start soon"};
const UI::LocalizedKey GameplayTextNotificationsUI::GoalScoredKey{"GOAL!"};
const UI::LocalizedKey GameplayTextNotificationsUI::GoalSaveKey{"SAVE!"};
const UI::LocalizedKey GameplayTextNotificationsUI::ScoredAGoalKey{"{0} scored a goal"};
const UI::LocalizedKey GameplayTextNotificationsUI::XIsLeading{"{0} is leading"};
const UI::LocalizedKey GameplayTextNotificationsUI::XSecondsLeft{"{0} seconds left."};

std::string TeamTextReference::Get(std::uint8_t teamId) const {
    const TeamTexts* texts = TeamGraphicsManager::Texts();
    // Without team texts the result is empty, and the sentence built around it lacks the team
    // name.
    return texts != nullptr ? texts->Get(text, teamId, referenceType).Value() : std::string();
}

const Engine::FieldTable& TeamTextReference::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("text", &TeamTextReference::text)
                                  .Field("referenceType", &TeamTextReference::referenceType);
    return table;
}

const Engine::FieldTable& GameplayTextNotificationsUI::DesignerFields() {
    using T = GameplayTextNotificationsUI;
    static const auto table = Engine::FieldTable()
                                  .Field("topTextNotification", &T::topTextNotification)
                                  .Field("topNotification", &T::topNotification)
                                  .Field("middleNotification", &T::middleNotification)
                                  .Field("hourglassNotification", &T::hourglassNotification)
                                  .Field("hourglassTimer", &T::hourglassTimer)
                                  .Field("timeLeftSfx", &T::timeLeftSfx)
                                  .Field("teamText", &T::teamText)
                                  .Field("teamTextColorHtml", &T::teamTextColorHtml);
    return table;
}

// Copies the designer fields; the binding, the last leader and the score series stay with their
// own object.
GameplayTextNotificationsUI&
GameplayTextNotificationsUI::operator=(const GameplayTextNotificationsUI& other) {
    UIModule::operator=(other);
    topTextNotification = other.topTextNotification;
    topNotification = other.topNotification;
    middleNotification = other.middleNotification;
    hourglassNotification = other.hourglassNotification;
    hourglassTimer = other.hourglassTimer;
    timeLeftSfx = other.timeLeftSfx;
    teamText = other.teamText;
    teamTextColorHtml = other.teamTextColorHtml;
    return *this;
}

// One list serves both directions, so whatever is attached here is detached as well. A new event
// belongs in this method and not in OnInitialize.
void GameplayTextNotificationsUI::Bind(bool add) {
    using M = GameplayTextNotificationsUI;
    ToggleHandler(ModeEventsBase::OnMatchStatusChange,
                  Engine::Action<MatchStatus, MatchStatus>::Bind<&M::OnMatchStatusChange>(this), add);
    ToggleHandler(ModeEventsBase::OnTeamScoreChange,
                  Engine::Action<Team*, float, float>::Bind<&M::OnTeamScoreChange>(this), add);
    ToggleHandler(ModeEventsBase::OnPlayerScoreChange,
                  Engine::Action<PlayerData*, float, float>::Bind<&M::OnPlayerScoreChange>(this), add);
    ToggleHandler(ModeEventsBase::OnTargetScoreCountdownChange,
                  Engine::Action<double>::Bind<&M::OnTargetScoreCountdownChange>(this), add);
    ToggleHandler(ModeEventsBase::OnGameplayModeChanged,
                  Engine::Action<GameplayMode>::Bind<&M::OnGameplayModeChanged>(this), add);
    ToggleHandler(NetworkCharacter::OnDestroyed,
                  Engine::Action<NetworkCharacter*>::Bind<&M::OnCharacterDestroyed>(this), add);
    ToggleHandler(FootballModeEvents::OnFootballEvent,
                  Engine::Action<FootballEventType, PlayerData*>::Bind<&M::FootballEvent>(this), add);
}

void GameplayTextNotificationsUI::OnInitialize() {
    UIModule::OnInitialize();
    Bind(true);
    bound_ = true;
    // The mode may have been announced before the handlers were attached. Without this call
    // textNotifications_ would keep its starting value until the next announcement.
    if (ModeManagerBase* mode = ModeManagerBase::Inst()) {
        OnGameplayModeChanged(mode->GetGameplayMode());
    }
}

void GameplayTextNotificationsUI::OnDispose(GameplayUI& manager) {
    UIModule::OnDispose(manager);
    Bind(false);
    // CheckSecondsLeft is driven by Update and not by an event, so it needs this flag to stop
    // after disposal.
    bound_ = false;
}

void GameplayTextNotificationsUI::OnGameplayModeChanged(GameplayMode /*mode*/) {
    if (ModeManagerBase* mode = ModeManagerBase::Inst()) {
        // Kept for CheckSecondsLeft. Without a mode manager the earlier flags stay in force.
        textNotifications_ = mode->Settings().showTextNotifications;
    }
}

std::string GameplayTextNotificationsUI::SetRichColor(const std::string& target,
                                                      const std::string& colorPrefix) {
    // The prefix is the bare hex digits; the number sign is added here.
    return "<color=#" + colorPrefix + ">" + target + "</color>";
}

Engine::Behaviour& GameplayTextNotificationsUI::Host() {
    // The in-match HUD's object stays active while this one may be hidden with the HUD.
    GameplayUI* manager = Manager();
    return manager != nullptr ? static_cast<Engine::Behaviour&>(*manager) : *this;
}

bool GameplayTextNotificationsUI::TopTextVisible() const {
    const UI::UINotification* top = topTextNotification.Get();
    return top != nullptr && top->Element() != nullptr && top->Element()->IsVisible();
}

void GameplayTextNotificationsUI::ShowTopText(const std::string& text, float duration, bool clear) {
    UI::UINotification* top = topTextNotification.Get();
    if (top == nullptr) {
        return;
    }
    // Hidden before the content changes, so a text on display gives way at once instead of
    // altering in place.
    top->Hide();
    if (clear) {
        top->Clear();
    }
    top->SetLabelText(text, 0);
    top->Show(duration);
}

void GameplayTextNotificationsUI::OnMatchStatusChange(MatchStatus /*oldStatus*/, MatchStatus status) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        UI::UINotification* top = topTextNotification.Get();
        if (top == nullptr) {
            return;
        }
        ModeManagerBase* mode = ModeManagerBase::Inst();
        if (status == MatchStatus::Preparation) {
            top->Hide();
            // Set by key and not as plain text, because the key is what the last branch looks for
            // when it clears the status texts.
            top->SetLabelKey(StartingSoon, 0);
            top->Show(StatusTextDuration);
        } else if (status == MatchStatus::WaitingForPlayers) {
            // Practice gets no waiting text. Without a mode manager the text is shown.
            if (mode == nullptr || mode->GetGameplayMode() != GameplayMode::Practice) {
                top->Hide();
                top->SetLabelKey(WaitingForPlayers, 0);
                top->Show(StatusTextDuration);
            }
        } else if (!top->labels.empty() && top->labels[0].Get() != nullptr) {
            const std::string& key = top->labels[0]->DictKey();
            if (key == WaitingForPlayers.key || key == StartingSoon.key) {
                top->Hide();
            }
        }
    });
}

void GameplayTextNotificationsUI::Update() {
    // About once a second at 60 frames per second. The coarse step cannot miss the moment, since
    // the check asks whether the time has dropped below the limit, not whether it equals it.
    if (Engine::Time::frameCount() % 60 == 0) {
        CheckSecondsLeft();
    }
}

void GameplayTextNotificationsUI::CheckSecondsLeft() {
    ModeManagerBase* mode = ModeManagerBase::Inst();
    // timeLeftNotified_ makes this a one-time notice; without it the text and the sound would
    // return at every check until the end.
    if (!bound_ || timeLeftNotified_ ||
        !EnumExtensions::IsFlagSet(textNotifications_, GameplayTextNotification::TimerSecondsLeft) ||
        mode == nullptr) {
        return;
    }
    const GameModeSettings& settings = mode->Settings();
    // With a limit of 30, a remaining 30.0 s still waits and 29.9 s sets off the notice.
    if (!(mode->MatchTimeLeft() < static_cast<double>(settings.notifyOnSecondsLeft))) {
        return;
    }
    timeLeftNotified_ = true;
    UI::UINotification* top = topTextNotification.Get();
    // The text names the configured limit, not the exact time left. The number gets its size tag
    // before it enters the translated sentence, so it alone is enlarged wherever the translation
    // places it.
    const std::string number =
        FormatFirst("<size=65>{0}</size>", std::to_string(settings.notifyOnSecondsLeft));
    if (top != nullptr) {
        top->Hide();
        top->SetLabelText(UI::LocalizationOrder::FixOrder(FormatFirst(Translate(XSecondsLeft.key), number)),
                          0);
    }
    if (settings.displayTimer == DisplayTimerSettings::OnlyAfterSecondsLeftNotification) {
        GameplayUI* manager = Manager();
        // An empty reference stands for a missing manager, and the callback then does nothing. The
        // same test covers a timer destroyed during the delay.
        Engine::Ref<GameplayTimerUI> timer =
            manager != nullptr ? manager->timerUI : Engine::Ref<GameplayTimerUI>();
        const float delay = top != nullptr ? top->defaultDuraton : 0.0f;
        RunAfter(
            Host(),
            [timer] {
                if (GameplayTimerUI* shown = timer.Get()) {
                    shown->SetTimerDisplay(true);
                }
            },
            delay);
    }
    if (top != nullptr) {
        top->Show(SecondsLeftDuration);
    }
    // The sound and the end-game call do not depend on the top notification; if that is missing,
    // the text alone is left out.
    timeLeftSfx.Play();
    if (Sound::GameplaySfxManager* sounds =
            Sound::GameplaySfxManager::HasInstanceCheck() ? Sound::GameplaySfxManager::Inst() : nullptr) {
        sounds->EndGameStarted();
    }
}

void GameplayTextNotificationsUI::OnTeamScoreChange(Team* /*team*/, float /*score*/, float /*oldScore*/) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        ModeManagerBase* mode = ModeManagerBase::Inst();
        if (mode == nullptr || !EnumExtensions::IsFlagSet(mode->Settings().showTextNotifications,
                                                          GameplayTextNotification::LeadingTeamChanged)) {
            return;
        }
        Team* blue = Teams::GetTeam(Team::BLUE);
        Team* red = Teams::GetTeam(Team::RED);
        if (blue == nullptr || red == nullptr ||
            std::fabs(blue->GetTotalScore() - red->GetTotalScore()) <= 0.05f) {
            return;
        }
        float highest = 0.0f;
        Team* leader = Teams::GetHighestScoredTeam(highest);
        // A tie leaves winningTeam_ alone. If blue leads, red draws level and blue pulls ahead
        // again, nothing is announced; red going ahead is.
        if (leader == nullptr || leader->Id == winningTeam_) {
            return;
        }
        winningTeam_ = leader->Id;
        const std::string name =
            SetRichColor(ToUpper(teamText.Get(leader->Id)), teamTextColorHtml.Get(leader->Id));
        ShowTopText(FormatFirst(Translate(XIsLeading.key), name), LeadingDuration, false);
    });
}

void GameplayTextNotificationsUI::OnTargetScoreCountdownChange(double countdownTimestamp) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // The largest double brings no announcement, and a text already on display is left to run
        // out.
        if (countdownTimestamp == std::numeric_limits<double>::max()) {
            return;
        }
        float highest = 0.0f;
        Team* leader = Teams::GetHighestScoredTeam(highest);
        if (leader == nullptr) {
            return;
        }
        // The wording depends on the local player's side, but the colour is the leader's either
        // way: a trailing player is told to hurry in the opponents' colour.
        const std::string text = leader->Id == Teams::LocalTeam() ? WinningHoldPoints : LosingHurryUp;
        ShowTopText(SetRichColor(Translate(text), teamTextColorHtml.Get(leader->Id)), CountdownTextDuration,
                    true);
    });
}

void GameplayTextNotificationsUI::OnPlayerScoreChange(PlayerData* player, float score, float oldScore) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        ModeManagerBase* mode = ModeManagerBase::Inst();
        if (player == nullptr || mode == nullptr) {
            return;
        }
        const GameplayMode gameplayMode = mode->GetGameplayMode();
        if (!IsLocal(*player)) {
            // Of the other players' scores, football gains alone are announced; a falling or
            // unchanged score is not.
            if (gameplayMode != GameplayMode::Football || score <= oldScore) {
                return;
            }
            // Names go into the rich text as they are: shown literally.
            const std::string name =
                Engine::UI::RichText::Literal(player->Data.Get("player_name").value_or(std::string()));
            // The closing colour tag goes into the placeholder with the name, so the colour ends
            // right after it. In a translation with words before the name, those are coloured too.
            const std::string text = "<size=50><color=#" + teamTextColorHtml.Get(player->TeamID()) + ">" +
                                     FormatFirst(Translate(ScoredAGoalKey.key), name + "</color>") +
                                     "</size>";
            // The finished text is captured and not the player, whose data may be gone when the
            // delay ends.
            Engine::Ref<GameplayTextNotificationsUI> self = this;
            RunAfter(
                Host(),
                [self, text] {
                    if (GameplayTextNotificationsUI* ui = self.Get()) {
                        ui->ShowTopText(text, 0.0f, true);
                    }
                },
                HighlightDelay());
            return;
        }
        const float delta = score - oldScore;
        // A drop ends the series. Clearing the value along with the time means the next gain
        // starts from zero, even if it falls within the window counted from time 0.
        if (delta < 0.0f) {
            lastScoredTime_ = 0.0f;
            lastScoredValue_ = 0.0f;
            return;
        }
        // Small fractional gains show nothing and leave the series untouched. What passes rounds
        // to at least 1.
        if (delta < 0.9f) {
            return;
        }
        float value = static_cast<float>(Engine::Mathf::RoundToInt(delta));
        const float now = Engine::Time::time();
        // Gains in quick succession add up: 2 followed within the window by 1 shows 3. The time is
        // renewed with each gain, so a series may last longer than one window.
        if (now - lastScoredTime_ < ScoreSeriesWindow) {
            value += lastScoredValue_;
        }
        lastScoredValue_ = value;
        lastScoredTime_ = now;
        float delay = Character::SuperCoolEffect::IsPlaying() ? HighlightDelay() : 0.0f;
        const int count = static_cast<int>(value);
        std::string text;
        switch (gameplayMode) {
        case GameplayMode::Brawl:
            text = "+" + Repeat("<sprite name=star>", count);
            break;
        case GameplayMode::Chicken:
            text = "+" + Repeat("<sprite name=chicken>", count);
            break;
        // One crown is shown whatever the count, while stars and chickens are repeated: a count of
        // 3 gives three of them.
        case GameplayMode::Crown:
            text = "+<sprite name=crown>";
            break;
        case GameplayMode::Football:
            text = "<sprite name=football> " + Translate(GoalScoredKey.key) + " <sprite name=football>";
            // A goal waits whether or not the effect is already playing at this moment.
            delay = HighlightDelay();
            break;
        default:
            return;
        }
        ShowScoredNotification(text, ScoreSeriesWindow, delay);
    });
}

void GameplayTextNotificationsUI::ShowScoredNotification(const std::string& text, float duration,
                                                         float delay) {
    // The callback comes back in with a delay of 0, so a text is put off once. The check for a
    // visible text below is thus made when the text is due, not when the score came in.
    if (delay > 0.02f) {
        Engine::Ref<GameplayTextNotificationsUI> self = this;
        RunAfter(
            Host(),
            [self, text, duration] {
                if (GameplayTextNotificationsUI* ui = self.Get()) {
                    ui->ShowScoredNotification(text, duration, 0.0f);
                }
            },
            delay);
        return;
    }
    UI::UINotification* top = topTextNotification.Get();
    if (top == nullptr) {
        return;
    }
    const std::string shown = !top->labels.empty() && top->labels[0].Get() != nullptr
                                  ? top->labels[0]->GetTextValue()
                                  : std::string();
    // A text from another source stays up and the score is scheduled after it. An earlier score
    // text is replaced at once, so a series counts up on screen instead of queuing its steps.
    if (TopTextVisible() && shown != lastScoredTextValue_) {
        top->Schedule().SetLabelText(text).SetDuration(duration);
    } else {
        ShowTopText(text, duration, true);
    }
    // Remembered on both paths, so that a scheduled text is recognised as a score once it is on
    // display.
    lastScoredTextValue_ = text;
}

void GameplayTextNotificationsUI::FootballEvent(FootballEventType eventType, PlayerData* player) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // The local player's own interceptions alone count as saves here.
        if (eventType != FootballEventType::GoalInterception || player == nullptr || !IsLocal(*player)) {
            return;
        }
        ExtendedUINotification* note = topNotification.Get();
        if (note == nullptr) {
            return;
        }
        // The save has its own notification but gives way to the top text: while that is visible,
        // it goes through Schedule and not straight to Show.
        if (!TopTextVisible()) {
            note->Clear();
            note->SetLabelKey(GoalSaveKey, 0);
            note->Show(SaveDuration);
        } else {
            // Translated here, because this path passes finished text where the other passes a
            // key.
            note->Schedule().SetLabelText(Translate(GoalSaveKey.key)).SetDuration(SaveDuration);
        }
    });
}

void GameplayTextNotificationsUI::OnCharacterDestroyed(NetworkCharacter* character) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        ModeManagerBase* mode = ModeManagerBase::Inst();
        // Characters destroyed in the first second after the status change bring up no hourglass,
        // so a change of status that clears characters away does not set it off.
        if (character == nullptr || !character->IsControlledLocally() || !SceneData::HasInstanceCheck() ||
            mode == nullptr || mode->GetMatchStatus() != MatchStatus::Active ||
            mode->ElapsedSinceStatusChange() <= 1.0) {
            return;
        }
        const GameModeSettings& settings = mode->Settings();
        // Needs a mode that respawns in the current status and a wait worth showing: a delay of 1
        // s shows nothing, one of 1.5 s does.
        if (!EnumExtensions::IsFlagSet(settings.whenToRespawnCharacters, mode->GetMatchStatus()) ||
            settings.respawnDelay <= 1.0f) {
            return;
        }
        // While the highlight effect plays, the hourglass is held back. The Ref covers this object
        // being destroyed in the meantime.
        if (Character::SuperCoolEffect::IsPlaying()) {
            Engine::Ref<GameplayTextNotificationsUI> self = this;
            RunAfter(
                Host(),
                [self] {
                    if (GameplayTextNotificationsUI* ui = self.Get()) {
                        ui->ShowHourglass();
                    }
                },
                1.2f);
            return;
        }
        ShowHourglass();
    });
}

void GameplayTextNotificationsUI::ShowHourglass() {
    ModeManagerBase* mode = ModeManagerBase::Inst();
    // Read again here, since the mode may be gone after the delay; the length is then 0. The
    // notification and its timer get the same length, so they end together.
    const float delay = mode != nullptr ? mode->Settings().respawnDelay : 0.0f;
    if (hourglassNotification.Get() != nullptr) {
        hourglassNotification->Show(delay);
    }
    if (hourglassTimer.Get() != nullptr) {
        hourglassTimer->Begin(delay);
    }
}

} // namespace Vorn::Gameplay::Hud
