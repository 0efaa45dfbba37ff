/*
 * Runs the reroll window for one mission, from opening it to writing the replacement into its set.
 * Visualize copies the card's mission into current, and a button leads to RerollRoutine, at once
 * when free or after the charge when paid. The routine draws a mission into rerollResult and plays
 * the animation, but leaves the set alone. Only hiding the window calls ApplyResult, which swaps
 * the mission, saves and notifies. Until then current still describes the old mission.
 */
#include "missions/screen/MissionRerollUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "missions/MissionManager.h"
#include "missions/MissionsTitle.h"
#include "missions/screen/MissionDraw.h"
#include "missions/screen/MissionPayment.h"
#include "missions/screen/MissionsUI.h"
#include "online/LumioTime.h"
#include "online/containers/Title.h"
#include "ui/localization/Localization.h"

#include <algorithm>

namespace Vorn::Gameplay::Missions {

using Lumio::Shared::Models::StoreCurrency;
using Networking::Title;

namespace {

// Switches the whole game object, so everything attached to it appears or disappears too.
void ShowInWindow(Engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

// Finds the set that holds the mission now; null when there is no manager, so callers test the
// result.
MissionContainer* ContainerOf(std::int32_t missionId) {
    return MissionManager::HasInstanceCheck() ? MissionManager::Inst()->FindContainer(missionId) : nullptr;
}

} // namespace

MissionRerollUI& MissionRerollUI::operator=(const MissionRerollUI& other) {
    // Only the base part and designer fields are copied. The current mission, a pending result and
    // the initialised state stay as they are in the target.
    MonoModuleBase::operator=(other);
    uiElement = other.uiElement;
    rerollsText = other.rerollsText;
    fromMission = other.fromMission;
    toMission = other.toMission;
    rerollAnimation = other.rerollAnimation;
    gemsButton = other.gemsButton;
    adButton = other.adButton;
    freeButton = other.freeButton;
    rerollSFX = other.rerollSFX;
    rerollFinishedSFX = other.rerollFinishedSFX;
    return *this;
}

const Engine::FieldTable& MissionRerollUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &MissionRerollUI::uiElement)
                                  .Field("rerollsText", &MissionRerollUI::rerollsText)
                                  .Field("fromMission", &MissionRerollUI::fromMission)
                                  .Field("toMission", &MissionRerollUI::toMission)
                                  .Field("rerollAnimation", &MissionRerollUI::rerollAnimation)
                                  .Field("gemsButton", &MissionRerollUI::gemsButton)
                                  .Field("adButton", &MissionRerollUI::adButton)
                                  .Field("freeButton", &MissionRerollUI::freeButton)
                                  .Field("rerollSFX", &MissionRerollUI::rerollSFX)
                                  .Field("rerollFinishedSFX", &MissionRerollUI::rerollFinishedSFX);
    return table;
}

void MissionRerollUI::OnInitialize() {
    // The handlers below are added to event lists, so a second run would register them twice and
    // one free click would use up two rerolls.
    if (initialised_) {
        return;
    }
    initialised_ = true;
    if (auto* element = uiElement.Get()) {
        element->onHideEvents.Add(Engine::Action<>::Bind<&MissionRerollUI::OnHide>(this));
        canvasGroup = element->gameObject()->GetComponent<Engine::UI::CanvasGroup>();
    }
    if (auto* button = gemsButton.Get()) {
        button->SetCurrency(StoreCurrency::GE);
        button->SetCallback(Engine::Action<>::Bind<&MissionRerollUI::GemsReroll>(this));
    }
    if (auto* button = adButton.Get()) {
        button->SetCallback(Engine::Action<>::Bind<&MissionRerollUI::AdReroll>(this));
    }
    if (auto* button = freeButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&MissionRerollUI::FreeReroll>(this));
    }
}

