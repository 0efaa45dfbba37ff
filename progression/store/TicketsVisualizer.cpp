#include "progression/store/TicketsVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/TaskMaster.h"
#include "menu/MenuManager.h"
#include "online/LumioManager.h"
#include "online/LumioTime.h"
#include "online/containers/Title.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationEvents.h"
#include "ui/localization/LocalizationOrder.h"

#include <algorithm>
#include <limits>

namespace Vorn::Game::Menu {

namespace {

using UserDataPtr = std::shared_ptr<Lumio::Shared::Models::UserDataModel>;

const Lumio::Shared::Models::CurrencyRechargeSettings* TicketRecharge() {
    const auto& settings = Networking::Title::Settings::CurrencyRecharge().Value;
    const auto found = settings.find("TI");
    return found != settings.end() ? &found->second : nullptr;
}

} // namespace

TicketsVisualizer& TicketsVisualizer::operator=(const TicketsVisualizer& other) {
    MonoSpawnable::operator=(other);
    ticketsText = other.ticketsText;
    rechargeText = other.rechargeText;
    return *this;
}

const Engine::FieldTable& TicketsVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("ticketsText", &TicketsVisualizer::ticketsText)
                                  .Field("rechargeText", &TicketsVisualizer::rechargeText);
    return table;
}

void TicketsVisualizer::Start() {
    timeFormat_.format = UI::FormatType::TimeDD_HH_MM;
    if (UI::LocalizedText* text = ticketsText.Get()) {
        onUpdatedTween_ =
            Engine::Tweens::PunchScale(text->transform(), Engine::Vector3(1, 1, 1), 0.25f, 10, 1.0f)
                .SetEase(Engine::Ease::InOutSine)
                .SetAutoKill(false)
                .SetAutoPlay(false);
    }
    UI::LocalizationEvents::OnLanguageChanged +=
        Engine::Action<UI::LanguagePreset*>::Bind<&TicketsVisualizer::OnLanguageChanged>(this);
    UI::LocalizationEvents::OnFontChanged +=
        Engine::Action<UI::FontPreset*>::Bind<&TicketsVisualizer::OnFontChanged>(this);
    if (Networking::LumioManager::HasInstance()) {
        auto* manager = Networking::LumioManager::Inst();
        manager->Inventory.Tickets.AddListener(
            Engine::Action<>::Bind<&TicketsVisualizer::OnTicketsUpdated>(this),
            Networking::ShouldRaise::IfUpdated);
        manager->User.Data.AddListener(
            Engine::Action<const UserDataPtr&>::Bind<&TicketsVisualizer::OnUserDataUpdated>(this),
            Networking::ShouldRaise::IfUpdated);
        listening_ = true;
    }
    Networking::Title::Settings::CurrencyRecharge().AddListener(
        Engine::Action<>::Bind<&TicketsVisualizer::OnTicketsUpdated>(this),
        Networking::ShouldRaise::IfUpdated);
    SharedUtility::TaskMaster::Inst()->Listeners.AddRepeating(
        this, RefreshSeconds, std::numeric_limits<std::int32_t>::max(), RefreshSeconds, GetInstanceID());
    MenuManager::IsReady().AddListener(
        Engine::Action<const bool&>::Bind<&TicketsVisualizer::OnMenuReady>(this),
        Networking::ShouldRaise::IfNonDefaultValue);
}

void TicketsVisualizer::OnDestroy() {
    MonoSpawnable::OnDestroy();
    onUpdatedTween_.Kill();
    UI::LocalizationEvents::OnLanguageChanged -=
        Engine::Action<UI::LanguagePreset*>::Bind<&TicketsVisualizer::OnLanguageChanged>(this);
    UI::LocalizationEvents::OnFontChanged -=
        Engine::Action<UI::FontPreset*>::Bind<&TicketsVisualizer::OnFontChanged>(this);
    MenuManager::IsReady().RemoveListener(
        Engine::Action<const bool&>::Bind<&TicketsVisualizer::OnMenuReady>(this));
    Networking::Title::Settings::CurrencyRecharge().RemoveListener(
        Engine::Action<>::Bind<&TicketsVisualizer::OnTicketsUpdated>(this));
    if (listening_ && Networking::LumioManager::HasInstance()) {
        auto* manager = Networking::LumioManager::Inst();
        manager->Inventory.Tickets.RemoveListener(
            Engine::Action<>::Bind<&TicketsVisualizer::OnTicketsUpdated>(this));
        manager->User.Data.RemoveListener(
            Engine::Action<const UserDataPtr&>::Bind<&TicketsVisualizer::OnUserDataUpdated>(this));
    }
    if (SharedUtility::TaskMaster::HasInstance()) {
        SharedUtility::TaskMaster::Inst()->Listeners.Remove(GetInstanceID());
    }
}

