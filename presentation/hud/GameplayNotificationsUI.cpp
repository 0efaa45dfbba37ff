/*
 * Turns match events into rows of icons for one team. Each announcement of the game mode renews
 * the subscriptions that the mode's settings allow. The handlers filter by team and by local
 * player, then ShowBasic or ShowDetailed makes room with CheckOverflow, takes a row from
 * GetNextFromList and fills its images. Both of those read a row's sibling index as its age, so a
 * row has to move to the end whenever it is reused.
 */
#include "presentation/hud/GameplayNotificationsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/DamageInfo.h"
#include "match/EnumExtensions.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "match/modes/chicken/ChickenArenaBase.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/football/FootballEventType.h"
#include "match/modes/football/FootballModeEvents.h"
#include "presentation/ISpriteProvider.h"
#include "presentation/hud/HudTools.h"
#include "ui/UINotification.h"

namespace Vorn::Gameplay::Hud {
namespace {

using KnockHandler = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;

// Asks for the final hidden state, so a row in some other state is not taken as free. A row
// without an element counts as hidden here and as not showing in Shows.
bool FullyHidden(const UI::UINotification& note) {
    const UI::UIElementBase* element = note.Element();
    return element == nullptr || element->State() == UI::ElementState::InVisiable;
}

bool Shows(const UI::UINotification& note) {
    const UI::UIElementBase* element = note.Element();
    return element != nullptr && element->IsVisible();
}

} // namespace

const Engine::FieldTable& GameplayNotificationsUI::DesignerFields() {
    using G = GameplayNotificationsUI;
    static const auto table = Engine::FieldTable()
                                  .Field("basicNotes", &G::basicNotes)
                                  .Field("detailedNotes", &G::detailedNotes)
                                  .Field("maxLimitAtAtime", &G::maxLimitAtAtime)
                                  .Field("targetID", &G::targetID)
                                  .Field("teamIdReference", &G::teamIdReference);
    return table;
}

// The lists hold references, so after the assignment both objects point at the same rows. Event
// subscriptions are not touched.
GameplayNotificationsUI& GameplayNotificationsUI::operator=(const GameplayNotificationsUI& other) {
    Behaviour::operator=(other);
    basicNotes = other.basicNotes;
    detailedNotes = other.detailedNotes;
    maxLimitAtAtime = other.maxLimitAtAtime;
    targetID = other.targetID;
    teamIdReference = other.teamIdReference;
    return *this;
}

std::uint8_t GameplayNotificationsUI::TargetTeamId() const {
    // Exact takes targetID as the team id itself; another type is translated by Teams. It is
    // worked out anew for each event, not stored at start.
    return teamIdReference == Character::TeamGraphics::ReferenceType::Exact
               ? targetID
               : Teams::GetLocalizedIndex(targetID);
}

void GameplayNotificationsUI::Awake() {
    ModeEventsBase::OnGameplayModeChanged.Add(
        Engine::Action<GameplayMode>::Bind<&GameplayNotificationsUI::OnGameplayModeChanged>(this));
    // The mode may have been announced before this object woke, and that event will not come again
    // for it. Calling the handler directly catches up.
    if (ModeManagerBase* mode = ModeManagerBase::Inst()) {
        OnGameplayModeChanged(mode->GetGameplayMode());
    }
}

void GameplayNotificationsUI::OnDestroy() {
    ModeEventsBase::OnGameplayModeChanged.Remove(
        Engine::Action<GameplayMode>::Bind<&GameplayNotificationsUI::OnGameplayModeChanged>(this));
    // When removing, the mode and the flags have no effect, so these two values are mere fillers
    // and all five handlers go.
    Subscribe(false, GameplayMode::Practice, static_cast<GameplayNotification>(0xff));
}

// Adding needs the flag and, for football, crown and chicken, the matching mode as well; removing
// takes each branch regardless. In Football with PlayerKilled and CrownTaken set, the kill handler
// is the one added. A new event needs its branch here, so that both directions stay in step.
void GameplayNotificationsUI::Subscribe(bool add, GameplayMode mode, GameplayNotification shown) {
    using G = GameplayNotificationsUI;
    const auto on = [&](GameplayNotification flag) { return !add || EnumExtensions::IsFlagSet(shown, flag); };
    if (on(GameplayNotification::PlayerKnockOut)) {
        ToggleHandler(ModeEventsBase::OnPlayerKnockedOut, KnockHandler::Bind<&G::OnPlayerKnockOut>(this),
                      add);
    }
    if (on(GameplayNotification::PlayerKilled)) {
        ToggleHandler(ModeEventsBase::OnPlayerKilled, KnockHandler::Bind<&G::OnPlayerKilled>(this), add);
    }
    if ((!add || mode == GameplayMode::Football) && on(GameplayNotification::FootballScored)) {
        ToggleHandler(FootballModeEvents::OnFootballEvent,
                      Engine::Action<FootballEventType, PlayerData*>::Bind<&G::OnFootballEvent>(this), add);
    }
    if ((!add || mode == GameplayMode::Crown) && on(GameplayNotification::CrownTaken)) {
        ToggleHandler(
            CrownModeEvents::OnCrownOwnerChanged,
            Engine::Action<PlayerData*, PlayerData*, CrownObject*>::Bind<&G::OnCrownOwnerChanged>(this), add);
    }
    if ((!add || mode == GameplayMode::Chicken) && on(GameplayNotification::ChickenDelivered)) {
        ToggleHandler(
            ChickenModeEvents::OnChickenEnteredBase,
            Engine::Action<PlayerData*, ChickenObject*, ChickenArenaBase*>::Bind<&G::OnChickenEnteredBase>(
                this),
            add);
    }
}

void GameplayNotificationsUI::OnGameplayModeChanged(GameplayMode mode) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        ModeManagerBase* manager = ModeManagerBase::Inst();
        // Without a manager there are no settings to read, and the present subscriptions stay as
        // they are.
        if (manager == nullptr) {
            return;
        }
        // Announced once per match; a repeat must not double the handlers.
        Subscribe(false, mode, GameplayNotification::None);
        Subscribe(true, mode, manager->Settings().showNotifications);
    });
}