void MissionRerollUI::OnDestroy() {
    // Handlers were added only if OnInitialize ran. The element can outlive this object, so its
    // hide event must not keep a call to it.
    if (initialised_) {
        if (auto* element = uiElement.Get()) {
            element->onHideEvents.Remove(Engine::Action<>::Bind<&MissionRerollUI::OnHide>(this));
        }
    }
    MonoModuleBase::OnDestroy();
}

void MissionRerollUI::Visualize(MissionVisualizer* card) {
    if (card == nullptr || !card->Mission()) {
        return;
    }
    // A copy, not a pointer to the card's data: the window works on it over many frames while the
    // card may be given another mission.
    current = *card->Mission();
    if (auto* element = uiElement.Get()) {
        element->Show();
    }
    // The stored history is brought up to the server's time before UpdateButtons reads it, and
    // written back only if that changed something. Moving this below UpdateButtons would show the
    // buttons for the old history.
    const auto history = RerollAllowance::StoredHistory();
    const auto opened = RerollAllowance::Opened(history, Networking::LumioTime::ServerUtc());
    if (!(opened == history)) {
        RerollAllowance::StoreHistory(opened);
    }
    if (auto* from = fromMission.Get()) {
        from->Visualize(&*current);
    }
    ShowInWindow(toMission.Get(), false);
    ShowInWindow(rerollAnimation.Get(), true);
    UpdateButtons();
}

void MissionRerollUI::UpdateButtons() {
    const auto& ads = Title::Settings::Ads().Value;
    // One answer decides all three buttons: the advert and gems buttons appear together under the
    // paid flag, and the free one has its own.
    const auto buttons = RerollAllowance::Buttons(RerollAllowance::StoredHistory(), ads);
    if (auto* button = gemsButton.Get()) {
        button->SetCurrency(StoreCurrency::GE);
        button->SetPrice(static_cast<float>(ads.adToGemsRate));
    }
    ShowInWindow(freeButton.Get(), buttons.free);
    ShowInWindow(adButton.Get(), buttons.paid);
    ShowInWindow(gemsButton.Get(), buttons.paid);
    if (auto* text = rerollsText.Get()) {
        text->SetTextValue(RerollAllowance::Caption(UI::Localization::Translate("Reroll"), buttons));
    }
}

void MissionRerollUI::FreeReroll() {
    // A click during a running animation is ignored, so it neither uses up a free reroll nor
    // starts a second routine.
    if (!current || rolling_) {
        return;
    }
    auto history = RerollAllowance::StoredHistory();
    history.free += 1;
    RerollAllowance::StoreHistory(history);
    StartReroll();
    // Reported with the mission being replaced: current changes only in Visualize and ApplyResult,
    // so its tracker is still the old one here.
    RaiseReroll(FreePayment);
}

void MissionRerollUI::GemsReroll() {
    PaidReroll("GE", Title::Settings::Ads().Value.adToGemsRate);
}

void MissionRerollUI::AdReroll() {
    PaidReroll("AD", 1);
}

void MissionRerollUI::PaidReroll(const std::string& currency, std::int32_t amount) {
    if (!current) {
        return;
    }
    // The backend takes the price; the draw waits for its word, as the bonus mission does.
    const Engine::Ref<MissionRerollUI> self = this;
    // The strong checks are made when the answer arrives, since the window object may be gone by
    // then. The currency is captured by value because the parameter can refer to a temporary
    // string.
    MissionPayment::Charge(currency, amount, Engine::Action<>([self, currency] {
                               if (self && self->current) {
                                   self->Reroll();
                                   self->RaiseReroll(currency);
                               }
                           }));
}

void MissionRerollUI::Reroll() {
    auto history = RerollAllowance::StoredHistory();
    // Paid rerolls have their own counter; FreeReroll raises history.free instead and skips this
    // method.
    history.rerolls += 1;
    RerollAllowance::StoreHistory(history);
    StartReroll();
}

void MissionRerollUI::RaiseReroll(const std::string& payment) const {
    MissionContainer* container = current ? ContainerOf(current->id) : nullptr;
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMissionReroll,
                                     container ? container->SaveKey : std::string(), payment,
                                     current ? current->tracker.value_or("") : std::string());
}

