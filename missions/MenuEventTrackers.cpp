// Kinds that count single events outside the match result: menu actions (friends, upgrades, chests,
// purchases, messages) and two in-match actions (emotes, a thrown object hitting two opponents).

#include "foundation/core/GameEvents.h"
#include "hero/DamageInfo.h"
#include "lumio/schema/CurrencyMessages.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "missions/MatchView.h"
#include "missions/TrackMission.h"
#include "missions/TrackerKinds.h"
#include "models/GD.h"
#include "online/LumioManager.h"

#include <algorithm>

namespace Vorn::Gameplay::Missions {

// Declared ahead of the unnamed namespace on purpose: a declaration inside it would name a
// separate function with internal linkage.
std::size_t CurrentTeamMemberCount();

namespace {

using Lumio::Shared::Queries::PurchaseItemResponse;

/// One per raise of the event, when the kind's test passes.
template <auto Event, class... A>
class EventKind : public TrackMission {
protected:
    // Subscribes to the event given as template argument; A has to match the arguments that event
    // is raised with. The handler captures this, so the subscription must not outlive the tracker.
    void OnInit() override {
        Listen(*Event, [this](const A&... args) {
            if (Counts(args...)) {
                AddOne();
            }
        });
    }
    // Kinds without an override count each raise, whatever its arguments. An override takes each
    // argument by const reference, even a plain integer.
    virtual bool Counts(const A&...) { return true; }
};

class TrackAddXFriends : public EventKind<&Game::GameEvents::OnFriendAdded, std::string> {};
class TrackInviteXFriends : public EventKind<&Game::GameEvents::OnFriendJoinedUsingDeepLink, std::string> {};
class TrackClaimLeaderboardReward
    : public EventKind<&Game::GameEvents::OnLeaderboardRewardClaimed, std::string, std::int32_t, float> {};
class TrackOpenXChests
    : public EventKind<&Game::GameEvents::OnChestOpened, std::string, Game::GameEvents::Items> {};
class TrackSupportMessage
    : public EventKind<&Game::GameEvents::OnSupportMessageSent, std::string, std::string, std::string> {};

// Counts upgrades of the heroes the mission names. Without a mission, or with a nil or empty hero
// list, an upgrade of any hero counts.
class TrackUpgradeHero : public EventKind<&Game::GameEvents::OnHeroUpgraded, std::string, std::int32_t> {
protected:
    bool Counts(const std::string& heroId, const std::int32_t&) override {
        // The conditional yields a temporary copy of the list, which this reference keeps alive
        // until the end of the method.
        const auto& heroes = m_mission != nullptr ? m_mission->heroes : std::nullopt;
        return !heroes || heroes->empty() ||
               std::find(heroes->begin(), heroes->end(), heroId) != heroes->end();
    }
};

// Needs a team of at least two at the moment the message is sent: with a count of 1 the event is
// ignored, with 2 it adds one.
class TrackSendTeamMessage : public EventKind<&Game::GameEvents::OnTeamMessageSent> {
protected:
    bool Counts() override { return CurrentTeamMemberCount() >= 2; }
};

class TrackUseGameplayEmotesXTimes : public EventKind<&Game::GameEvents::OnPlayerUsedGameplayEmote> {
public:
    // Adds two conditions to the shared ones: the running mode must be among the mission's modes,
    // and the player must pass PlaysNamedHero. A nil or empty mode list admits any mode.
    bool MayProgress() override {
        if (!TrackMission::MayProgress()) {
            return false;
        }
        if (m_mission->modes && !m_mission->modes->empty()) {
            const std::string mode = MatchView::RunningModeId();
            // An empty id means that no mode manager exists, so a mission limited to certain modes
            // cannot progress outside a match. The comparison is exact, so listed modes must be
            // spelled as RunningModeId returns them.
            if (mode.empty() || std::find(m_mission->modes->begin(), m_mission->modes->end(), mode) ==
                                    m_mission->modes->end()) {
                return false;
            }
        }
        return PlaysNamedHero();
    }
};

// Pairs two thrown-object hits by the local player on different victims, at most two seconds
// apart. For example, victim 7 at 10.0 s and victim 9 at 11.5 s add one; had victim 9 been hit at
// 12.5 s, that hit would only open a new window.
class TrackThrowObjectAtTwoOpponents : public TrackMission {
public:
    // Stands for no pending hit: even at time 0 the difference is 99 seconds, far outside the
    // window.
    float lastThrowTimestamp = -99;
    std::uint32_t lastVictimNetId = 0;

protected:
    void OnInit() override {
        Listen(ModeEventsBase::OnPlayerTookDamage, [this](PlayerData* aggressor, PlayerData* victim,
                                                          std::uint16_t, std::uint8_t type, std::uint8_t) {
            // Other damage, and throws by other players, leave the pending hit untouched.
            if (type != static_cast<std::uint8_t>(Character::DamageType::ThrownObject) ||
                !MatchView::IsLocal(aggressor)) {
                return;
            }
            const std::uint32_t victimId = victim != nullptr ? victim->netId() : 0;
            const float now = MatchView::RealTime();
            if (now - lastThrowTimestamp <= 2.0f && victimId != lastVictimNetId) {
                // Asked before the state is cleared, so a pair that may not progress leaves the
                // first hit pending. After a counted pair both fields are reset, so a third victim
                // starts a new pair instead of completing another one with the second.
                if (MayProgress()) {
                    lastThrowTimestamp = -99;
                    lastVictimNetId = 0;
                    AddOne();
                }
                return;
            }
            // Reached when the window has passed or the same victim is hit again; either way this
            // hit becomes the first of a possible pair, and its window starts now.
            lastThrowTimestamp = now;
            lastVictimNetId = victimId;
        });
    }
};

// Common base of the purchase kinds and not registered itself. As it stands it counts each
// purchase event, which is all TrackPurchaseAnything needs.
class TrackShopPurchse : public EventKind<&Game::GameEvents::OnItemPurchased, PurchaseItemResponse> {};

class TrackPurchaseAnything : public TrackShopPurchse {};

class TrackClaimFreeDailyItem : public TrackShopPurchse {
protected:
    bool Counts(const PurchaseItemResponse& response) override {
        // Judges only the last entry of latestPurchases. The small tolerance stands in for an
        // exact comparison with zero: a price of 0 counts, 0.99 does not.
        return response.latestPurchases && !response.latestPurchases->empty() &&
               response.latestPurchases->back().price <= 0.01f;
    }
};

class TrackPurchaseChests : public TrackShopPurchse {
protected:
    bool Counts(const PurchaseItemResponse& response) override {
        if (!response.claimedItems) {
            return false;
        }
        // One event adds at most one, even when the purchase yields several chests.
        return std::any_of(response.claimedItems->begin(), response.claimedItems->end(),
                           [](const auto& item) {
                               return Lumio::Shared::Models::GD::ItemClass::ExtractFromId(item.id) ==
                                      Lumio::Shared::Models::GD::ItemClass::CHEST;
                           });
    }
};

class TrackPurchaseDailyItems : public TrackShopPurchse {
protected:
    bool Counts(const PurchaseItemResponse& response) override {
        auto* lumio = Networking::LumioManager::Inst();
        // Without a loaded storefront there is nothing to compare with, so the purchase does not
        // count.
        if (!response.latestPurchases || response.latestPurchases->empty() || lumio == nullptr ||
            !lumio->User.ShopStorefront.Value) {
            return false;
        }
        const std::int32_t storeId = response.latestPurchases->back().storeId;
        const auto& daily = lumio->User.ShopStorefront.Value->dailyItems.item;
        // The last purchase counts when its store id is among the daily items of the storefront
        // held at the time of the event.
        return std::any_of(daily.begin(), daily.end(),
                           [storeId](const auto& item) { return item.storeId == storeId; });
    }
};

} // namespace

// The tracker classes are local to this source file, so a new kind becomes available only through
// a line here. The string is the key its factory is stored under.
void AddMenuEventTrackers(MissionTrackTable::FactoryMap& factories) {
    AddFactory<TrackAddXFriends>(factories, "add_x_friends");
    AddFactory<TrackInviteXFriends>(factories, "invite_x_friends");
    AddFactory<TrackUpgradeHero>(factories, "upgrade_hero");
    AddFactory<TrackClaimLeaderboardReward>(factories, "claim_leaderboard_reward");
    AddFactory<TrackOpenXChests>(factories, "open_x_chests");
    AddFactory<TrackSupportMessage>(factories, "support_message");
    AddFactory<TrackSendTeamMessage>(factories, "send_team_message");
    AddFactory<TrackUseGameplayEmotesXTimes>(factories, "use_gameplay_emotes_x_times");
    AddFactory<TrackThrowObjectAtTwoOpponents>(factories, "throw_object_at_two_opponents");
    AddFactory<TrackPurchaseAnything>(factories, "purchase_anything");
    AddFactory<TrackClaimFreeDailyItem>(factories, "claim_free_daily_item");
    AddFactory<TrackPurchaseChests>(factories, "purchase_chests");
    AddFactory<TrackPurchaseDailyItems>(factories, "purchase_daily_items");
}

} // namespace Vorn::Gameplay::Missions