std::string GameplayNotificationsUI::PortraitOf(const PlayerData& player) {
    return player.Data.Get("costume").value_or(player.HeroId());
}

void GameplayNotificationsUI::LoadInto(UI::UINotification& note, const std::string& spriteId, int index) {
    // The callback holds a reference instead of the bare pointer, so a sprite that arrives after
    // the row is destroyed is dropped.
    Engine::Ref<UI::UINotification> target = &note;
    ISpriteProvider::Get().TryLoad(spriteId, [target, index](std::shared_ptr<Engine::Sprite> sprite) {
        if (UI::UINotification* shown = target.Get()) {
            shown->SetImage(std::move(sprite), index);
        }
    });
}

UI::UINotification*
GameplayNotificationsUI::GetNextFromList(const std::vector<Engine::Ref<UI::UINotification>>& list) {
    UI::UINotification* chosen = nullptr;
    // The first fully hidden row in list order wins, whatever its sibling index.
    for (const auto& ref : list) {
        if (ref.Get() != nullptr && FullyHidden(*ref)) {
            chosen = ref.Get();
            break;
        }
    }
    if (chosen == nullptr) {
        // With no free row, the lowest sibling index marks the row that was moved to the end
        // longest ago. Rows at 4, 2 and 3 give the one at 2. Empty references are passed over, and
        // a list without usable rows gives null.
        for (const auto& ref : list) {
            if (ref.Get() != nullptr && (chosen == nullptr || ref->transform()->GetSiblingIndex() <
                                                                  chosen->transform()->GetSiblingIndex())) {
                chosen = ref.Get();
            }
        }
    }
    if (chosen != nullptr) {
        chosen->Hide();
        // This move is what makes the sibling index an age. Without it, a full list would hand out
        // the same row again and again.
        chosen->transform()->SetAsLastSibling();
    }
    return chosen;
}

void GameplayNotificationsUI::CheckOverflow() {
    int visible = 0;
    UI::UINotification* oldest = nullptr;
    // Basic and detailed rows share one limit. Comparing their sibling indices gives the older row
    // as long as they lie under the same parent.
    for (const auto* list : {&basicNotes, &detailedNotes}) {
        for (const auto& ref : *list) {
            if (ref.Get() == nullptr || !Shows(*ref)) {
                continue;
            }
            ++visible;
            if (oldest == nullptr ||
                ref->transform()->GetSiblingIndex() < oldest->transform()->GetSiblingIndex()) {
                oldest = ref.Get();
            }
        }
    }
    // The new row is still to come, so reaching the limit is enough: with a limit of 3 and 3 rows
    // showing, one is hidden and the new row makes 3 again.
    if (visible >= maxLimitAtAtime && oldest != nullptr) {
        oldest->Hide();
    }
}

