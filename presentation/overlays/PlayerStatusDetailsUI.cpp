/*
 * Writes the game mode's detail for one player into the status overlay's top text and top image.
 * StartRoutine waits until the hero is ready, finds the player's record and subscribes to one
 * event according to the mode: score changes, race list updates or goalkeeper changes. The
 * handlers are called for other players' changes too, so each picks out what concerns its own
 * playerData. OnDestroy has to take the handlers off again, since the events are static and
 * outlive the overlay.
 */
#include "presentation/overlays/PlayerStatusDetailsUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/core/TaskMaster.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/arena/PlayerProgress.h"
#include "match/modes/football/FootballModeEvents.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "presentation/overlays/PlayerStatusUI.h"

#include <cmath>

namespace Vorn::Gameplay {
namespace {

using ScoreHandler = Engine::Action<PlayerData*, float, float>;
using RaceHandler = Engine::Action<>;
using GoalkeeperHandler = Engine::Action<int, PlayerData*, PlayerData*>;

// One star is 18 characters of markup, which matters for the buffer reserved in Awake.
constexpr std::string_view Star = "<sprite name=star>";

} // namespace

// Created on first use and shared by all overlays, so they add to the same count.
const SharedUtility::PersistentInt& PlayerStatusDetailsUI::ShowGoalkeeperLabelCount() {
    static const SharedUtility::PersistentInt count("gk_lbl_count");
    return count;
}

// The text buffer and the cached sprite are not copied; each instance makes its own sprite on
// first use.
PlayerStatusDetailsUI& PlayerStatusDetailsUI::operator=(const PlayerStatusDetailsUI& other) {
    Behaviour::operator=(other);
    goalkeeperIcon = other.goalkeeperIcon;
    statusUI = other.statusUI;
    goalkeeperKey = other.goalkeeperKey;
    return *this;
}

const Engine::FieldTable& PlayerStatusDetailsUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("goalkeeperIcon", &PlayerStatusDetailsUI::goalkeeperIcon)
                                  .Field("statusUI", &PlayerStatusDetailsUI::statusUI)
                                  .Field("goalkeeperKey", &PlayerStatusDetailsUI::goalkeeperKey);
    return table;
}

bool PlayerStatusDetailsUI::ScoreText(float score, std::string& into) {
    // Clearing first means that a false result leaves the text empty.
    into.clear();
    if (score < 0.9f) {
        return false;
    }
    // Each star goes in front, so full rows of five end up at the bottom, next to the head.
    const int stars = static_cast<int>(std::floor(score));
    for (int star = 1; star <= stars; ++star) {
        // A break goes in before stars 6, 11 and so on. A score of 7 gives two stars, a break,
        // then five stars. Without star > 1 the first star would also get a break, as 0 % 5 is 0.
        if (star > 1 && (star - 1) % 5 == 0) {
            into.insert(0, "<br>");
        }
        into.insert(0, Star);
    }
    // Inserted last, so it stands in front and sets the size for all rows.
    into.insert(0, "<size=30>");
    return true;
}

// Cached so that SetTopImage and RemoveTopImage are given the same sprite object. The icon name is
// read once, when the sprite is made.
const std::shared_ptr<Engine::Sprite>& PlayerStatusDetailsUI::GoalkeeperSprite() {
    if (!goalkeeperSprite_) {
        goalkeeperSprite_ = Engine::Sprite::Create(nullptr, Engine::SpriteRect{});
        goalkeeperSprite_->SetName(goalkeeperIcon);
    }
    return goalkeeperSprite_;
}

void PlayerStatusDetailsUI::Awake() {
    // Enough for ten stars: 9 characters for the size tag, 180 for the stars and 4 for one break
    // make 193.
    stringBuilder_.reserve(200);
    if (!statusUI) {
        statusUI = Engine::Ref<PlayerStatusUI>(GetComponent<PlayerStatusUI>());
    }
    // Settled once per overlay: a stored count of 29 still allows the label, 30 does not. Showings
    // counted later do not change it for this instance.
    showGKLabel = ShowGoalkeeperLabelCount().Value() < GoalkeeperLabelShowings;
}

void PlayerStatusDetailsUI::Start() {
    StartCoroutine(StartRoutine());
}

