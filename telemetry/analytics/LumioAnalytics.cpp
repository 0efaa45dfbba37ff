/*
 * Turns application events into named backend events; the handlers, the static Send and the
 * sign-in screens all meet in Deliver, which applies the consent gate and hands the request to the
 * backend client. Handlers build a flat list of alternating names and values, which LogEvent
 * converts to a parameter map through BuildRequest, while the sign-in screens supply such a map
 * themselves. OnAwake hooks the handlers and installs the sender for those screens; OnDestroy
 * undoes both, with subscribed_ recording which state holds. A list of odd length loses its whole
 * event.
 */
#include "telemetry/analytics/LumioAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/tools/ToolsNumbers.h"
#include "lumio/schema/CurrencyMessages.h"
#include "models/JsonTools.h"
#include "models/JsonTraits.h"
#include "models/JsonWriter.h"
#include "online/AddressableDownloadTask.h"
#include "online/LumioManager.h"
#include "social/signin/LumioAnalytics.h"
#include "telemetry/ads/ConsentGate.h"
#include "telemetry/analytics/MatchFinishedEvent.h"

#include <type_traits>
#include <utility>

namespace Vorn::Analytics {

using Lumio::Utility::Json;
using Lumio::Utility::JsonValue;
using Events = Game::GameEvents;

namespace {

// The one event the player sends on purpose, whatever was answered about collection.
constexpr const char* SupportMessage = "support_message";

// Rounded before the cast, which alone would cut 12.7 to 12 where this gives 13. The time runs
// from the scene's load, not from OnTutorialStarted.
std::int32_t SecondsSinceSceneLoad() {
    return static_cast<std::int32_t>(SharedUtility::Tools::Round(Engine::Time::timeSinceLevelLoad()));
}

} // namespace

// subscribed_ is deliberately not copied: it says whether this very object's handlers are hooked.
// Taking over the other's value would make Subscribe skip a needed hook or leave handlers behind
// on destruction.
LumioAnalytics& LumioAnalytics::operator=(const LumioAnalytics& other) {
    Behaviour::operator=(other);
    debug = other.debug;
    return *this;
}

const Engine::FieldTable& LumioAnalytics::DesignerFields() {
    // Built on the first call and shared by all later ones.
    static const auto table = Engine::FieldTable().Field("debug", &LumioAnalytics::debug);
    return table;
}

std::optional<LumioAnalytics::Request> LumioAnalytics::BuildRequest(const std::string& eventName,
                                                                    const BodyKeyValues& bodyKeyValues) {
    // With an odd count some name has lost its value and the pairs after it may be shifted, so the
    // whole list is refused rather than sent with names and values mixed up.
    if (bodyKeyValues.size() % 2 != 0) {
        Engine::Debug::LogError("Request body key values should be in pairs");
        return std::nullopt;
    }
    Request::Parameters parameters;
    for (std::size_t i = 0; i < bodyKeyValues.size(); i += 2) {
        const auto* key = std::get_if<std::string>(&bodyKeyValues[i].Get());
        const BodyValue& value = bodyKeyValues[i + 1];
        // Only the unusable pair is skipped, including one whose key is not text: {"Step", 3, "",
        // 7} still yields Step = 3.
        if (key == nullptr || key->empty() || value.IsMissing()) {
            continue;
        }
        const Json json = std::visit(
            [](const auto& v) -> Json {
                using V = std::decay_t<decltype(v)>;
                // Missing values were skipped above, but visit has to compile for each alternative
                // the value can hold.
                if constexpr (std::is_same_v<V, BodyValue::Missing>) {
                    return Json(nullptr);
                } else if constexpr (std::is_same_v<V, float>) {
                    // Widening loses nothing, since a double holds each float exactly.
                    return Json(static_cast<double>(v));
                } else {
                    return Json(v);
                }
            },
            value.Get());
        // A name given twice keeps its last value.
        parameters.insert_or_assign(*key, JsonValue(json));
    }
    Request request;
    request.name = eventName;
    request.parameters = std::move(parameters);
    return request;
}

BodyKeyValues LumioAnalytics::GetParams(const AdImpression* impression) {
    BodyKeyValues list;
    // No impression gives an empty list, which BuildRequest accepts as an event without
    // parameters.
    if (impression == nullptr) {
        return list;
    }
    // Name and value are added or left out together, which keeps the list's length even as
    // BuildRequest demands.
    const auto addText = [&list](const char* key, const std::string& text) {
        if (!text.empty()) {
            list.emplace_back(key);
            list.emplace_back(text);
        }
    };
    addText("source", impression->source);
    addText("placement", impression->placement);
    addText("currency", impression->currencyCode);
    list.emplace_back("precision");
    list.emplace_back(static_cast<std::int32_t>(impression->precision));
    list.emplace_back("value");
    list.emplace_back(impression->value);
    return list;
}

// For example, a:2, b:0, a:3 becomes {"a":5}: b never gets an entry because its zero is skipped
// before the entry is made. An empty list gives an empty object.
std::string LumioAnalytics::GetIdAmountDict(const Items& items) {
    Json summary = Json::object();
    for (const auto& item : items) {
        if (item.amount == 0) {
            continue;
        }
        if (!summary.contains(item.id)) {
            summary[item.id] = 0;
        }
        // The running total is read back as 64 bits before each addition.
        summary[item.id] = summary[item.id].get<std::int64_t>() + item.amount;
    }
    return Lumio::Utility::JsonWriter::Dump(summary);
}

void LumioAnalytics::Send(const std::string& eventName, const BodyKeyValues& bodyKeyValues) {
    if (LumioAnalytics* analytics = Inst()) {
        analytics->LogEvent(eventName, bodyKeyValues);
    }
}

void LumioAnalytics::LogEvent(const std::string& eventName, const BodyKeyValues& bodyKeyValues) {
    std::optional<Request> request = BuildRequest(eventName, bodyKeyValues);
    if (!request) {
        return;
    }
    // Only the built parameters go on. Deliver assembles the final request itself, because the
    // sign-in screens' events reach it without passing through BuildRequest.
    Deliver(eventName, request->parameters.value_or(Request::Parameters{}));
}

void LumioAnalytics::Deliver(const std::string& eventName, const Request::Parameters& parameters) {
    // The gate is asked for each event at the moment of sending. It comes before the debug output,
    // so an event held back here does not appear in the log either.
    if (eventName != SupportMessage && !SDK::ConsentGate::Allowed()) {
        return;
    }
    // Written before the manager is looked up, so a logged event has passed the gate but may still
    // go nowhere when there is no manager.
    if (debug) {
        Json map = Json::object();
        for (const auto& [key, value] : parameters) {
            // The device's unique id signs the player in: it never goes to the log.
            map[key] = key == "DeviceUniqueId" ? Json("(hidden)") : value.Token();
        }
        Engine::Debug::Log("Log Event: " + eventName + ", params: " + Lumio::Utility::JsonWriter::Dump(map));
    }
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    Request request;
    request.name = eventName;
    request.parameters = parameters;
    manager->Client.Events.Log.Execute(std::move(request), {});
}

void LumioAnalytics::OnAwake() {
    Subscribe(true);
    // The sender outlives this call, so it holds a reference that it checks at each use instead of
    // a bare this. It calls Deliver directly, since the screens' parameters already have the
    // request's form, and so they meet the same gate.
    Engine::Ref<LumioAnalytics> self(this);
    Game::Social::LumioAnalytics::SetSender(
        [self](const std::string& name, const Game::Social::LumioAnalytics::Parameters& parameters) {
            if (LumioAnalytics* analytics = self.Get()) {
                analytics->Deliver(name, parameters);
            }
        });
}

void LumioAnalytics::OnDestroy() {
    MonoSingleton::OnDestroy();
    // Must be tested before Subscribe(false) clears the flag. An instance that never subscribed
    // leaves the sender alone, as it may belong to another one.
    if (subscribed_) {
        Game::Social::LumioAnalytics::SetSender({});
    }
    Subscribe(false);
}

void LumioAnalytics::Subscribe(bool add) {
    // Repeating a call with the same value does nothing, so no handler is added twice and none is
    // removed that was not added.
    if (add == subscribed_) {
        return;
    }
    subscribed_ = add;
    // One list serves both directions, so an event added below is also removed on destruction.
    // Removal works with a newly bound action, which has to name the same method and the same
    // object as the one that was added.
    const auto hook = [add](auto& event, auto handler) {
        if (add) {
            event.Add(handler);
        } else {
            event.Remove(handler);
        }
    };
    using This = LumioAnalytics;
    hook(Events::OnMatchResultReceived,
         Engine::Action<const Gameplay::MatchResultMessage&>::Bind<&This::OnMatchResultReceived>(this));
    hook(Events::OnHeroUnlocked, Engine::Action<std::string>::Bind<&This::OnHeroUnlocked>(this));
    hook(Events::OnHeroUpgraded,
         Engine::Action<std::string, std::int32_t>::Bind<&This::OnHeroUpgraded>(this));
    hook(Events::OnMissionRewardClaimed,
         Engine::Action<std::string, std::string, Items>::Bind<&This::OnMissionRewardClaimed>(this));
    hook(Events::OnBonusMissionCreated,
         Engine::Action<std::string, std::string, std::string>::Bind<&This::OnBonusMissionCreated>(this));
    hook(Events::OnMissionReroll,
         Engine::Action<std::string, std::string, std::string>::Bind<&This::OnMissionReroll>(this));
    hook(Events::OnChestBonusClaimed,
         Engine::Action<Events::Token, std::string, Items>::Bind<&This::OnChestBonusClaimed>(this));
    hook(Events::OnWheelspinPurchase,
         Engine::Action<Events::Token, std::int32_t>::Bind<&This::OnWheelspinPurchase>(this));
    hook(Events::OnChestOpened, Engine::Action<std::string, Items>::Bind<&This::OnChestOpened>(this));
    hook(Events::OnItemPurchased,
         Engine::Action<const Lumio::Shared::Queries::PurchaseItemResponse&>::Bind<&This::OnItemPurchased>(
             this));
    hook(Events::OnAddressablesDownloaded,
         Engine::Action<const Game::AddressableDownloadTask&>::Bind<&This::OnAddressablesDownloaded>(this));
    hook(Events::OnRewardedAdImpression,
         Engine::Action<const AdImpression&>::Bind<&This::OnRewardedAdImpression>(this));
    hook(Events::OnInterstitialAdImpression,
         Engine::Action<const AdImpression&>::Bind<&This::OnInterstitialAdImpression>(this));
    hook(Events::OnTutorialStarted, Engine::Action<>::Bind<&This::OnTutorialStarted>(this));
    hook(Events::OnTutorialStep, Engine::Action<std::int32_t>::Bind<&This::OnTutorialStep>(this));
    hook(Events::OnTutorialSkipped, Engine::Action<>::Bind<&This::OnTutorialSkipped>(this));
    hook(Events::OnTutorialFinished, Engine::Action<>::Bind<&This::OnTutorialFinished>(this));
    hook(Events::OnFriendAdded, Engine::Action<std::string>::Bind<&This::OnFriendAdded>(this));
    hook(Events::OnFriendRemoved, Engine::Action<std::string>::Bind<&This::OnFriendRemoved>(this));
    hook(Events::OnFriendInviteShared, Engine::Action<>::Bind<&This::OnFriendInviteShared>(this));
    hook(Events::OnGroupInviteShared, Engine::Action<>::Bind<&This::OnGroupInviteShared>(this));
    hook(Events::OnFTUE_StepFinished,
         Engine::Action<std::int32_t, std::string>::Bind<&This::OnFtueStepFinished>(this));
}

void LumioAnalytics::OnMatchResultReceived(const Gameplay::MatchResultMessage& message) {
    // Build may decline a message, in which case no event is sent.
    if (std::optional<BodyKeyValues> parameters = MatchFinishedEvent::Build(message)) {
        LogEvent(MatchFinishedEvent::Name, *parameters);
    }
}

void LumioAnalytics::OnHeroUnlocked(std::string heroId) {
    LogEvent("hero_unlocked", {"Hero Id", heroId});
}

void LumioAnalytics::OnHeroUpgraded(std::string heroId, std::int32_t level) {
    // The level is reported one higher than the event carries it: an upgrade raised with 3 is sent
    // as Level 4.
    LogEvent("hero_upgraded", {"Hero Id", heroId, "Level", level + 1});
}

void LumioAnalytics::OnMissionRewardClaimed(std::string container, std::string tracker, Items items) {
    // The item list travels as a single text value holding the totals per id, as it does for the
    // two chest events.
    LogEvent("mission_reward_claimed",
             {"container", container, "tracker", tracker, "items", GetIdAmountDict(items)});
}

void LumioAnalytics::OnBonusMissionCreated(std::string container, std::string token, std::string tracker) {
    LogEvent("bonus_mission_created", {"container", container, "token", token, "tracker", tracker});
}

void LumioAnalytics::OnMissionReroll(std::string container, std::string token, std::string tracker) {
    LogEvent("mission_reroll", {"container", container, "token", token, "tracker", tracker});
}

void LumioAnalytics::OnChestBonusClaimed(Events::Token token, std::string chestId, Items items) {
    LogEvent("chest_bonus_claimed", {"token", token, "chest", chestId, "items", GetIdAmountDict(items)});
}

void LumioAnalytics::OnWheelspinPurchase(Events::Token token, std::int32_t price) {
    LogEvent("wheelspin_purchase", {"token", token, "price", price});
}

void LumioAnalytics::OnChestOpened(std::string chestId, Items items) {
    LogEvent("chest_opened", {"id", chestId, "items", GetIdAmountDict(items)});
}

void LumioAnalytics::OnRewardedAdImpression(const AdImpression& impression) {
    LogEvent("rewarded_ad_impression", GetParams(&impression));
}

void LumioAnalytics::OnInterstitialAdImpression(const AdImpression& impression) {
    LogEvent("interstitial_ad_impression", GetParams(&impression));
}

void LumioAnalytics::OnTutorialStarted() {
    // An empty list has even length, so it passes BuildRequest and the event goes out with no
    // parameters.
    LogEvent("tutorial_started", {});
}

void LumioAnalytics::OnTutorialStep(std::int32_t step) {
    LogEvent("tutorial_step", {"Step", step});
}

void LumioAnalytics::OnTutorialSkipped() {
    LogEvent("tutorial_skipped", {"Time Elapsed", SecondsSinceSceneLoad()});
}

void LumioAnalytics::OnTutorialFinished() {
    LogEvent("tutorial_finished", {"Time Elapsed", SecondsSinceSceneLoad()});
}

void LumioAnalytics::OnFriendAdded(std::string userId) {
    LogEvent("friend_added", {"Friend Id", userId});
}

void LumioAnalytics::OnFriendRemoved(std::string userId) {
    LogEvent("friend_removed", {"Friend Id", userId});
}

void LumioAnalytics::OnFriendInviteShared() {
    LogEvent("friend_invite_shared", {});
}

void LumioAnalytics::OnGroupInviteShared() {
    LogEvent("group_invite_shared", {});
}

void LumioAnalytics::OnFtueStepFinished(std::int32_t index, std::string id) {
    LogEvent("ftue_step_finished", {"Index", index, "id", id});
}

void LumioAnalytics::OnItemPurchased(const Lumio::Shared::Queries::PurchaseItemResponse& response) {
    // The placeholders keep the pairs complete, and BuildRequest later drops those still missing.
    // Without a purchase record the event therefore carries only "Claimed Items".
    BodyKeyValues list{"Store Id", BodyValue::Missing{}, "Store Shelf", BodyValue::Missing{},
                       "Currency", BodyValue::Missing{}, "Price",       BodyValue::Missing{}};
    // A response without purchase records still reports what was claimed.
    if (response.latestPurchases && !response.latestPurchases->empty()) {
        // When the response lists several purchases, only the last one is described.
        const auto& record = response.latestPurchases->back();
        list = {"Store Id", record.storeId,  "Store Shelf", record.storeShelf,
                "Currency", record.currency, "Price",       record.price};
    }
    list.emplace_back("Claimed Items");
    // An absent list is serialised as an empty one, so this parameter is present in each purchase
    // event.
    list.emplace_back(SharedUtility::JsonTools::ToJson(
        response.claimedItems.value_or(std::vector<Lumio::Shared::Models::TheoreticalItem>{})));
    LogEvent("store_item_purchase", list);
}

void LumioAnalytics::OnAddressablesDownloaded(const Game::AddressableDownloadTask& task) {
    // The duration is the plain difference in the task's own time unit: a start of 1000 and an end
    // of 4500 give 3500.
    LogEvent("addressables_downloaded", {"duration", task.endUtc - task.startUtc, "size", task.size});
}

} // namespace Vorn::Analytics