void GameplayNotificationsUI::ShowBasic(PlayerData& player, const std::string& playerAction) {
    CheckOverflow();
    UI::UINotification* note = GetNextFromList(basicNotes);
    if (note == nullptr) {
        return;
    }
    // Slot 0 takes the portrait when its load calls back, while the action icon in slot 1 is
    // fetched directly. The row is shown without waiting for the portrait.
    LoadInto(*note, PortraitOf(player), 0);
    note->SetImage(ISpriteProvider::Get().GetSprite(playerAction), 1);
    note->Show(0.0f);
}

void GameplayNotificationsUI::ShowDetailed(PlayerData& player1, const std::string& playerAction1,
                                           PlayerData& player2) {
    CheckOverflow();
    UI::UINotification* note = GetNextFromList(detailedNotes);
    if (note == nullptr) {
        return;
    }
    // The slots read from left to right as who, how and whom. The action goes through LoadInto
    // too, since OnDeed may pass an id from the player data instead of one of the icon constants.
    LoadInto(*note, PortraitOf(player1), 0);
    LoadInto(*note, playerAction1, 1);
    LoadInto(*note, PortraitOf(player2), 2);
    note->Show(0.0f);
}

void GameplayNotificationsUI::OnDeed(PlayerData* aggressor, PlayerData* victim, std::uint8_t damage,
                                     const char* icon) {
    ModeManagerBase* mode = ModeManagerBase::Inst();
    const bool brawl = mode != nullptr && mode->GetGameplayMode() == GameplayMode::Brawl;
    // In Brawl the local player's own deeds are left out, but deeds done to the local player still
    // appear.
    if (victim == nullptr || (brawl && aggressor != nullptr && IsLocal(*aggressor))) {
        return;
    }
    const std::uint8_t team = TargetTeamId();
    if (aggressor != nullptr) {
        // With an aggressor, the aggressor's team decides whether the row belongs to this feed;
        // the victim's team is not looked at.
        if (aggressor->TeamID() != team) {
            return;
        }
        std::string action = icon;
        const auto type = static_cast<Character::DamageType>(damage);
        // Wrapped in a string so that the text is compared and not the pointers. A paint knock-out
        // shows the weapon skin, else the weapon, else the plain icon; a paint kill keeps
        // DeathIcon.
        if (std::string(icon) == KnockOutIcon &&
            (type == Character::DamageType::PaintProjectile || type == Character::DamageType::PaintMelee)) {
            action = aggressor->Data.Get("paint_weapon_skin")
                         .value_or(aggressor->Data.Get("paint_weapon").value_or(KnockOutIcon));
        }
        ShowDetailed(*aggressor, action, *victim);
    } else if (victim->TeamID() != team) {
        // A deed without an aggressor goes to the feed of a team other than the victim's. In a
        // feed for team 1, a victim of team 2 is shown and one of team 1 is not.
        ShowBasic(*victim, icon);
    }
}

// Differs from OnPlayerKilled in the icon alone, which also switches on the paint lookup in
// OnDeed.
void GameplayNotificationsUI::OnPlayerKnockOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damage,
                                               std::uint8_t /*flags*/) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] { OnDeed(aggressor, victim, damage, KnockOutIcon); });
}

void GameplayNotificationsUI::OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damage,
                                             std::uint8_t /*flags*/) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] { OnDeed(aggressor, victim, damage, DeathIcon); });
}

void GameplayNotificationsUI::OnCrownOwnerChanged(PlayerData* newOwner, PlayerData* /*oldOwner*/,
                                                  CrownObject* /*crown*/) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // A null new owner shows nothing, nor does the local player's own capture.
        if (newOwner != nullptr && !IsLocal(*newOwner) && newOwner->TeamID() == TargetTeamId()) {
            ShowBasic(*newOwner, CrownIcon);
        }
    });
}

void GameplayNotificationsUI::OnChickenEnteredBase(PlayerData* player, ChickenObject* /*flag*/,
                                                   ChickenArenaBase* flagBase) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // The base must belong to the player's own team, so entering another team's base adds no
        // row.
        if (player != nullptr && !IsLocal(*player) && flagBase != nullptr &&
            flagBase->ownerId == player->TeamID() && player->TeamID() == TargetTeamId()) {
            ShowBasic(*player, ChickenIcon);
        }
    });
}

void GameplayNotificationsUI::OnFootballEvent(FootballEventType eventType, PlayerData* player) {
    // A handler of a shared event: a failure here must not end the raise for the others.
    Engine::Debug::Guarded([&] {
        // Other football events, such as an interception, add no row here.
        if (eventType == FootballEventType::Goal && player != nullptr && !IsLocal(*player) &&
            player->TeamID() == TargetTeamId()) {
            ShowBasic(*player, FootballIcon);
        }
    });
}

} // namespace Vorn::Gameplay::Hud