void MissionRerollUI::StartReroll() {
    StartCoroutine(RerollRoutine());
}

Engine::Routine MissionRerollUI::RerollRoutine() {
    MissionContainer* container = current ? ContainerOf(current->id) : nullptr;
    const auto& buckets = MissionsTitle::Missions().Value;
    // Checked before the lookup by key, as at() throws for a set that has no pool. Leaving here
    // happens before input is locked, so nothing has to be undone.
    if (container == nullptr || !buckets.contains(container->SaveKey)) {
        Engine::Debug::LogError("Unable to reroll: no mission set or pool for this mission");
        co_return;
    }
    // The set still holds the old mission, so rolling again before closing excludes the same
    // trackers as the first time, and the newer draw replaces the pending one.
    const auto drawn = MissionDraw::Reroll(buckets.at(container->SaveKey).generators, container->Missions(),
                                           current->tracker.value_or(""), MissionUnlocks::Player());
    if (drawn) {
        rerollResult = drawn;
        // The result card is filled while the animation is still to come, so it is ready to be
        // revealed at the end.
        if (auto* to = toMission.Get()) {
            to->Visualize(&*rerollResult);
        }
    }
    ShowInWindow(toMission.Get(), false);
    ShowInWindow(rerollAnimation.Get(), true);
    // A paid reroll may be answered after the player closed the window, so it is brought back to
    // show the result.
    if (auto* element = uiElement.Get(); element && !element->IsVisible()) {
        element->Show();
    }
    rerollSFX.Play();
    // Input and rolling_ are set here and released after the loop. A new exit between the two
    // points must release both, or the window would stay locked.
    SetInput(false);
    rolling_ = true;
    if (auto* animation = rerollAnimation.Get()) {
        animation->DORestart();
        // Waits frame by frame without blocking the game. With no animation object the routine
        // goes straight on to the result.
        while (animation && animation->IsPlaying()) {
            co_await Engine::NextFrame{};
        }
    }
    rolling_ = false;
    ShowInWindow(toMission.Get(), true);
    ShowInWindow(rerollAnimation.Get(), false);
    rerollFinishedSFX.Play();
    SetInput(true);
    // The counters changed when the reroll was started, so the caption and the choice of buttons
    // are worked out again.
    UpdateButtons();
}

void MissionRerollUI::SetInput(bool enabled) {
    if (auto* group = canvasGroup.Get()) {
        // Both are switched together: the first controls whether the controls react, the second
        // whether the group catches pointer hits.
        group->SetInteractable(enabled);
        group->SetBlocksRaycasts(enabled);
    }
}

void MissionRerollUI::OnHide() {
    // Closing the window is what accepts the drawn mission; there is no separate confirmation.
    ApplyResult();
}

void MissionRerollUI::ApplyResult() {
    if (!rerollResult || !current) {
        rerollResult.reset();
        return;
    }
    // Copied out and cleared before anything else runs, so a further hide finds no result and
    // cannot apply it twice.
    const Lumio::Custom::Mission drawn = *rerollResult;
    rerollResult.reset();
    MissionContainer* container = ContainerOf(current->id);
    if (container == nullptr) {
        return;
    }
    auto& missions = container->Missions();
    const std::int32_t id = current->id;
    // Searched by id because the list may have been sorted or changed since the window opened. If
    // the mission is no longer there, the result is dropped and the set stays unchanged.
    const auto at =
        std::find_if(missions.begin(), missions.end(), [id](const auto& m) { return m.id == id; });
    if (at == missions.end()) {
        return;
    }
    *at = drawn;
    // From here on lookups use the new mission's id; the old one is no longer in the set.
    current = drawn;
    // Only the changed set is saved, and listeners are told afterwards, so they react to a list
    // that already holds the replacement in the old one's position.
    MissionManager::Inst()->Save({container->SaveKey});
    container->RaiseOnUpdated();
}

} // namespace Vorn::Gameplay::Missions