void TicketsVisualizer::OnUserDataUpdated(const UserDataPtr&) {
    EnsureTicketsAreUpToDate();
}

void TicketsVisualizer::OnMenuReady(const bool&) {
    EnsureTicketsAreUpToDate();
}

void TicketsVisualizer::OnLanguageChanged(UI::LanguagePreset*) {
    if (Networking::LumioManager::HasInstance()) {
        EnsureTicketsAreUpToDate();
    }
}

void TicketsVisualizer::OnFontChanged(UI::FontPreset*) {
    OnLanguageChanged(nullptr);
}

void TicketsVisualizer::OnTicketsUpdated() {
    if (!Networking::LumioManager::HasInstance()) {
        return;
    }
    const std::int32_t tickets = Networking::LumioManager::Inst()->Inventory.Tickets.Value;
    if (UI::LocalizedText* text = ticketsText.Get()) {
        const auto* recharge = TicketRecharge();
        text->SetTextValue(recharge != nullptr && recharge->isLimited
                               ? std::to_string(tickets) + "/" + std::to_string(recharge->limit)
                               : std::to_string(tickets));
    }
    if (onUpdatedTween_.IsActive()) {
        onUpdatedTween_.Restart();
    }
    EnsureTicketsAreUpToDate();
}

void TicketsVisualizer::EnsureTicketsAreUpToDate() {
    if (!MenuManager::IsReady().Value || !Networking::LumioManager::HasInstance()) {
        return;
    }
    auto* manager = Networking::LumioManager::Inst();
    const auto* recharge = TicketRecharge();
    if (recharge == nullptr) {
        Engine::Debug::LogError("Unable to get TI recharge settings");
        return;
    }
    UI::LocalizedText* text = rechargeText.Get();
    if (recharge->IsAtLimit(manager->Inventory.Tickets.Value)) {
        if (text != nullptr) {
            text->SetTextValue("");
            text->gameObject()->SetActive(false);
        }
        return;
    }
    std::int64_t lastUtc = 0;
    if (const UserDataPtr& data = manager->User.Data.Value) {
        const auto& infos = data->playerInfo.currencyRecharge;
        if (const auto found = infos.find("TI"); found != infos.end()) {
            lastUtc = found->second.lastUtc;
        }
    }
    const std::int64_t next = lastUtc + static_cast<std::int64_t>(recharge->interval) * 1000;
    const std::int64_t serverNow = Networking::LumioTime::ServerUtc();
    const std::int64_t seconds = std::max<std::int64_t>((next - serverNow) / 1000, 60);
    if (text != nullptr) {
        text->gameObject()->SetActive(true);
        text->SetTextValue(
            UI::Localization::Translate("New in:") + " " +
            UI::LocalizationOrder::FixOrder(timeFormat_.PeekResult(static_cast<float>(seconds))));
    }
    // One counter asks, and at most once a minute.
    if (Spawned.empty() || Spawned.front() != this) {
        return;
    }
    const std::int64_t localNow = Engine::Time::UtcNowMilliseconds();
    if (serverNow > next + OverdueMs && localNow - lastFetchUtc >= RefetchIntervalMs) {
        lastFetchUtc = localNow;
        Lumio::Shared::Queries::CombinedDataParams params;
        params.userData = true;
        params.userInventory = true;
        manager->User.FetchCombinedData(params, {});
    }
}

} // namespace Vorn::Game::Menu
