/*
 * Fills the two card lists from the players on record, shows the intro element and waits in a
 * coroutine before calling the completion handler. A card's active flag doubles as its
 * reservation: GetEmptyOne sets it and OnHide clears it, so the element has to be hidden between
 * intros for cards to be free again. routine_ holds the wait in progress, which lets a new start
 * replace it.
 */
#include "presentation/hud/TeamIntroUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/GameModeSettings.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/PlayerVisualizerUI.h"
#include "ui/UIElementBase.h"

#include <string>

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& TeamIntroUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &TeamIntroUI::uiElement)
                                  .Field("localPlayers", &TeamIntroUI::localPlayers)
                                  .Field("opponentPlayers", &TeamIntroUI::opponentPlayers);
    return table;
}

TeamIntroUI& TeamIntroUI::operator=(const TeamIntroUI& other) {
    UIModule::operator=(other);
    uiElement = other.uiElement;
    localPlayers = other.localPlayers;
    opponentPlayers = other.opponentPlayers;
    return *this;
}

void TeamIntroUI::Awake() {
    if (uiElement.Get() != nullptr) {
        uiElement->onHideEvents.Add(Engine::Action<>::Bind<&TeamIntroUI::OnHide>(this));
    }
}

void TeamIntroUI::OnDestroy() {
    if (uiElement.Get() != nullptr) {
        uiElement->onHideEvents.Remove(Engine::Action<>::Bind<&TeamIntroUI::OnHide>(this));
    }
}

// Activating the card here is what claims it, so the next call moves on: with the first of three
// cards active, the second is returned. activeSelf ignores inactive parents, so cards can be
// claimed before the element is shown.
PlayerVisualizerUI* TeamIntroUI::GetEmptyOne(const std::vector<Engine::Ref<PlayerVisualizerUI>>& list) {
    for (const Engine::Ref<PlayerVisualizerUI>& card : list) {
        if (card.Get() != nullptr && !card->gameObject()->activeSelf()) {
            card->gameObject()->SetActive(true);
            return card.Get();
        }
    }
    return nullptr;
}

void TeamIntroUI::OnHide() {
    for (const auto* list : {&localPlayers, &opponentPlayers}) {
        for (const Engine::Ref<PlayerVisualizerUI>& card : *list) {
            if (card.Get() != nullptr) {
                card->gameObject()->SetActive(false);
            }
        }
    }
}

void TeamIntroUI::StartTeamIntro(const GameModeSettings& settings, Engine::Action<> onComplete) {
    // Stopping the earlier wait also drops its completion handler, which is then not called.
    if (routine_) {
        StopCoroutine(routine_);
        routine_ = {};
    }
    // Such a short duration skips the intro: 0.005 completes at once, without claiming cards or
    // showing the element.
    if (settings.teamIntroDuration < 0.01f) {
        SharedUtility::Tools::SafeInvoke(onComplete);
        return;
    }
    const std::uint8_t localTeam = Teams::LocalTeam();
    for (PlayerData* record : PlayerData::Created) {
        PlayerVisualizerUI* card =
            GetEmptyOne(record->TeamID() == localTeam ? localPlayers : opponentPlayers);
        // A full list costs only this player's card; the remaining players and the timer carry on.
        if (card == nullptr) {
            Engine::Debug::LogError("Empty element is not found " + std::to_string(record->TeamID()));
            continue;
        }
        card->Visualize(*record);
    }
    if (uiElement.Get() != nullptr) {
        uiElement->Show();
    }
    routine_ = StartCoroutine(IntroRoutine(settings.teamIntroDuration, std::move(onComplete)));
}

Engine::Routine TeamIntroUI::IntroRoutine(float duration, Engine::Action<> onComplete) {
    co_await Engine::WaitForSeconds(duration);
    // Cleared before the handler runs, because the handler may start another intro, whose new
    // routine_ must not be overwritten afterwards.
    routine_ = {};
    SharedUtility::Tools::SafeInvoke(onComplete);
}

} // namespace Vorn::Gameplay::Hud