Engine::Routine PlayerStatusDetailsUI::StartRoutine() {
    if (!statusUI) {
        co_return;
    }
    Networking::NetworkPlayerEventTrigger* trigger = statusUI->Trigger();
    // Held as a checked reference because the hero can disappear while the routine waits below.
    // The loop then ends, no record is found and the routine stops.
    const Engine::Ref<Character::Hero> hero(
        trigger != nullptr ? dynamic_cast<Character::Hero*>(trigger->Hero()) : nullptr);
    if (!hero) {
        co_return;
    }
    while (hero && !hero->IsReady()) {
        co_await Engine::NextFrame{};
    }
    Networking::NetworkCharacter* character = hero ? hero->Character() : nullptr;
    playerData = Engine::Ref<PlayerData>(character != nullptr ? dynamic_cast<PlayerData*>(character->Data())
                                                              : nullptr);
    if (!playerData || !statusUI) {
        co_return;
    }
    // character is not null here, since playerData could only be filled through it.
    if (character->IsControlledLocally() && statusUI->topText) {
        // Two yoyo loops of 0.15 s grow the text to 1.6 and bring it back within 0.3 s. Only the
        // local player's overlay gets this tween; on others the handle stays empty and
        // OnPlayerScoreChange skips it.
        yoyoTextTween = Engine::Tweens::Scale(statusUI->topText->transform(), 1.6f, 0.15f)
                            .SetEase(Engine::Ease::InOutCubic)
                            .SetLoops(2, Engine::LoopType::Yoyo)
                            .SetAutoPlay(false)
                            .SetAutoKill(false);
    }
    ModeManagerBase* manager = ModeManagerBase::Inst();
    // Ignored players get no subscription, so their overlay shows no detail.
    if (manager == nullptr || playerData->IsIgnored()) {
        co_return;
    }
    switch (manager->GetGameplayMode()) {
    case GameplayMode::Brawl:
        ModeEventsBase::OnPlayerScoreChange.Add(
            ScoreHandler::Bind<&PlayerStatusDetailsUI::OnPlayerScoreChange>(this));
        break;
    case GameplayMode::Race:
        PlayerProgress::OnListUpdated.Add(
            RaceHandler::Bind<&PlayerStatusDetailsUI::UpdateRacePositionInfo>(this));
        // Called once by hand so that the position shows before the next list update.
        UpdateRacePositionInfo();
        break;
    case GameplayMode::Football:
        FootballModeEvents::OnGoalkeeperChanged.Add(
            GoalkeeperHandler::Bind<&PlayerStatusDetailsUI::OnGoalkeeperChanged>(this));
        // With no new goalkeeper given, this call clears the top text and takes the mark off, so
        // the overlay starts without either.
        OnGoalkeeperChanged(playerData->TeamID(), nullptr, nullptr);
        break;
    default:
        break;
    }
}

// The event reports every player's score, so those of others are dropped before the overlay is
// touched.
void PlayerStatusDetailsUI::OnPlayerScoreChange(PlayerData* player, float score, float) {
    if (player == nullptr || player != playerData.Get() || !statusUI) {
        return;
    }
    if (yoyoTextTween) {
        yoyoTextTween.Restart();
    }
    statusUI->SetTopImage(nullptr);
    // Below 0.9 there is no star line, and the text is removed instead of being left at its old
    // value.
    if (!ScoreText(score, stringBuilder_)) {
        statusUI->SetTopText(std::nullopt);
        return;
    }
    statusUI->SetTopText(stringBuilder_);
}

void PlayerStatusDetailsUI::UpdateRacePositionInfo() {
    if (!playerData || !statusUI) {
        return;
    }
    // The place in the list is the race position: index 0 reads "#1". A player who is not in the
    // list gets no text.
    for (std::size_t at = 0; at < PlayerProgress::List.size(); ++at) {
        if (PlayerProgress::List[at].player.Get() == playerData.Get()) {
            stringBuilder_ = "<size=30>#" + std::to_string(at + 1) + "</size>";
            statusUI->SetTopText(stringBuilder_);
            return;
        }
    }
    statusUI->SetTopText(std::nullopt);
}

void PlayerStatusDetailsUI::OnGoalkeeperChanged(int teamId, PlayerData*, PlayerData* newGoalkeeper) {
    if (!playerData || !statusUI || teamId != playerData->TeamID()) {
        return;
    }
    // Reached by each teammate who is not the new goalkeeper, which includes the one just
    // replaced. Changes in the other team were turned away above.
    if (newGoalkeeper != playerData.Get()) {
        statusUI->SetTopText(std::nullopt);
        statusUI->RemoveTopImage(GoalkeeperSprite());
        return;
    }
    statusUI->SetTopImage(GoalkeeperSprite());
    if (!showGKLabel || !playerData->IsControlledLocally()) {
        return;
    }
    // Counted at each showing, and only for the local player, as the test above lets nobody else
    // through.
    ShowGoalkeeperLabelCount().SetValue(ShowGoalkeeperLabelCount().Value() + 1);
    statusUI->SetTopText("<size=35>" + goalkeeperKey.TryGetValue(goalkeeperKey.key) + "<br><br><br>");
    // The delayed task holds the overlay and not this object, so the label is still taken down if
    // this component goes first.
    const Engine::Ref<PlayerStatusUI> overlay = statusUI;
    SharedUtility::TaskMaster::AddDelayed(
        [overlay] {
            if (overlay) {
                overlay->SetTopText(std::nullopt);
            }
        },
        GoalkeeperLabelDuration);
}

// Removes all three handlers whatever the mode was, so the choice made in StartRoutine need not be
// remembered. It also runs when that routine stopped before subscribing.
void PlayerStatusDetailsUI::Unsubscribe() {
    ModeEventsBase::OnPlayerScoreChange.Remove(
        ScoreHandler::Bind<&PlayerStatusDetailsUI::OnPlayerScoreChange>(this));
    PlayerProgress::OnListUpdated.Remove(
        RaceHandler::Bind<&PlayerStatusDetailsUI::UpdateRacePositionInfo>(this));
    FootballModeEvents::OnGoalkeeperChanged.Remove(
        GoalkeeperHandler::Bind<&PlayerStatusDetailsUI::OnGoalkeeperChanged>(this));
}

void PlayerStatusDetailsUI::OnDestroy() {
    Unsubscribe();
    yoyoTextTween.Kill();
}

} // namespace Vorn::Gameplay
